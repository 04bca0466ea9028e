#pragma once
// Names of the template layer's sounds under "BGM/" and "SE/", kept as constants for screens
// that want them; the audio manager takes names from its callers and reads none of these.
struct GlobalAudioPath {
  struct BGM {
    static constexpr const char* HOME = "home";
  };
  struct SE {
    static constexpr const char* COMMONBTN = "common_button";
  };
};
