#include "host/ChannelAnswer.h"

#include <gtest/gtest.h>

namespace {

TEST(ChannelAnswerTest, EveryKeyIsReadAndAbsentKeysTakeTheirDefaults) {
  std::string error;
  const auto full = ChannelAnswer::Parse(R"({
      "channelName":"oppo_rpk","mail":"help@example.com","moreGames":true,"ysclBtn":true,
      "showMail":true,"showAdIcon":true,"showLogout":true,"showExit":true,"showSideCard":true,
      "platform":"Rpk","entrance":"true_false_true","SCIauthor":"Studio","SCInumber":"2024SR1",
      "AGE":16,"safeSize":88,"unknownKey":[1,2]})",
                                         error);
  ASSERT_TRUE(full) << error;
  EXPECT_EQ(*full,
            ChannelObj(Channel::oppo_rpk, Platform::Rpk, "help@example.com", true, true, true, true,
                       true, true, true, 88, {true, false, true}, "Studio", "2024SR1", 16));

  const auto partial = ChannelAnswer::Parse(R"({"showExit":true})", error);
  ASSERT_TRUE(partial);
  EXPECT_EQ(partial->initChannel(), Channel::Null);
  EXPECT_EQ(partial->platform(), Platform::Null);
  EXPECT_TRUE(partial->showExit());
  EXPECT_FALSE(partial->moreGames());
  EXPECT_TRUE(partial->entranceArr().empty());
}

TEST(ChannelAnswerTest, TheEntranceListReadsEachPieceAsABoolean) {
  const std::vector<std::pair<std::string, std::vector<bool>>> cases = {
      {"", {}},
      {"true_false", {true, false}},
      {"true_x_False", {true, false, false}},
      {"TRUE", {true}},
      {" true _", {true, false}},
      {"_", {false, false}},
      {"1_yes", {false, false}},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(ChannelAnswer::ParseEntrance(text), expected) << '"' << text << '"';
}

TEST(ChannelAnswerTest, AnswersThatAreNotAValidObjectAreRejected) {
  const std::vector<std::string> bad = {
      "not json",
      "[]",
      "\"text\"",
      "42",
      "null",
      R"({"channelName":"oppo")",
      R"({"a":1} {"b":2})",
      R"({"channelName":"OPPO"})",  // names are case-sensitive
      R"({"channelName":"7"})",     // a number is not a name
      R"({"channelName":7})",
      R"({"platform":"android"})",
      R"({"platform":"Windows"})",
      R"({"moreGames":"true"})",
      R"({"moreGames":1})",
      R"({"mail":null})",
      R"({"mail":["a"]})",
      R"({"entrance":[true,false]})",
      R"({"AGE":"18"})",
      R"({"AGE":18.5})",
      R"({"AGE":3000000000})",
      R"({"safeSize":-3000000000})",
      R"({"SCInumber":{"x":1}})",
  };
  for (const std::string& text : bad) {
    std::string error;
    EXPECT_FALSE(ChannelAnswer::Parse(text, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(ChannelAnswerTest, DeepNestingAndRepeatedKeysAreHandled) {
  std::string error;
  const std::string deep = R"({"x":)" + std::string(200000, '[') + std::string(200000, ']') + "}";
  const auto nested = ChannelAnswer::Parse(deep, error);
  ASSERT_TRUE(nested) << error;
  EXPECT_EQ(*nested, ChannelObj());

  const auto repeated = ChannelAnswer::Parse(R"({"AGE":1,"AGE":-2})", error);
  ASSERT_TRUE(repeated);
  EXPECT_EQ(repeated->AGE(), -2);
}

}  // namespace
