/*
 * Checks a manager that looks up texts by key in the language chosen by code, jp or en.
 * SetLanguageData only supplies the table; SetLanguage then stores the code in the preferences and
 * builds the dictionary that GetText reads. Until that call, lookups answer with a "not found"
 * text.
 */
#include <gtest/gtest.h>

#include "engine/assets/Preferences.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "masterdata/LanguageManager.h"

namespace {

class LanguageManagerTest : public ::testing::Test {
 protected:
  LanguageManagerTest() {
    engine::Preferences::UseInMemory();
    auto table = std::make_shared<LanguageData>();
    // Rows are key, Japanese, English. The second "play" is a deliberate duplicate, placed before
    // "close" to show that loading goes on after it.
    table->Values = {{"play", "プレイ", "Play"},
                     {"quit", "終了", "Quit"},
                     {"play", "二番目", "Second"},
                     {"close", "閉じる", "Close"}};
    manager = engine::GameObject::Create()->AddComponent<LanguageManager>();
    manager->SetLanguageData(table);
    sink = engine::Log::AddSink([this](engine::LogLevel level, const std::string& line) {
      if (level == engine::LogLevel::Warning) warnings.push_back(line);
    });
  }
  ~LanguageManagerTest() override {
    engine::Log::RemoveSink(sink);
    engine::Preferences::Close();
  }

  engine::Runtime runtime;
  LanguageManager* manager = nullptr;
  std::vector<std::string> warnings;
  int sink = 0;
};

}  // namespace

// Japanese is only the default in force: nothing is written to the preferences, and the table
// already supplied is not used before SetLanguage is called.
TEST_F(LanguageManagerTest, AFirstStartIsJapaneseWithAnEmptyDictionary) {
  EXPECT_EQ(manager->CurrentLanguage(), "jp");
  EXPECT_FALSE(engine::Preferences::HasKey("Language"));
  EXPECT_EQ(manager->GetText("play"), "[Key:play not found]");
}

TEST_F(LanguageManagerTest, SetLanguageStoresTheCodeAndTranslatesFromTheTable) {
  manager->SetLanguage("jp");
  EXPECT_EQ(manager->GetText("quit"), "終了");
  manager->SetLanguage("en");
  EXPECT_EQ(engine::Preferences::GetString("Language"), "en");
  EXPECT_EQ(manager->GetText("quit"), "Quit");
  EXPECT_EQ(manager->GetText("close"), "Close");
  EXPECT_EQ(manager->GetText("missing_key"), "[Key:missing_key not found]");
}

// Codes are compared exactly, including case and the trailing space in "jp ". A rejected code
// leaves both the language and the dictionary as they were.
TEST_F(LanguageManagerTest, OtherLanguageCodesAreIgnored) {
  manager->SetLanguage("en");
  for (const char* code : {"zh", "ja", "JP", "EN", "", "jp "}) {
    manager->SetLanguage(code);
    EXPECT_EQ(manager->CurrentLanguage(), "en") << code;
    EXPECT_EQ(manager->GetText("quit"), "Quit") << code;
  }
}

TEST_F(LanguageManagerTest, ADuplicateKeyKeepsTheFirstTextAndTheRestStillLoads) {
  manager->SetLanguage("en");
  EXPECT_EQ(manager->GetText("play"), "Play");
  EXPECT_EQ(manager->GetText("close"), "Close");  // after the duplicate
  // The sink was added after SetLanguageData, so this single warning comes from SetLanguage
  // building the dictionary.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("\"play\""), std::string::npos);
}

TEST_F(LanguageManagerTest, TheStoredLanguageOutlivesTheManager) {
  manager->SetLanguage("en");
  // The new manager has no table and no SetLanguage call, so "en" can only come from the
  // preferences.
  auto* next = engine::GameObject::Create()->AddComponent<LanguageManager>();
  EXPECT_EQ(next->CurrentLanguage(), "en");
}
