#pragma once
// The device's system language as the shell sees it: Chinese for any Chinese locale
// (Simplified, Traditional, any region), English for everything else.
//
// Sources, first that answers wins: an override set from the command line (`--lang zh|en|ja`,
// for testing), the platform's preferred locales, then the LC_ALL, LC_MESSAGES and LANG
// environment variables. Tests may replace the platform source.
//
// The shell asks ForProcess(): the language is detected at its first call and kept for the rest
// of the process, so a later manager (after a persistent scene was torn down) cannot switch the
// shell to another language halfway through a session.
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

  // Sets or (with nothing) clears the command-line override; ForProcess() detects again.
  static void SetOverride(std::optional<Language> language);
  // Null restores the platform's source; ForProcess() detects again.
  static void SetLocaleSource(LocaleSource source);

  // The most preferred locale from the environment variables, or nothing.
  static std::optional<std::string> EnvironmentLocale();
  // Reads the sources now.
  static Language Detect();
  // Detect() at the first call, then that same answer for the rest of the process.
  static Language ForProcess();
};
