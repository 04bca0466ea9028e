#include "masterdata/LanguageManager.h"

#include "engine/assets/Preferences.h"
#include "engine/core/Log.h"
#include "masterdata/DeviceLanguage.h"
#include "masterdata/MasterDataAssets.h"

bool LanguageManager::IsLanguage(const std::string& code) {
  return code == "jp" || code == "en" || code == "zh";
}

std::string LanguageManager::DeviceDefault() {
  return DeviceLanguage::ForProcess() == Language::Chinese ? "zh" : "en";
}

std::string LanguageManager::CurrentLanguage() const {
  const std::string stored = engine::Preferences::GetString(LanguageKey, "");
  if (IsLanguage(stored)) return stored;
  static bool logged = false;
  if (!stored.empty() && !logged) {
    logged = true;
    engine::Log::Warning("texts: the stored language \"" + stored +
                         "\" is none of \"jp\", \"en\", \"zh\"; using the device's");
  }
  return DeviceDefault();
}

std::string LanguageManager::StageName(const Shared::Database::Game::StageNormalDTO& stage,
                                       const std::string& language) {
  if (language == "jp") return stage.StageNameJP;
  if (language == "zh" && !stage.StageNameZH.empty()) return stage.StageNameZH;
  return stage.StageNameEN;
}

void LanguageManager::SetCurrentLanguage(const std::string& language) {
  engine::Preferences::SetString(LanguageKey, language);
}

void LanguageManager::SetLanguage(const std::string& language) {
  if (!IsLanguage(language)) return;
  SetCurrentLanguage(language);
  LoadLanguageData();
}

std::string LanguageManager::GetText(const std::string& key) const {
  const auto it = languageDictionary.find(key);
  return it != languageDictionary.end() ? it->second : "[Key:" + key + " not found]";
}

void LanguageManager::LoadLanguageData() {
  languageDictionary.clear();
  if (!languageData) languageData = MasterDataAssets::Language();
  const std::string language = CurrentLanguage();
  for (const Shared::Database::Game::LanguageDTO& dto : languageData->Values) {
    const std::string& text = language == "jp"                      ? dto.JP
                              : language == "zh" && !dto.ZH.empty() ? dto.ZH
                                                                    : dto.EN;
    if (!languageDictionary.emplace(dto.Key, text).second) {
      engine::Log::Warning("text table: duplicate key \"" + dto.Key + "\"; the first text stays");
    }
  }
}
