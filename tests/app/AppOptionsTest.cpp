/*
 * Checks the command-line parser from both sides: argument lists that Parse must refuse with a
 * message naming the option, and lists it must accept with the values landing in their fields.
 * Each Parse call works on a fresh AppOptions, so no value carries over from one list to the next.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(AppOptionsTest, EveryOptionValueIsCheckedAndABadOneNamesTheOption) {
  struct Case {
    std::vector<std::string> args;
    const char* error;  // the start of the message
  };
  // Several cases sit one step outside a range: 42 against 0..41, 63 against 64..8192. Others,
  // such as "3.5" and "0x10", begin with a digit, so a parser that stopped at the first odd
  // character would wrongly take them as 3 and 0.
  const Case cases[] = {
      {{"--stage-order", "banana"}, "--stage-order takes a whole number 0..41"},
      {{"--stage-order", "42"}, "--stage-order takes a whole number 0..41"},
      {{"--stage-order", "-1"}, "--stage-order takes a whole number 0..41"},
      {{"--stage-order", "3.5"}, "--stage-order takes a whole number 0..41"},
      {{"--data-dir", ""}, "--data-dir needs a non-empty path"},
      {{"--input", ""}, "--input needs a non-empty path"},
      {{"--replay", ""}, "--replay needs a non-empty path"},
      {{"--screenshot", ""}, "--screenshot needs a non-empty path"},
      {{"--host-config", ""}, "--host-config needs a non-empty path"},
      {{"--scene", ""}, "--scene needs a scene name"},
      {{"--stage", ""}, "--stage needs a stage name"},
      {{"--size", "100000x960"}, "--size takes WxH, each side 64..8192 pixels"},
      {{"--size", "63x960"}, "--size takes WxH, each side 64..8192 pixels"},
      {{"--fps", "0"}, "--fps takes 1..1000"},
      {{"--frames", "-5"}, "--frames takes a whole number"},
      {{"--seed", "0x10"}, "--seed takes a whole number"},
      {{"--lang", "fr"}, "--lang takes zh, en or ja"},
      {{"--video", ""}, "--video takes success, fail, none or ask"},
      {{"--frames"}, "--frames needs a value"},
      // An option in the place of a value is a missing value, not the value.
      {{"--input", "--data-dir", "D"}, "--input needs a value before the next option --data-dir"},
      {{"--frames", "--headless"}, "--frames needs a value before the next option --headless"},
      {{"--scene", "--help"}, "--scene needs a value before the next option --help"},
  };
  for (const Case& c : cases) {
    AppOptions options;
    std::string error;
    EXPECT_FALSE(options.Parse(c.args, error)) << c.args[0];
    // Only the start is compared, so the parser may add detail after it without breaking the
    // table.
    EXPECT_TRUE(error.starts_with(c.error)) << error;
  }
}

TEST(AppOptionsTest, GoodValuesAreKept) {
  AppOptions options;
  std::string error;
  // The largest width goes with the smallest height, so swapped fields would show, and 0 is a
  // valid frame count.
  ASSERT_TRUE(options.Parse({"--stage-order", "41", "--data-dir", "d", "--size", "8192x64", "--fps",
                             "30", "--frames", "0", "--scene", "Sandbox"},
                            error))
      << error;
  EXPECT_EQ(options.stageOrder, 41);
  EXPECT_EQ(options.dataDir, "d");
  EXPECT_EQ(options.width, 8192);
  EXPECT_EQ(options.height, 64);
  EXPECT_EQ(options.fps, 30);
  EXPECT_EQ(options.frames, 0);
  EXPECT_EQ(options.scene, "Sandbox");
  AppOptions replay;
  ASSERT_TRUE(replay.Parse({"--replay", "run.txt", "--watch"}, error)) << error;
  EXPECT_EQ(replay.replayFile, "run.txt");
  EXPECT_TRUE(replay.watch);
  // No arguments at all is a valid command line, and stageOrder must then test false.
  AppOptions none;
  ASSERT_TRUE(none.Parse({}, error));
  EXPECT_FALSE(none.stageOrder);
}

}  // namespace
