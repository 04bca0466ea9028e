// 200 seconds of seeded random input over the whole game: taps and presses anywhere on every
// screen (quick and held, two fingers at once, in the same frame), R, pad 18 and Space (no back
// key: it would reach the quit dialog and end the run; BackTest plays it on every screen).
// Afterwards 10 quiet seconds: no crash, no loading screen left hanging, game time held exactly
// while a screen holds it, and not one stage built that was not paid for with a brawn.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "tests/app/GameProcess.h"

namespace {

using namespace game_process;
using nlohmann::json;

constexpr const char* StageBuilt = "_prop.Stage.StageName: ";  // logged once per stage built
constexpr const char* ShowMePlayed = "show me: ";              // a demonstration, free
constexpr const char* BrawnsSpent = "brawns spent: ";          // "brawns spent: 20 -> 19"

int Count(const std::string& log, const std::string& text) {
  int n = 0;
  for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
  return n;
}

// The brawns spent over the log: the sum of every logged spend.
int Spent(const std::string& log) {
  int spent = 0;
  for (size_t at = log.find(BrawnsSpent); at != std::string::npos;
       at = log.find(BrawnsSpent, at + 1)) {
    int from = 0, to = 0;
    if (std::sscanf(log.c_str() + at + std::string(BrawnsSpent).size(), "%d -> %d", &from, &to) ==
        2)
      spent += from - to;
  }
  return spent;
}

std::string RandomInput(unsigned seed, double from, double to) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> x(0, 540), y(0, 960), hold(0, 0.4), gap(0.02, 0.6);
  std::uniform_int_distribution<int> kind(0, 19);
  Script s;
  s.Click(0.5, AgreeAt);
  for (double t = from; t < to; t += gap(random)) {
    const int k = kind(random);
    const double px = x(random), py = y(random);
    if (k < 12) {
      s.Click(t, px, py, hold(random));
    } else if (k < 14) {  // a press and its release in one frame
      s.Line(t, "pointer-down", px, py).Line(t, "pointer-up", px, py);
    } else if (k < 16) {  // two fingers at once
      const double qx = x(random), qy = y(random), up = t + hold(random);
      s.Raw(t, "touch-down 1 " + std::to_string(px) + " " + std::to_string(py))
          .Raw(t, "touch-down 2 " + std::to_string(qx) + " " + std::to_string(qy))
          .Raw(up, "touch-up 1 " + std::to_string(px) + " " + std::to_string(py))
          .Raw(up, "touch-up 2 " + std::to_string(qx) + " " + std::to_string(qy));
    } else if (k < 18) {
      s.Key(t, "R");
    } else if (k == 18) {
      s.Key(t, "Space", hold(random));
    } else {
      s.Pad(t, 18);
    }
    t += 0.45;  // keep each event's release before the next one starts
  }
  return s.Text();
}

TEST(RandomTapTest, TwoHundredSecondsOfRandomTapsLeaveAGameThatStillWorks) {
  for (unsigned seed : {19u, 20u}) {
    SCOPED_TRACE(seed);
    GameProcess game("random-" + std::to_string(seed));
    const json report = game.Launch(Frames(211), RandomInput(seed, 1.0, 201.0));
    ASSERT_TRUE(report.is_object()) << game.Log().substr(0, 2000);
    const std::string scene = report["scene"];
    EXPECT_TRUE(scene == "MainScene" || scene == "GameScene") << scene << " after 10 quiet s";
    const bool paused = report["timeScale"] == 0.0;
    EXPECT_EQ(paused, !report["pauseHolds"].empty()) << report.dump();
    const Saved saved = game.Read();
    ASSERT_GE(saved.brawns, 0);
    EXPECT_EQ(saved.agreed, "Agreed");
    // Every stage built in the run was paid for with a brawn, but for the free demonstrations
    // of the lose card (rewards may refill brawns, so the spends are read from the log).
    const std::string log = game.Log();
    const int builds = Count(log, StageBuilt);
    EXPECT_EQ(builds - Count(log, ShowMePlayed), Spent(log));
    EXPECT_GT(builds, 0) << "the taps reached a stage: " << report.dump();
  }
}

}  // namespace
