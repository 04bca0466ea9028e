/*
 * Feeds literal answer texts to ChannelAnswer and checks both the configuration it returns and the
 * problem text it fills in. Parse gives no value when the text is not one JSON object or names an
 * unknown enumerator, while a key of the wrong type costs just that key and leaves a note in the
 * problem text. ParseEntrance is checked separately because its piece rules are looser than those
 * of JSON. The tests share no state and need no runtime or receiver.
 */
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
  // The comparison covers the whole object, so a key stored in the wrong field fails here even
  // when its neighbours are right. The extra "unknownKey" array must leave no trace.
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
  // The text is split at each underscore, and a piece counts as true when it spells "true" once
  // case and surrounding spaces are ignored. Anything else is false, including "1", "yes" and an
  // empty piece: "_" has two empty pieces and gives {false, false}, while the empty text has no
  // pieces at all.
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

TEST(ChannelAnswerTest, AnswersThatAreNotAnObjectOrNameNoEnumeratorAreRejected) {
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
      R"({"platform":"android"})",
      R"({"platform":"Windows","AGE":12})",
  };
  // A valid key beside a bad name does not rescue the answer: the "AGE":12 next to "Windows" is
  // lost with the rest. Each rejection must also give a reason, since the receiver logs it.
  for (const std::string& text : bad) {
    std::string problems;
    EXPECT_FALSE(ChannelAnswer::Parse(text, problems)) << text;
    EXPECT_FALSE(problems.empty()) << text;
  }
}

TEST(ChannelAnswerTest, AKeyOfTheWrongTypeIsReadAsAbsentAndTheRestIsKept) {
  struct Case {
    std::string text;
    std::string wrongKey;
  };
  // Each answer also carries valid keys, which must survive the wrong one.
  const std::vector<Case> cases = {
      {R"({"channelName":7,"AGE":12,"showExit":true})", "channelName"},
      {R"({"platform":1,"AGE":12,"showExit":true})", "platform"},
      {R"({"moreGames":"true","AGE":12,"showExit":true})", "moreGames"},
      {R"({"moreGames":1,"AGE":12,"showExit":true})", "moreGames"},
      {R"({"mail":null,"AGE":12,"showExit":true})", "mail"},
      {R"({"mail":["a"],"AGE":12,"showExit":true})", "mail"},
      {R"({"entrance":[true,false],"AGE":12,"showExit":true})", "entrance"},
      {R"({"entrance":{},"AGE":12,"showExit":true})", "entrance"},
      {R"({"SCInumber":{"x":1},"AGE":12,"showExit":true})", "SCInumber"},
      {R"({"AGE":"12","safeSize":12,"showExit":true})", "AGE"},
      {R"({"AGE":18.5,"safeSize":12,"showExit":true})", "AGE"},
      {R"({"AGE":3000000000,"safeSize":12,"showExit":true})", "AGE"},
      {R"({"safeSize":-3000000000,"AGE":12,"showExit":true})", "safeSize"},
  };
  for (const Case& c : cases) {
    std::string problems;
    const auto read = ChannelAnswer::Parse(c.text, problems);
    ASSERT_TRUE(read) << c.text << ": " << problems;
    // The key is searched for with its quotes, so the message has to name the exact key.
    EXPECT_NE(problems.find('"' + c.wrongKey + '"'), std::string::npos) << problems;
    EXPECT_TRUE(read->showExit()) << c.text;
    // Each case puts a valid 12 in one of the two numbers and leaves the other absent or wrong, so
    // the sum proves both halves. With "AGE":18.5 and "safeSize":12 it is 0 + 12; cutting 18.5
    // down to 18 would give 30. 3000000000 does not fit a 32-bit int and must count as a wrong
    // type, not wrap.
    EXPECT_EQ(read->AGE() + read->safeSize(), 12) << c.text;
    const ChannelObj defaults;
    EXPECT_EQ(read->initChannel(), defaults.initChannel()) << c.text;
    EXPECT_EQ(read->platform(), defaults.platform()) << c.text;
    EXPECT_FALSE(read->moreGames()) << c.text;
    EXPECT_EQ(read->mail(), "") << c.text;
    EXPECT_TRUE(read->entranceArr().empty()) << c.text;
    EXPECT_EQ(read->SCInumber(), "") << c.text;
  }

  std::string problems;
  ASSERT_TRUE(ChannelAnswer::Parse(R"({"channelName":"vivo","AGE":12})", problems));
  EXPECT_EQ(problems, "");
}

TEST(ChannelAnswerTest, DeepNestingAndRepeatedKeysAreHandled) {
  std::string error;
  // 200,000 levels sit under a key that is not read. Unlike HostJson, which refuses deep nesting,
  // this parser has to get through it and return plain defaults.
  const std::string deep = R"({"x":)" + std::string(200000, '[') + std::string(200000, ']') + "}";
  const auto nested = ChannelAnswer::Parse(deep, error);
  ASSERT_TRUE(nested) << error;
  EXPECT_EQ(*nested, ChannelObj());

  const auto repeated = ChannelAnswer::Parse(R"({"AGE":1,"AGE":-2})", error);
  ASSERT_TRUE(repeated);
  // The last of two equal keys wins, and a negative integer is kept as it is.
  EXPECT_EQ(repeated->AGE(), -2);
}

}  // namespace
