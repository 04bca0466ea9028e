// A flip timing as an input script and back: what the bot prints as "input" and what a replay
// file holds reads back to the same timing; scripts that are not a flip's presses are refused
// with a reason.
#include <gtest/gtest.h>

#include <string>

#include "content/stages/FlipTrial.h"

namespace {

TEST(FlipTimingScript, ATimingReadsBackFromItsScript) {
  for (const FlipTiming& t :
       {FlipTiming{}, FlipTiming{2.25, 2.8, 3.1, -1}, FlipTiming{0.5, 0.9, -1, -1}}) {
    SCOPED_TRACE(t.Script());
    const std::optional<FlipTiming> back = FlipTiming::FromScript(t.Script());
    ASSERT_TRUE(back.has_value());
    EXPECT_NEAR(back->squatAt, t.squatAt, 1e-4);
    EXPECT_NEAR(back->releaseAt, t.releaseAt, 1e-4);
    EXPECT_NEAR(back->tuckAt, t.tuckAt, 1e-4);
    EXPECT_NEAR(back->openAt, t.openAt, 1e-4);
  }
}

TEST(FlipTimingScript, CommentsAndKeyNamesReadAsTheSamePresses) {
  const auto t = FlipTiming::FromScript(
      "# a replay\n# expect: Clear 700\n0.5 key-down Space\n1.0 key-up Space\n1.3 press\n1.5 "
      "release\n");
  ASSERT_TRUE(t.has_value());
  EXPECT_DOUBLE_EQ(t->tuckAt, 1.3);
}

TEST(FlipTimingScript, ScriptsThatAreNotAFlipAreRefusedWithAReason) {
  struct Case {
    const char* script;
    const char* reason;
  };
  for (const Case& c :
       {Case{"", "not 2 to 4"}, Case{"0.5 press\n", "not 2 to 4"},
        Case{"0.5 press\n0.9 release\n1.2 press\n1.4 release\n1.6 press\n", "not 2 to 4"},
        Case{"0.5 release\n0.9 press\n", "alternate"}, Case{"0.5 press\n0.6 press\n", "alternate"},
        Case{"0.5 pointer-down 10 10\n0.9 pointer-up 10 10\n", "Space"},
        Case{"0.5 key-down A\n0.9 key-up A\n", "Space"}, Case{"soon press\n", "flip timing:1"},
        Case{"0.9 press\n0.5 release\n", "flip timing:2"}}) {
    SCOPED_TRACE(c.script);
    std::string error;
    EXPECT_FALSE(FlipTiming::FromScript(c.script, &error).has_value());
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

}  // namespace
