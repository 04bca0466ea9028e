#pragma once
// The shell layer's language, chosen once per process from the device language.
enum class Language : int { English = 0, Chinese = 1 };

inline const char* LanguageName(Language language) {
  return language == Language::Chinese ? "Chinese" : "English";
}
