#include <gtest/gtest.h>

#include "persistence/SaveDataJson.h"

namespace {

const char* const DefaultRecordText =
    "{\n"
    "    \"Stages\": [],\n"
    "    \"StageOrder\": 0,\n"
    "    \"FailCount\": 0,\n"
    "    \"SuccessCount\": 0\n"
    "}";

}  // namespace

TEST(SaveDataJsonTest, TheDefaultRecordIsWrittenWithFourSpaceIndentInKeyOrder) {
  EXPECT_EQ(SaveDataJson::Write(SaveData{}), DefaultRecordText);
}

TEST(SaveDataJsonTest, StagesAreWrittenInListOrderWithNameThenScore) {
  SaveData data;
  data.Stages = {{"SofaFlip", 320}, {"はじめ", -5}};
  data.StageOrder = 41;
  data.FailCount = 3;
  data.SuccessCount = 2147483647;
  EXPECT_EQ(SaveDataJson::Write(data),
            "{\n"
            "    \"Stages\": [\n"
            "        {\n"
            "            \"StageName\": \"SofaFlip\",\n"
            "            \"Score\": 320\n"
            "        },\n"
            "        {\n"
            "            \"StageName\": \"はじめ\",\n"
            "            \"Score\": -5\n"
            "        }\n"
            "    ],\n"
            "    \"StageOrder\": 41,\n"
            "    \"FailCount\": 3,\n"
            "    \"SuccessCount\": 2147483647\n"
            "}");
  EXPECT_EQ(SaveDataJson::Read(SaveDataJson::Write(data)), data);
}

TEST(SaveDataJsonTest, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
  const std::optional<SaveData> data = SaveDataJson::Read(
      R"({"SuccessCount": 4, "Extra": {"a": [1, 2]}, "Stages": [{"Score": 7, "Note": "x"}]})");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->FailCount, 0);
  EXPECT_EQ(data->StageOrder, 0);
  EXPECT_EQ(data->SuccessCount, 4);
  ASSERT_EQ(data->Stages.size(), 1u);
  EXPECT_EQ(data->Stages[0], (StageData{"", 7}));
}

TEST(SaveDataJsonTest, The32BitLimitsAreAccepted) {
  const std::optional<SaveData> data =
      SaveDataJson::Read(R"({"FailCount": 2147483647, "SuccessCount": -2147483648})");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->FailCount, 2147483647);
  EXPECT_EQ(data->SuccessCount, -2147483647 - 1);
}

TEST(SaveDataJsonTest, TextsThatAreNotTheRecordAreRejectedWithAReason) {
  const char* const cases[] = {
      "",
      "not json",
      R"({"Stages": [], "StageOrder": 3)",  // truncated
      "[]",
      "12",
      R"({"StageOrder": "3"})",
      R"({"StageOrder": 1.5})",
      R"({"StageOrder": null})",
      R"({"FailCount": 2147483648})",
      R"({"SuccessCount": -2147483649})",
      R"({"FailCount": 18446744073709551615})",
      R"({"Stages": {}})",
      R"({"Stages": [3]})",
      R"({"Stages": [{"StageName": 5}]})",
      R"({"Stages": [{"StageName": "a", "Score": true}]})",
      "{\"Stages\": [{\"StageName\": \"\xFF\"}]}",  // not UTF-8
  };
  for (const char* text : cases) {
    std::string reason;
    EXPECT_FALSE(SaveDataJson::Read(text, &reason)) << text;
    EXPECT_FALSE(reason.empty()) << text;
  }
}
