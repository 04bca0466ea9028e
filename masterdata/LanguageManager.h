#pragma once
// The template layer's texts: text keys translated into Japanese ("jp") or English ("en") from
// the text table, with the choice stored under the preference "Language" (default "jp").
// The dictionary is filled only by SetLanguage; until then every GetText answers the not-found
// text "[Key:<key> not found]".
#include <memory>
#include <string>
#include <unordered_map>

#include "foundation/SceneSingleton.h"
#include "masterdata/MasterDataTables.h"

class LanguageManager : public SceneSingleton<LanguageManager> {
 public:
  static inline const std::string LanguageKey = "Language";

  // The table to translate from, set by the scene. When none is set, the first SetLanguage
  // reads the shipped table from the resource store.
  void SetLanguageData(std::shared_ptr<const LanguageData> data) { languageData = std::move(data); }

  // The stored choice; "jp" when nothing or anything but "jp" and "en" is stored (logged once).
  std::string CurrentLanguage() const;
  void SetCurrentLanguage(const std::string& language);

  // "jp" or "en": stored, and the dictionary is rebuilt. Any other code is ignored.
  void SetLanguage(const std::string& language);
  std::string GetText(const std::string& key) const;
  // Whether a SetLanguage has filled the dictionary.
  bool HasTexts() const { return !languageDictionary.empty(); }

  void Init() {}
  void SetLanguageBySteam() {}

  const char* TypeName() const override { return "LanguageManager"; }

 private:
  // Rebuilds the dictionary in table order. A duplicate key keeps its first text (logged).
  void LoadLanguageData();

  std::shared_ptr<const LanguageData> languageData;
  std::unordered_map<std::string, std::string> languageDictionary;
};
