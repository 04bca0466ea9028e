/*
 * Checks how a manager picks a language code, turns keys into text and remembers the choice. The
 * fixture hands each test a manager with a four-row table over in-memory preferences, and a log
 * sink gathers warnings. A test then calls SetLanguage, which stores the code and makes GetText
 * answer from the table; until that call GetText gives only the not-found placeholder.
 */
#include <gtest/gtest.h>

#include "engine/assets/Preferences.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "masterdata/DeviceLanguage.h"
#include "masterdata/LanguageManager.h"

namespace {

class LanguageManagerTest : public ::testing::Test {
 protected:
  LanguageManagerTest() {
    engine::Preferences::UseInMemory();
    auto table = std::make_shared<LanguageData>();
    table->Values = {{"play", "プレイ", "Play", "开始"},
                     {"quit", "終了", "Quit", "退出"},
                     {"play", "二番目", "Second", "第二"},
                     {"close", "閉じる", "Close", ""}};
    manager = engine::GameObject::Create()->AddComponent<LanguageManager>();
    manager->SetLanguageData(table);
    // The sink goes in after SetLanguageData, so the list holds only warnings logged by later
    // calls.
    sink = engine::Log::AddSink([this](engine::LogLevel level, const std::string& line) {
      if (level == engine::LogLevel::Warning) warnings.push_back(line);
    });
  }
  // The sink writes to `warnings` through `this`, and `runtime`, declared first, is destroyed
  // after that vector, so the sink has to go before the members do.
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

TEST_F(LanguageManagerTest, AFirstStartFollowsTheDeviceWithAnEmptyDictionary) {
  for (auto [device, code] : {std::pair{Language::Chinese, "zh"}, {Language::English, "en"}}) {
    DeviceLanguage::SetOverride(device);
    EXPECT_EQ(manager->CurrentLanguage(), code);
  }
  // The override is static and would carry over into the next test.
  DeviceLanguage::SetOverride(std::nullopt);
  // Following the device stores nothing, so a later change of device language is still followed.
  EXPECT_FALSE(engine::Preferences::HasKey("Language"));
  EXPECT_EQ(manager->GetText("play"), "[Key:play not found]");
}

TEST_F(LanguageManagerTest, ChineseTextsAndStageNamesFallBackToEnglishWhereTheyHaveNone) {
  manager->SetLanguage("zh");
  EXPECT_EQ(manager->GetText("quit"), "退出");
  EXPECT_EQ(manager->GetText("close"), "Close");
  Shared::Database::Game::StageNormalDTO stage;
  stage.StageNameJP = "はじめの一歩";
  stage.StageNameEN = "First Hop";
  stage.StageNameZH = "第一跳";
  EXPECT_EQ(LanguageManager::StageName(stage, "zh"), "第一跳");
  EXPECT_EQ(LanguageManager::StageName(stage, "jp"), "はじめの一歩");
  EXPECT_EQ(LanguageManager::StageName(stage, "en"), "First Hop");
  // An empty Chinese name counts as having none, so "zh" now yields the English one.
  stage.StageNameZH.clear();
  EXPECT_EQ(LanguageManager::StageName(stage, "zh"), "First Hop");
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

TEST_F(LanguageManagerTest, OtherLanguageCodesAreIgnored) {
  manager->SetLanguage("en");
  // Codes must match exactly: wrong case or a trailing space is enough to be ignored.
  for (const char* code : {"cn", "ja", "JP", "EN", "", "jp "}) {
    manager->SetLanguage(code);
    EXPECT_EQ(manager->CurrentLanguage(), "en") << code;
    EXPECT_EQ(manager->GetText("quit"), "Quit") << code;
  }
}

TEST_F(LanguageManagerTest, ADuplicateKeyKeepsTheFirstTextAndTheRestStillLoads) {
  manager->SetLanguage("en");
  EXPECT_EQ(manager->GetText("play"), "Play");
  EXPECT_EQ(manager->GetText("close"), "Close");  // after the duplicate
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("\"play\""), std::string::npos);
}

TEST_F(LanguageManagerTest, TheStoredLanguageOutlivesTheManager) {
  manager->SetLanguage("en");
  // This second manager gets no table; its code can come only from the preferences.
  auto* next = engine::GameObject::Create()->AddComponent<LanguageManager>();
  EXPECT_EQ(next->CurrentLanguage(), "en");
}
