/*
 * Feeds small JSON documents to the table readers and checks the records and the warnings that
 * come out. Readers are lenient: a bad field gets its default, an entry that is no object is
 * dropped, and a document without a usable list gives an empty table. The fixture collects
 * warnings only, through a log sink that it removes at the end.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "masterdata/MasterDataJson.h"

using Shared::Database::Game::SkyBoxType;

namespace {

class MasterDataJsonTest : public ::testing::Test {
 protected:
  MasterDataJsonTest() {
    sink = engine::Log::AddSink([this](engine::LogLevel level, const std::string& line) {
      if (level == engine::LogLevel::Warning) warnings.push_back(line);
    });
  }
  ~MasterDataJsonTest() override { engine::Log::RemoveSink(sink); }

  std::vector<std::string> warnings;
  int sink = 0;
};

}  // namespace

// StageId 2 stands before 1 on purpose: the table keeps the document's order and does not sort by
// id.
TEST_F(MasterDataJsonTest, RecordsAreReadByFieldNameInAuthoredOrder) {
  const auto table = MasterDataJson::ReadStageNormal(nlohmann::json::parse(R"({"Values": [
      {"StageId": 2, "StageName": "B", "ClearScore": 300, "BgName": "Station",
       "StageNameJP": "駅", "StageNameEN": "Station", "SkyBoxType": 1,
       "ClearSE": "c", "FailSE": "f"},
      {"StageId": 1, "StageName": "A", "ClearScore": 100, "BgName": "House",
       "StageNameJP": "家", "StageNameEN": "Home", "SkyBoxType": 0,
       "ClearSE": "c", "FailSE": "f"}]})"),
                                                     "StageNormal.json");
  ASSERT_EQ(table.Values.size(), 2u);
  EXPECT_EQ(table.Values[0].StageName, "B");
  EXPECT_EQ(table.Values[0].SkyBoxType, SkyBoxType::Night);
  EXPECT_EQ(table.Values[0].StageNameJP, "駅");
  EXPECT_EQ(table.Values[1].ClearScore, 100);
  EXPECT_TRUE(warnings.empty());
}

// Four entries give three records, as the string is skipped. The log counts positions in the
// document, so the record at Values[2] in the table is reported as Values[3].
TEST_F(MasterDataJsonTest, ABadFieldIsLoggedWithItsPlaceAndGetsItsDefault) {
  const auto table = MasterDataJson::ReadParameter(nlohmann::json::parse(R"({"Values": [
      {"Id": 1, "Keyword": "A", "Number": "fast"},
      {"Id": 2.5, "Keyword": "B", "Number": 2},
      "not a record",
      {"Id": 4, "Number": 4}]})"),
                                                   "Parameter.json");
  ASSERT_EQ(table.Values.size(), 3u);
  EXPECT_EQ(table.Values[0].Number, 0.0f);
  // 2.5 is a number but not an integer, so Id falls back to 0 instead of being cut to 2, while the
  // rest of the record is kept.
  EXPECT_EQ(table.Values[1].Id, 0);
  EXPECT_EQ(table.Values[1].Number, 2.0f);
  EXPECT_EQ(table.Values[2].Keyword, "");
  ASSERT_EQ(warnings.size(), 4u);
  EXPECT_EQ(warnings[0], "Parameter.json: Values[0].Number is not a number; using the default");
  EXPECT_EQ(warnings[2], "Parameter.json: Values[2] is not an object; skipped");
  EXPECT_EQ(warnings[3], "Parameter.json: Values[3].Keyword is missing; using the default");
}

TEST_F(MasterDataJsonTest, ADocumentWithoutAValuesListGivesAnEmptyTable) {
  for (const char* text : {R"({})", R"([])", R"({"Values": {}})"}) {
    EXPECT_TRUE(MasterDataJson::ReadLanguage(nlohmann::json::parse(text), "L").Values.empty());
  }
  // One warning for each document: no Values, an array at the top, and Values that is an object
  // instead of a list.
  EXPECT_EQ(warnings.size(), 3u);
}

TEST_F(MasterDataJsonTest, AnUnknownSkyIsDay) {
  const auto table = MasterDataJson::ReadStageNormal(
      nlohmann::json::parse(R"({"Values": [{"StageId": 9, "SkyBoxType": 2}]})"), "S");
  // Sky numbers 0 and 1 are Day and Night; 2 is neither and becomes Day.
  EXPECT_EQ(table.Values.at(0).SkyBoxType, SkyBoxType::Day);
}
