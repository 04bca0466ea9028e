// Checks the shipped tables under assets/masterdata as the game reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/assets/ResourceStore.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "foundation/SettingManager.h"
#include "masterdata/MasterDataAssets.h"
#include "persistence/SaveDataManager.h"
#include "shell/BrawnManager.h"

using namespace Shared::Database::Game;

namespace {

// Loads the four tables from the shipped assets for each test case and keeps the log lines
// produced on the way, so a case can check both the records and whether reading them raised a
// complaint.
class ContentTest : public ::testing::Test {
 protected:
  ContentTest() {
    // The sink has to be in place before the tables are read below, or warnings about bad fields
    // would be lost. It captures this, so the destructor must remove it before the fixture goes
    // away.
    sink = engine::Log::AddSink([this](engine::LogLevel level, const std::string& line) {
      if (level != engine::LogLevel::Info) problems.push_back(line);
    });
    stages = MasterDataAssets::StageNormal(&store);
    orders = MasterDataAssets::StageNormalOrder(&store);
    parameters = MasterDataAssets::Parameter(&store);
    texts = MasterDataAssets::Language(&store);
  }
  ~ContentTest() override { engine::Log::RemoveSink(sink); }

  // Scans in table order and returns the first stage with this id, or null if there is none. The
  // pointer refers into the shared table, so it is good as long as the fixture lives.
  const StageNormalDTO* Stage(int stageId) const {
    for (const StageNormalDTO& stage : stages->Values) {
      if (stage.StageId == stageId) return &stage;
    }
    return nullptr;
  }
  // Goes from order to StageId to stage record. Null therefore has two causes: no row has this
  // order, or its row names a stage that does not exist.
  const StageNormalDTO* StageAtOrder(int orderId) const {
    for (const StageNormalOrderDTO& order : orders->Values) {
      if (order.OrderId == orderId) return Stage(order.StageId);
    }
    return nullptr;
  }

  engine::ResourceStore store{QUORBELIN_ASSETS};
  std::shared_ptr<const StageNormalMasterData> stages;
  std::shared_ptr<const StageNormalOrderMasterData> orders;
  std::shared_ptr<const ParameterMasterData> parameters;
  std::shared_ptr<const LanguageData> texts;
  std::vector<std::string> problems;
  int sink = 0;
};

}  // namespace

TEST_F(ContentTest, EveryTableLoadsWithoutAProblem) {
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty vector.
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_FALSE(parameters->Values.empty());
}

// Checks both directions. The first loop wants a stage for each order from MinStageOrder to
// MaxStageOrder, leaving no gaps; the second wants an existing stage behind each row, including
// rows outside that range.
TEST_F(ContentTest, EveryStoredStageOrderResolvesToAStageRecord) {
  for (int order = SaveDataManager::MinStageOrder; order <= SaveDataManager::MaxStageOrder;
       ++order) {
    EXPECT_NE(StageAtOrder(order), nullptr) << "stage order " << order;
  }
  for (const StageNormalOrderDTO& order : orders->Values) {
    EXPECT_NE(Stage(order.StageId), nullptr) << "order " << order.OrderId;
  }
}

TEST_F(ContentTest, StagesAreDistinctNamedInBothLanguagesAndSetInVariedPlaces) {
  std::set<std::string> names;
  std::set<int> ids;
  std::set<std::string> backgrounds;
  std::set<SkyBoxType> skies;
  for (const StageNormalDTO& stage : stages->Values) {
    // insert().second is false when the value was already in the set, which is how a duplicate
    // shows up here and for the ids below.
    EXPECT_TRUE(names.insert(stage.StageName).second) << "duplicate name " << stage.StageName;
    EXPECT_TRUE(ids.insert(stage.StageId).second) << "duplicate id " << stage.StageId;
    EXPECT_FALSE(stage.StageNameJP.empty()) << stage.StageName;
    EXPECT_FALSE(stage.StageNameEN.empty()) << stage.StageName;
    EXPECT_GT(stage.ClearScore, 0) << stage.StageName;
    backgrounds.insert(stage.BgName);
    skies.insert(stage.SkyBoxType);
  }
  EXPECT_GE(names.size(), 12u);
  for (const char* required : {"Station", "House", "HouseOutSide"}) {
    EXPECT_TRUE(backgrounds.count(required)) << required;
  }
  EXPECT_GE(backgrounds.size(), 5u);
  // Two distinct values means that both the day and the night sky are used by some stage.
  EXPECT_EQ(skies.size(), 2u);
}

// Walks the orders as a player would meet them and compares only first appearances. With scores A
// 100, B 200, A again, C 300, the second A merely sets repeats and C is compared with 200.
TEST_F(ContentTest, ClearScoresRiseAsNewStagesAppearAndLaterOrdersRepeatStages) {
  std::set<int> seen;
  int lastNewScore = 0;
  bool repeats = false;
  for (int order = SaveDataManager::MinStageOrder; order <= SaveDataManager::MaxStageOrder;
       ++order) {
    const StageNormalDTO* stage = StageAtOrder(order);
    // An assertion rather than an expectation, because the stage is dereferenced straight after.
    ASSERT_NE(stage, nullptr);
    if (!seen.insert(stage->StageId).second) {
      repeats = true;
      continue;
    }
    EXPECT_GT(stage->ClearScore, lastNewScore) << "stage order " << order;
    // Updated only for a new stage, so a repeated one neither has to beat the last score nor
    // lowers the bar for the next. The start value 0 makes the first score positive.
    lastNewScore = stage->ClearScore;
  }
  EXPECT_TRUE(repeats);
}

TEST_F(ContentTest, EveryTextKeyTheScreensReadExistsOnceInBothLanguages) {
  const char* const screenKeys[] = {
      "ingame_point",
      "tutorial_stop",
      "result_success",
      "result_fail",
      "result_posture",
      "result_person",
      "result_score",
      "clear",
      "sorry_count",
      "delete_title",
      "delete_description",
      "yes",
      "no",
      "tutorial",
      "play",
      "setting",
      "quit",
      "fullscreen_title",
      "language_title",
      "volume_title",
      "frame_rate_title",
      "vsync_title",
      "on",
      "off",
      "close",
      "jp",
      "en",
  };
  // Counts rows per key, since the search below stops at the first match and could not notice a
  // second one.
  std::map<std::string, int> count;
  for (const LanguageDTO& text : texts->Values) ++count[text.Key];
  for (const char* key : screenKeys) {
    const auto it = std::find_if(texts->Values.begin(), texts->Values.end(),
                                 [key](const LanguageDTO& text) { return text.Key == key; });
    // Stops the test at the first absent key, because the iterator is dereferenced in the next
    // lines.
    ASSERT_NE(it, texts->Values.end()) << key;
    EXPECT_FALSE(it->JP.empty()) << key;
    EXPECT_FALSE(it->EN.empty()) << key;
    EXPECT_EQ(count[key], 1) << key;
  }
  for (const LanguageDTO& text : texts->Values) {
    if (text.Key == "sorry_count") {
      // The count is put in place of {0}, so a translation without the placeholder would show a
      // sentence with no number.
      EXPECT_NE(text.JP.find("{0}"), std::string::npos);
      EXPECT_NE(text.EN.find("{0}"), std::string::npos);
    }
  }
}

// Lookup by keyword takes the first matching row, so the value in a second row with the same
// keyword would never be found.
TEST_F(ContentTest, ParameterKeywordsAreUnique) {
  std::set<std::string> keywords;
  for (const ParameterDTO& parameter : parameters->Values) {
    EXPECT_TRUE(keywords.insert(parameter.Keyword).second) << parameter.Keyword;
  }
}

// The rule runs one way: a night word in either name demands the night sky, while a night sky
// under a name without such a word is accepted. The search is case-sensitive and matches anywhere
// in the name.
TEST_F(ContentTest, AStageWhoseNameSaysNightHasTheNightSky) {
  const char* const nightWords[] = {"Night", "Moonlit", "Last Train", "夜", "終電"};
  int night = 0;
  for (const StageNormalDTO& stage : stages->Values) {
    const bool saysNight = std::any_of(std::begin(nightWords), std::end(nightWords), [&](auto w) {
      return stage.StageNameEN.find(w) != std::string::npos ||
             stage.StageNameJP.find(w) != std::string::npos;
    });
    if (!saysNight) continue;
    ++night;
    EXPECT_EQ(stage.SkyBoxType, SkyBoxType::Night) << stage.StageName;
  }
  // Pins the number of matches, so the test cannot pass merely because no name contained a night
  // word. A stage that matches in both languages counts once.
  EXPECT_EQ(night, 6) << "three stages and their expert remixes are named for the night";
}

// The parameter table documents the tuning values; nothing reads it at run time. Each value the
// code holds as a named constant must equal its entry, and every other entry is listed here as
// documentation only, so the table can neither drift from the code nor grow unchecked entries.
TEST_F(ContentTest, DocumentedParametersEqualTheConstantsTheGameUses) {
  // Held as double so that integer and fractional constants fit in one map. A constant added here
  // must also have a row in the table, which the last line of the test checks.
  const std::map<std::string, double> constants = {
      {"FixedStepSeconds", engine::Clock::FixedStep},
      {"BrawnsMax", BrawnManager::BrawnsMax},
      {"BrawnsRefillSeconds", BrawnManager::BrawnsTime},
      {"StageOrderMax", SaveDataManager::MaxStageOrder},
      {"FrameRateDefault", SettingManager::DefaultFrameRate},
  };
  // The player rig's values live in player/, tuned there against the physics; the others are
  // read by screens that take them from their own code.
  const std::set<std::string> documentationOnly = {
      "JumpForce",
      "JumpForceConstructed",
      "SpinSpeedStart",
      "SpinSpeedTuck",
      "SpinSpeedOpen",
      "RestSpeedThreshold",
      "RestSeconds",
      "CountDownSeconds",
      "EaseTimeScale",
      "AirtimeScorePerSecond",
      "FlipBonusStep",
      "BrawnCostPerPlay",
      "FrameRateMin",
      "FrameRateMax",
      "TutorialHintDelaySeconds",
      "RetryHintDelaySeconds",
  };
  std::set<std::string> seen;
  for (const ParameterDTO& parameter : parameters->Values) {
    seen.insert(parameter.Keyword);
    const auto constant = constants.find(parameter.Keyword);
    if (constant == constants.end()) {
      EXPECT_TRUE(documentationOnly.count(parameter.Keyword)) << parameter.Keyword;
      continue;
    }
    // Number is a float, so the constant is narrowed first; 0.02 as a double, for instance, is not
    // equal to 0.02f.
    EXPECT_FLOAT_EQ(parameter.Number, static_cast<float>(constant->second)) << parameter.Keyword;
  }
  // The loop above visits only rows that exist, so a constant whose row was deleted is caught
  // here.
  for (const auto& [keyword, value] : constants) EXPECT_TRUE(seen.count(keyword)) << keyword;
}
