/*
 * Checks that BrawnTimeText writes epoch seconds as local time with a UTC offset and reads that
 * text back to the same second. The zone comes from the process-wide TZ variable, so a scoped
 * helper sets it for a test body and puts the old setting back. Malformed text must give an empty
 * result, not a guessed time.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <string>

#include "shell/BrawnTimeText.h"

namespace {

// Runs the body under a POSIX time zone and restores the previous one.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    const char* previous = getenv("TZ");
    // Unset and empty are different TZ settings, so the flag remembers which one to restore.
    hadPrevious_ = previous != nullptr;
    // Copied, because a later setenv may invalidate the pointer getenv returned.
    if (hadPrevious_) previous_ = previous;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZone() {
    if (hadPrevious_) {
      setenv("TZ", previous_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  bool hadPrevious_ = false;
  std::string previous_;
};

}  // namespace

TEST(BrawnTimeTextTest, TheTextIsLocalTimeWithTheOffsetFromUtc) {
  // POSIX counts what must be added to local time to reach UTC, so JST-9 is nine hours ahead.
  TimeZone zone("JST-9");
  EXPECT_EQ(BrawnTimeText::Format(0), "1970-01-01T09:00:00+09:00");
  // Destroyed before zone, so TZ steps back to JST-9 first and then to its initial setting.
  TimeZone west("EST5");
  EXPECT_EQ(BrawnTimeText::Format(1714568645), "2024-05-01T08:04:05-05:00");
}

TEST(BrawnTimeTextTest, EveryTextReadsBackToTheSameSecondAlsoInTheRepeatedSummerTimeHour) {
  // Central European time: on 2024-10-27 the local hour 02:00..03:00 happens twice.
  TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
  const std::int64_t firstPass = 1729989000;   // 02:30 summer time (00:30 UTC)
  const std::int64_t secondPass = 1729992600;  // 02:30 winter time (01:30 UTC)
  EXPECT_EQ(BrawnTimeText::Format(firstPass), "2024-10-27T02:30:00+02:00");
  EXPECT_EQ(BrawnTimeText::Format(secondPass), "2024-10-27T02:30:00+01:00");
  // Beyond the two passes: the epoch, the leap day 2000-02-29, and the last UTC second of 2099,
  // which exceeds a signed 32-bit value.
  for (std::int64_t t : {firstPass, secondPass, std::int64_t{0}, std::int64_t{951782400},
                         std::int64_t{4102444799}}) {
    EXPECT_EQ(BrawnTimeText::Parse(BrawnTimeText::Format(t)), t) << t;
  }
}

TEST(BrawnTimeTextTest, MalformedTextsReadAsNothing) {
  const char* const cases[] = {
      "",
      "12/23/2024 14:05:09",  // another culture's form
      "2024-12-23T14:05:09",  // no offset
      "2024-12-23 14:05:09+01:00",
      "2024-13-01T00:00:00+00:00",
      "2023-02-29T00:00:00+00:00",
      "2024-12-23T24:00:00+00:00",
      "2024-12-23T14:60:00+00:00",
      "2024-12-23T14:05:09*01:00",
      "2024-12-23T14:05:09+01:00 ",
      "2O24-12-23T14:05:09+01:00",
  };
  for (const char* text : cases) EXPECT_FALSE(BrawnTimeText::Parse(text)) << text;
  EXPECT_EQ(BrawnTimeText::Parse("2024-02-29T00:00:00+00:00"), 1709164800);
}
