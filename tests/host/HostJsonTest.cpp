/*
 * Checks where HostJson::Parse draws the line between nesting it reads and nesting it refuses, for
 * arrays and objects alike. An accepted text gives a value and an empty problem; a refused one
 * gives no value and a reason that tells excess depth from broken syntax.
 */
#include "host/HostJson.h"

#include <gtest/gtest.h>

namespace {

std::string Arrays(int levels) {
  return std::string(levels, '[') + std::string(levels, ']');
}

std::string Objects(int levels) {
  // The innermost "{}" is itself a level, so the loop adds one fewer: 3 gives {"a":{"a":{}}}.
  // levels must be at least 1, because levels - 1 is used as a string length.
  std::string text;
  for (int i = 1; i < levels; ++i) text += R"({"a":)";
  return text + "{}" + std::string(levels - 1, '}');
}

TEST(HostJsonTest, NestingUpToTheLimitIsReadAndDeeperIsRefused) {
  struct Case {
    std::string text;
    bool read;
    std::string problem;  // part of the reason when not read
  };
  // The run of 100,000 unclosed brackets must report depth, not bad syntax: the limit is hit
  // before the missing ends are noticed.
  const std::vector<Case> cases = {
      {R"({"a":[1,"x",{"b":null}]})", true, ""},
      {"42", true, ""},
      {Arrays(HostJson::MaxNesting), true, ""},
      {Objects(HostJson::MaxNesting), true, ""},
      {Arrays(HostJson::MaxNesting + 1), false, "nested deeper than 64"},
      {Objects(HostJson::MaxNesting + 1), false, "nested deeper than 64"},
      {R"({"a":1,"b":)" + Arrays(100000) + "}", false, "nested deeper than 64"},
      {Objects(100000), false, "nested deeper than 64"},
      {std::string(100000, '['), false, "nested deeper than 64"},
      {"[1,2", false, "not JSON"},
      {"", false, "not JSON"},
      {R"({"a":1} {"b":2})", false, "not JSON"},
  };
  for (const Case& c : cases) {
    std::string problem;
    const std::optional<nlohmann::json> value = HostJson::Parse(c.text, problem);
    const std::string shown = c.text.substr(0, 30);
    EXPECT_EQ(value.has_value(), c.read) << shown;
    if (c.read)
      EXPECT_EQ(problem, "") << shown;
    else
      EXPECT_NE(problem.find(c.problem), std::string::npos) << shown << ": " << problem;
  }
  std::string problem;
  const auto deepest = HostJson::Parse(Arrays(HostJson::MaxNesting), problem);
  ASSERT_TRUE(deepest);
  EXPECT_EQ(deepest->dump(), Arrays(HostJson::MaxNesting));
}

}  // namespace
