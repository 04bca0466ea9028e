/*
 * Captures what two logging facades write to the engine log and compares it with exact expected
 * lines. The fixture registers a sink before each test body and removes it afterwards, and the
 * sink gathers level and text pairs into one shared vector. GRDebug adds colour tags in some calls
 * and joins plain values in others, while AdvancedDebugLog passes its text through bare.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "foundation/AdvancedDebugLog.h"
#include "foundation/GRDebug.h"

namespace {

using engine::LogLevel;
using Line = std::pair<LogLevel, std::string>;

// Records every log line written while it lives.
struct LogLines : ::testing::Test {
  std::vector<Line> lines;
  // The callback holds this, so it must be removed before the vector goes; the destructor body
  // runs before members are destroyed. Declaring the vector first means it exists before a line
  // can arrive.
  int sink = engine::Log::AddSink(
      [this](LogLevel level, const std::string& text) { lines.emplace_back(level, text); });
  ~LogLines() override { engine::Log::RemoveSink(sink); }
};

TEST_F(LogLines, AdLogWritesOneOliveInformationLineWithTheServicePrefix) {
  GRDebug::AdLog("rewarded video closed");
  EXPECT_EQ(lines, (std::vector<Line>{{LogLevel::Info,
                                       "<color=olive>[AdService] rewarded video closed</color>"}}));
}

TEST_F(LogLines, GRDebugNamesEachColourInLowerCase) {
  struct Case {
    GRDebug::Color color;
    const char* tag;
  };
  for (Case c : {Case{GRDebug::Color::Black, "black"}, Case{GRDebug::Color::Darkblue, "darkblue"},
                 Case{GRDebug::Color::Lightblue, "lightblue"}, Case{GRDebug::Color::Grey, "grey"},
                 Case{GRDebug::Color::Olive, "olive"}, Case{GRDebug::Color::Yellow, "yellow"}}) {
    // The vector keeps growing across the loop, so without this the size check would fail from the
    // second colour on.
    lines.clear();
    GRDebug::Log("hi", c.color);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], Line(LogLevel::Info, std::string("<color=") + c.tag + ">hi</color>"));
  }
  // Pins the number behind the name, so renumbering the enum fails here even when the tags still
  // match.
  EXPECT_EQ(static_cast<int>(GRDebug::Color::Yellow), 17);
}

TEST_F(LogLines, GRDebugErrorsAreRedAndDatabaseLinesMaroon) {
  GRDebug::LogError("save failed");
  GRDebug::DBLog("query done");
  EXPECT_EQ(lines, (std::vector<Line>{{LogLevel::Error, "<color=red>save failed</color>"},
                                      {LogLevel::Info, "<color=maroon>query done</color>"}}));
}

TEST_F(LogLines, GRDebugJoinsAnyValuesWithCommas) {
  // A bool prints as true rather than 1, and 2.5 has no trailing zeros. A single value gets no
  // comma.
  GRDebug::Log(3, "coins", 2.5, true);
  GRDebug::Log("alone");
  EXPECT_EQ(lines, (std::vector<Line>{{LogLevel::Info, "3, coins, 2.5, true"},
                                      {LogLevel::Info, "alone"}}));
}

TEST_F(LogLines, AdvancedDebugLogForwardsTextUnchangedAtEachLevel) {
  engine::Runtime rt;
  auto* context = engine::GameObject::Create("Shop");
  AdvancedDebugLog::Log("plain");
  AdvancedDebugLog::Log(42, context);
  AdvancedDebugLog::LogWarning("low energy");
  AdvancedDebugLog::LogWarning(1.5f, context);
  AdvancedDebugLog::LogError("<color=red>kept</color>");
  AdvancedDebugLog::LogError("broken", context);
  AdvancedDebugLog::DBLog("db");
  // Unlike the GRDebug call of the same name, this one adds neither colour nor prefix, so "ad"
  // arrives as "ad".
  AdvancedDebugLog::AdLog("ad");
  EXPECT_EQ(lines, (std::vector<Line>{{LogLevel::Info, "plain"},
                                      {LogLevel::Info, "42"},
                                      {LogLevel::Warning, "low energy"},
                                      {LogLevel::Warning, "1.5"},
                                      {LogLevel::Error, "<color=red>kept</color>"},
                                      {LogLevel::Error, "broken"},
                                      {LogLevel::Info, "db"},
                                      {LogLevel::Info, "ad"}}));
}

}  // namespace
