/*
 * Loads the stored sign-ins into records_ and works out today's index once, in the constructor;
 * Sign and MakeUp then check that state and both pay through Grant. An object kept past midnight
 * still uses the old day.
 */
#include "rewards/panels/SignCalendar.h"

#include <algorithm>

#include "engine/assets/Preferences.h"
#include "rewards/ItemRecords.h"
#include "rewards/RewardCatalogue.h"
#include "rewards/RewardClock.h"
#include "shell/BrawnManager.h"
#include "shell/BrawnTimeText.h"
#include "shell/ads/AdShow.h"

SignCalendar::SignCalendar() {
  count_ = std::max(0, ItemRecords::Int(CountKey));
  if (count_ >= 1) {
    const std::string stored = engine::Preferences::GetString(DayKey);
    if (const auto first = BrawnTimeText::Parse(stored))
      diffDay_ = std::clamp(AdShow::AdDayDiff(*first, RewardClock::Now()), 0, rewardDay);
    else
      ItemRecords::LogOnce(DayKey, "sign-in: the stored first day (" + DayKey + ") \"" + stored +
                                       "\" is not a date; today counts as the first day");
  }
  for (int i = 0; i < Days; ++i) {
    records_[i] = ItemRecords::State(ItemRecords::Key(RecordKey, i));
    // On index 2, days 3..6 become NotSigned unless already Signed; this stays in memory until
    // Store.
    if (i > diffDay_ && records_[i] != Signed) records_[i] = NotSigned;
  }
}

void SignCalendar::Store() const {
  for (int i = 0; i < Days; ++i)
    engine::Preferences::SetInt(ItemRecords::Key(RecordKey, i), records_[i]);
  engine::Preferences::Save();
}

SignCalendar::Result SignCalendar::Grant(int day) {
  records_[day] = Signed;
  // The record is saved before the brawns are added, so a granted day is already marked.
  Store();
  const int brawns = RewardCatalogue::Get().SignInReward(day);
  BrawnManager::Instance().AddBrawns(brawns);
  return {Outcome::Granted, brawns};
}

SignCalendar::Result SignCalendar::Sign() {
  if (count_ >= 1 && diffDay_ <= 0) return {Outcome::AlreadySigned, 0};
  // Must precede the lookup below, as index 7 lies outside records_.
  if (diffDay_ >= Days) return {};
  if (records_[diffDay_] == Signed) {
    Store();
    return {};
  }
  ItemRecords::SetInt(CountKey, count_ + 1);
  if (diffDay_ == 0) {
    engine::Preferences::SetString(DayKey, BrawnTimeText::Format(RewardClock::Now()));
    engine::Preferences::Save();
  }
  // Keeps the object in step with storage, so another Sign on the first day answers AlreadySigned.
  ++count_;
  return Grant(diffDay_);
}

bool SignCalendar::CanMakeUp(int day) const {
  return day >= 0 && day < Days && records_[day] != Signed;
}

SignCalendar::Result SignCalendar::MakeUp(int day) {
  if (!CanMakeUp(day)) return {};
  return Grant(day);
}
