#pragma once
// Ad configuration settings of the build. Nothing in the game reads them; the host owns the ad
// networks and their keys, so the keys here are placeholders that name no real account.
struct GlobalAd {
  static constexpr float SHOW_INTERSTICIAL_RATE = 1.0f;
  static constexpr bool IS_FORCE_SUCCESE_VIDEO_AD = false;
};

struct GlobalMax {
  // 86 characters of letters, digits and "_".
  static constexpr const char* SDK_KEY =
      "quorbelin_desktop_placeholder_sdk_key_000000000000000000000000000000000000000000000000";
  // 16 lowercase hexadecimal digits.
  static constexpr const char* BANNER_ID = "0000000000000000";
  static constexpr const char* RECTANGLE_ID = "";
  static constexpr const char* INTERSTICIAL_ID = "";
  static constexpr const char* VIDEO_AD_ID = "";
};
