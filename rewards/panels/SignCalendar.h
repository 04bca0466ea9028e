#pragma once
// The seven-day sign-in calendar's rules over the stored records, on the calendar clock
// (RewardClock): the calendar starts on the day of the first sign-in ("checkDay", stored in the
// energy timer's text form), today is the number of whole local calendar days since then
// (diffDay, at most 7), and each day's reward is granted at most once, whatever the clock does:
// a clock set back before the first sign-in reads as that day, a day already signed is never
// signed or made up again, and from the eighth day on only make-ups remain.
//
// Stored: "checkDayCount" (signs by the sign button), "checkDay", "CheckInRecord" + i (i 0..6:
// 0 unset, 1 not signed, 2 signed). Unreadable values read as absent, logged once.
#include <array>
#include <optional>
#include <string>

class SignCalendar {
 public:
  static constexpr int Days = 7;
  static constexpr int rewardDay = 7;  // cap of diffDay
  static inline const std::string CountKey = "checkDayCount";
  static inline const std::string DayKey = "checkDay";
  static inline const std::string RecordKey = "CheckInRecord";
  static constexpr int Unset = 0, NotSigned = 1, Signed = 2;

  // Reads the records and today's index.
  SignCalendar();

  int diffDay() const { return diffDay_; }
  const std::array<int, Days>& records() const { return records_; }
  bool IsToday(int day) const { return day == diffDay_; }

  enum class Outcome { Granted, AlreadySigned, Nothing };
  struct Result {
    Outcome outcome = Outcome::Nothing;
    int brawns = 0;
  };
  // Today's sign (the sign button of any day signs today). Grants and stores the reward.
  Result Sign();
  // Whether day index `day` (0..6) can be made up (not signed yet).
  bool CanMakeUp(int day) const;
  // The make-up of day index `day` after a watched video. Grants and stores the reward.
  Result MakeUp(int day);

 private:
  void Store() const;
  Result Grant(int day);
  std::array<int, Days> records_{};
  int diffDay_ = 0;
  int count_ = 0;
};
