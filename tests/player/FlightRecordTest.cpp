// The flight record against hand-made sequences of samples: where the take-off, the touchdown
// and the landing of the feet fall, and what is measured between them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/FlightRecord.h"

namespace {

// One letter per 0.02 s step: g on the ground (feet touching), a in the air, i in the air and
// inverted with the head at 1.2 m, h a hand touching in the air (a part that is not a foot),
// H a hand touching while inverted with the head at 0.7 m, f the feet touching again.
FlightRecord Play(const std::string& steps) {
  FlightRecord record;
  record.Begin(0.5f, 0.02f);
  bool hand = false;
  for (char c : steps) {
    FlightRecord::Sample s;
    s.footTouching = c == 'g' || c == 'f';
    const bool handNow = c == 'h' || c == 'H';
    s.touching = s.footTouching || handNow;
    s.partsBegan = handNow && !hand ? 1 : 0;
    hand = handNow;
    s.inverted = c == 'i' || c == 'H';
    s.headLowest = c == 'i' ? 1.2f : c == 'H' ? 0.7f : 1.5f;
    record.Step(s);
  }
  return record;
}

struct Case {
  const char* what;
  const char* steps;
  float airTime;    // s
  float clearance;  // m, -1: never inverted in flight
  int contacts;
  bool touchedDown, feetDown;
};

TEST(FlightRecord, MeasuresFromTakeOffToTheTouchdownAndTheFeetLanding) {
  const Case cases[] = {
      {"a clean flip", "gggaaaiiiaaff", 0.16f, 0.7f, 0, true, true},
      {"still in the air", "ggaaaa", 0.06f, -1, 0, false, false},
      {"never left the ground", "gggggg", 0, -1, 0, false, false},
      {"a hand touches while inverted, then twice more", "gaaHHiihahaff", 0.04f, 0.2f, 3, true,
       true},
      {"the feet land and a hand touches after", "gaaffhh", 0.04f, -1, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FlightRecord r = Play(c.steps);
    EXPECT_NEAR(r.AirTime(), c.airTime, 1e-5f);
    EXPECT_NEAR(r.HeadClearance().value_or(-1), c.clearance, 1e-5f);
    EXPECT_EQ(r.ContactsInFlight(), c.contacts);
    EXPECT_EQ(r.HasTouchedDown(), c.touchedDown);
    EXPECT_EQ(r.FeetHaveLanded(), c.feetDown);
  }
}

TEST(FlightRecord, CountsTheTimeSinceTheTouchdownAndNothingBeforeItBegins) {
  FlightRecord idle;
  idle.Step({.touching = false});
  EXPECT_FALSE(idle.HasTakenOff()) << "samples before Begin are ignored";
  const FlightRecord r = Play("gaaffffff");
  EXPECT_NEAR(r.SecondsSinceTouchdown(), 0.1f, 1e-5f);
  EXPECT_FALSE(r.IsAirborne());
  EXPECT_TRUE(Play("gaa").IsAirborne());
}

}  // namespace
