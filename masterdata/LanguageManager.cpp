/*
 * Serves display strings by key from a dictionary that holds one language at a time. SetLanguage
 * stores the choice before rebuilding, because the rebuild reads the language back from the
 * preferences. Lookups use only the dictionary, so calling SetCurrentLanguage alone changes the
 * stored choice but not the texts GetText returns.
 */
#include "masterdata/LanguageManager.h"

#include "engine/assets/Preferences.h"
#include "engine/core/Log.h"
#include "masterdata/MasterDataAssets.h"

std::string LanguageManager::CurrentLanguage() const {
  std::string language = engine::Preferences::GetString(LanguageKey, "jp");
  if (language == "jp" || language == "en") return language;
  static bool logged = false;
  if (!logged) {
    logged = true;
    engine::Log::Warning("texts: the stored language \"" + language +
                         "\" is neither \"jp\" nor \"en\"; using \"jp\"");
  }
  return "jp";
}

void LanguageManager::SetCurrentLanguage(const std::string& language) {
  engine::Preferences::SetString(LanguageKey, language);
}

void LanguageManager::SetLanguage(const std::string& language) {
  if (language != "jp" && language != "en") return;
  SetCurrentLanguage(language);
  LoadLanguageData();
}

std::string LanguageManager::GetText(const std::string& key) const {
  const auto it = languageDictionary.find(key);
  return it != languageDictionary.end() ? it->second : "[Key:" + key + " not found]";
}

void LanguageManager::LoadLanguageData() {
  languageDictionary.clear();
  // A table set by the scene wins; one loaded here is kept, so later language switches reuse it.
  if (!languageData) languageData = MasterDataAssets::Language();
  // CurrentLanguage returns only "jp" or "en", so false means English.
  const bool japanese = CurrentLanguage() == "jp";
  for (const Shared::Database::Game::LanguageDTO& dto : languageData->Values) {
    if (!languageDictionary.emplace(dto.Key, japanese ? dto.JP : dto.EN).second) {
      engine::Log::Warning("text table: duplicate key \"" + dto.Key + "\"; the first text stays");
    }
  }
}
