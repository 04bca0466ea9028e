/*
 * Pins the exact text a save record is written as and how forgiving the reader is. Write gives a
 * fixed layout and key order, and Read turns text back into a record. Read has two levels of
 * failure: text that is not a JSON object gives no record, while a bad field inside an object only
 * falls back to its default. Both fill in the reason, which a clean read leaves empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/SaveDataJson.h"

namespace {

// The text has no ClearedOrder key and no newline after the closing brace; both matter because the
// comparison is exact.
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

TEST(SaveDataJsonTest, TheClearedOrderIsWrittenLastOnceAClearIsRecorded) {
  SaveData data;
  data.SuccessCount = 1;
  // Order 0 is a real cleared order, so it must be written; only a record with no clear leaves the
  // key out.
  data.ClearedOrder = 0;
  const std::string text = SaveDataJson::Write(data);
  EXPECT_NE(text.find("    \"SuccessCount\": 1,\n    \"ClearedOrder\": 0\n}"), std::string::npos)
      << text;
  EXPECT_EQ(SaveDataJson::Read(text), data);
}

TEST(SaveDataJsonTest, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
  const std::optional<SaveData> data = SaveDataJson::Read(
      R"({"SuccessCount": 4, "Extra": {"a": [1, 2]}, "Stages": [{"Score": 7, "Note": "x"}]})");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->FailCount, 0);
  EXPECT_EQ(data->StageOrder, 0);
  EXPECT_EQ(data->SuccessCount, 4);
  ASSERT_EQ(data->Stages.size(), 1u);
  // An entry without a name stays in the list under an empty one.
  EXPECT_EQ(data->Stages[0], (StageData{"", 7}));
}

TEST(SaveDataJsonTest, The32BitLimitsAreAccepted) {
  const std::optional<SaveData> data =
      SaveDataJson::Read(R"({"FailCount": 2147483647, "SuccessCount": -2147483648})");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->FailCount, 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int before the minus sign is
  // applied.
  EXPECT_EQ(data->SuccessCount, -2147483647 - 1);
}

TEST(SaveDataJsonTest, TextsThatAreNotAJsonObjectGiveNoRecordAndAReason) {
  const char* const cases[] = {
      "",
      "not json",
      R"({"Stages": [], "StageOrder": 3)",  // truncated
      "[]",
      "12",
      "{\"Stages\": [{\"StageName\": \"\xFF\"}]}",  // not UTF-8
  };
  for (const char* text : cases) {
    std::string reason;
    EXPECT_FALSE(SaveDataJson::Read(text, &reason)) << text;
    EXPECT_FALSE(reason.empty()) << text;
  }
}

// A field that does not read keeps its default; every other field is still read.
TEST(SaveDataJsonTest, ABadFieldKeepsItsDefaultAndEveryOtherFieldIsRead) {
  const std::vector<StageData> twoStages = {{"FirstHop", 120}, {"SofaFlip", 300}};
  struct Case {
    std::string text;
    SaveData expected;
  };
  const std::string good =
      R"("Stages": [{"StageName": "FirstHop", "Score": 120}, {"StageName": "SofaFlip", "Score": 300}])";
  // The expected values run Stages, StageOrder, FailCount, SuccessCount. Numbers must be whole and
  // fit 32 bits: 1.5 gives 0, and so does 2147483648, one above the maximum. In the list, an entry
  // that is not an object, such as 3, is dropped, while an object with a bad score keeps its name
  // and scores 0.
  const Case cases[] = {
      {"{" + good + R"(, "StageOrder": "3", "FailCount": 2, "SuccessCount": 5})",
       {twoStages, 0, 2, 5}},
      {"{" + good + R"(, "StageOrder": 1.5, "FailCount": null, "SuccessCount": 5})",
       {twoStages, 0, 0, 5}},
      {"{" + good + R"(, "StageOrder": 7, "FailCount": 2147483648, "SuccessCount": -2147483649})",
       {twoStages, 7, 0, 0}},
      {R"({"FailCount": 18446744073709551615, "StageOrder": 4})", {{}, 4, 0, 0}},
      {R"({"Stages": {}, "StageOrder": 9, "FailCount": 1, "SuccessCount": 2})", {{}, 9, 1, 2}},
      {R"({"Stages": [3, {"StageName": "SofaFlip", "Score": 300}], "StageOrder": 2})",
       {{{"SofaFlip", 300}}, 2, 0, 0}},
      {R"({"Stages": [{"StageName": "FirstHop", "Score": "abc"}, {"StageName": "SofaFlip", "Score": 300}], "FailCount": 6})",
       {{{"FirstHop", 0}, {"SofaFlip", 300}}, 0, 6, 0}},
      {R"({"Stages": [{"StageName": 5, "Score": 40}, {"StageName": "a", "Score": true}]})",
       {{{"", 40}, {"a", 0}}, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    std::string reason;
    const std::optional<SaveData> data = SaveDataJson::Read(c.text, &reason);
    ASSERT_TRUE(data) << c.text;
    EXPECT_EQ(*data, c.expected) << c.text;
    // The record alone looks normal, so the reason is the caller's only sign that something was
    // replaced by a default.
    EXPECT_FALSE(reason.empty()) << c.text;
  }
  // Starts filled so that the check below proves Read clears it.
  std::string reason = "left over";
  EXPECT_TRUE(SaveDataJson::Read("{" + good + "}", &reason));
  EXPECT_EQ(reason, "") << "a clean read leaves no reason";
}
