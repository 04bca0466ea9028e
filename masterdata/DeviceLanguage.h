#pragma once
// The device's system language as the shell sees it: Chinese for any Chinese locale
// (Simplified, Traditional, any region), English for everything else.
//
// Sources, first that answers wins: an override set from the command line (`--lang zh|en|ja`,
// for testing), the platform's preferred locales, then the LC_ALL, LC_MESSAGES and LANG
// environment variables. Tests may replace the platform source.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "masterdata/Language.h"

class DeviceLanguage {
 public:
  using LocaleSource = std::function<std::vector<std::string>()>;

  // "zh", "zh_TW", "zh-Hant-HK", "zh_CN.UTF-8": Chinese; anything else (also "", "C"): English.
  static Language FromLocale(const std::string& locale);
  // The value of `--lang`: "zh" Chinese, "en" and "ja" English; nothing for other codes.
  static std::optional<Language> FromOption(const std::string& code);

  // Sets or (with nothing) clears the command-line override.
  static void SetOverride(std::optional<Language> language);
  // Null restores the platform's source.
  static void SetLocaleSource(LocaleSource source);

  // The most preferred locale from the environment variables, or nothing.
  static std::optional<std::string> EnvironmentLocale();
  static Language Detect();
};
