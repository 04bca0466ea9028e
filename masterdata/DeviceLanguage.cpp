/*
 * Decides the language of the process and remembers it. An override wins, then the first preferred
 * locale, then the environment, then English. Both setters clear the remembered answer, so the
 * next ForProcess call decides again.
 */
#include "masterdata/DeviceLanguage.h"

#include <cctype>
#include <cstdlib>

#include "engine/platform/PreferredLocales.h"

namespace {

std::optional<Language>& Override() {
  // Built at the first call, so it is ready even for static initialisers in other files.
  static std::optional<Language> language;
  return language;
}

DeviceLanguage::LocaleSource& Source() {
  static DeviceLanguage::LocaleSource source;
  return source;
}

std::optional<Language>& Detected() {
  static std::optional<Language> language;
  return language;
}

}  // namespace

Language DeviceLanguage::FromLocale(const std::string& locale) {
  // The language subtag ends at the first '_', '-', '.' or '@'.
  std::string language;
  for (char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    // tolower is undefined for negative characters, hence the cast to unsigned char.
    language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // "zh_TW" and "ZH-Hans" both reduce to "zh"; "ja_JP" and an empty locale give English.
  return language == "zh" ? Language::Chinese : Language::English;
}

std::optional<Language> DeviceLanguage::FromOption(const std::string& code) {
  if (code == "zh") return Language::Chinese;
  if (code == "en" || code == "ja") return Language::English;
  return std::nullopt;
}

void DeviceLanguage::SetOverride(std::optional<Language> language) {
  Override() = language;
  Detected().reset();
}

void DeviceLanguage::SetLocaleSource(LocaleSource source) {
  Source() = std::move(source);
  Detected().reset();
}

std::optional<std::string> DeviceLanguage::EnvironmentLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset, and the next one is tried.
    if (value && value[0] != '\0') return std::string(value);
  }
  return std::nullopt;
}

Language DeviceLanguage::Detect() {
  if (Override()) return *Override();
  // A source that was set replaces the platform's list: if it returns nothing, the environment is
  // asked next, not the platform.
  const std::vector<std::string> locales = Source() ? Source()() : engine::PreferredLocales();
  if (!locales.empty()) return FromLocale(locales.front());
  const std::optional<std::string> environment = EnvironmentLocale();
  return environment ? FromLocale(*environment) : Language::English;
}

Language DeviceLanguage::ForProcess() {
  if (!Detected()) Detected() = Detect();
  return *Detected();
}
