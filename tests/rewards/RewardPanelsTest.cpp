// The free coins, free energy, gift pack and sign-in screens: each reward only after a watched
// video and stored before its alert, nothing after a failed one; the pack once; the sign-in
// over seven days, a missed day made up by video, across a month end and with the clock set
// back or a stored date that does not parse.
#include "engine/assets/Preferences.h"
#include "engine/core/Clock.h"
#include "rewards/panels/BrawnPanel.h"
#include "rewards/panels/GetCoinsPanel.h"
#include "rewards/panels/PackPanel.h"
#include "rewards/panels/SignPanel.h"
#include "shell/BrawnTimeText.h"
#include "shell/dialogs/TipsPanel.h"
#include "tests/rewards/RewardFixture.h"

namespace {

using engine::Preferences;
using rewardtest::RewardTest;

// Gives the reward tests a short name for the wallet's energy; it asks the wallet rather than the
// stored key, so it sees the value the panels work with.
class RewardPanelsTest : public RewardTest {
 protected:
  int Brawns() { return BrawnManager::Instance().Brawns(); }
};

// One row of the parameterised test below. The two functions let one test body drive panels of
// different classes: `press` gets the fixture as an argument because rows are built when the suite
// is instantiated, before a fixture exists, and `value` is a function so that the balance is read
// at the moment of the check.
struct FreeReward {
  const char* name;
  const char* tag;
  std::function<void(RewardTest&)> press;
  std::function<int()> value;
  int amount;
  const char* success;
  const char* failure;
};

class EveryFreeReward : public RewardPanelsTest,
                        public ::testing::WithParamInterface<FreeReward> {};

// GoogleTest finds this by argument-dependent lookup and prints the panel name in a failure
// instead of the raw bytes of the row, so it has to stay in the namespace of FreeReward.
void PrintTo(const FreeReward& r, std::ostream* os) {
  *os << r.name;
}

// The failed and the watched video are played on the same open panel, so the second press also
// shows that a failure leaves the button usable. The balance is read between the two, which makes
// the final difference the gain of the watched video alone.
TEST_P(EveryFreeReward, GrantsOnlyAfterAWatchedVideo) {
  const FreeReward& r = GetParam();
  AnswerVideos(false);
  r.press(*this);
  RunFrames(2);
  const int before = r.value();
  // Comparing the whole list checks the tag and also that one press asked for exactly one video.
  EXPECT_EQ(Videos(), std::vector<std::string>{r.tag});
  EXPECT_EQ(Alerts(), std::vector<std::string>{r.failure});
  EXPECT_TRUE(UIManager::Instance().IsLive(r.name)) << "the panel stays";

  AnswerVideos(true);
  r.press(*this);
  RunFrames(2);
  EXPECT_EQ(r.value(), before + r.amount);
  // Alerts add up over the test, so by now the failure text comes first and only the last entry
  // belongs to this press.
  EXPECT_EQ(Alerts().back(), r.success);
  // Hiding a panel is not immediate; the check for its absence needs the frames of this second.
  RunSeconds(1);
  EXPECT_FALSE(UIManager::Instance().IsLive(r.name)) << "hidden after the reward";
}

// The panel name is looked up in the UIManager and also used as the test's name suffix, where
// GoogleTest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rewards, EveryFreeReward,
    ::testing::Values(FreeReward{"GetCoinsPanel", "Coins",
                                 [](RewardTest& t) {
                                   // Opens the panel only for the first press; the second one must
                                   // reach the panel that stayed up after the failed video.
                                   if (!t.Live<GetCoinsPanel>()) t.Open<GetCoinsPanel>();
                                   t.Live<GetCoinsPanel>()->freeBtn->Click();
                                 },
                                 [] { return BrawnManager::Instance().Coins(); }, 2000,
                                 "Congratulations on successfully get 2000 coins!",
                                 "Failed to collect coins!"},
                      FreeReward{"BrawnPanel", "Brawns",
                                 [](RewardTest& t) {
                                   if (!t.Live<BrawnPanel>()) t.Open<BrawnPanel>();
                                   t.Live<BrawnPanel>()->freeBtn->Click();
                                 },
                                 [] { return BrawnManager::Instance().Brawns(); }, 10,
                                 "Congratulations on successfully get 10 brawns!",
                                 "Failed to collect brawns!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardPanelsTest, TheGiftPackIsClaimedOnceEvenWhenTheVideoIsAnsweredTwice) {
  PackPanel* pack = Open<PackPanel>();
  EXPECT_TRUE(pack->getPackBtn->Owner().ActiveSelf());
  AnswerVideos(false);
  pack->getPackBtn->Click();
  RunFrames(2);
  EXPECT_EQ(Alerts(), std::vector<std::string>{"Failed to obtain Package!"});
  EXPECT_EQ(Brawns(), 20);

  AnswerVideos(true);
  // Calls the method itself instead of clicking, so a button that is already hidden cannot be what
  // stops the second claim. The balance goes from 20 to 40, where two grants would give 60.
  pack->GetPackReward();
  pack->GetPackReward();
  RunFrames(2);
  EXPECT_EQ(Brawns(), 40) << "20 brawns, once";
  EXPECT_EQ(Preferences::GetInt("VandrelockettsPackGetState"), 1);
  EXPECT_FALSE(pack->getPackBtn->Owner().ActiveSelf());
  EXPECT_TRUE(UIManager::Instance().IsLive("TipsPanel"));
  // The pack is hidden and given a second to go away before it is opened again, so the last check
  // looks at a new opening and not at the button hidden above.
  UIManager::Instance().HidePanel<PackPanel>();
  RunSeconds(1);
  EXPECT_FALSE(Open<PackPanel>()->getPackBtn->Owner().ActiveSelf()) << "on every later opening";
}

// Drives the seven-day calendar, whose state is kept in Preferences: `checkDay` holds the first
// day and `CheckInRecord0` to `CheckInRecord6` hold 1 for a day not signed and 2 for a signed one.
// Day numbers passed to the panel start at 1, while records, buttons and `diffDay` start at 0.
class SignInTest : public RewardPanelsTest {
 protected:
  // Looks the panel up on each call and opens it when it is not live, so tests need not hold a
  // pointer to it.
  SignPanel* Panel() {
    if (!Live<SignPanel>()) Open<SignPanel>();
    return Live<SignPanel>();
  }
  void Sign(int day = 1) {
    Panel()->Sign(day);
    RunFrames(1);
  }
  // Runs one frame more than Sign because the reward here waits for the host's answer to the
  // video.
  void MakeUp(int day) {
    Panel()->BuSign(day);
    RunFrames(2);
  }
  // Which of children 3, 4, 5 of day button `i` shows: 3 neither, 4 today, 5 signed.
  int Marker(int i) {
    // The children are tried in the order 3, 4, 5 and the first active one is returned; -1 means
    // that none of them shows.
    engine::Transform& day = Panel()->checkInButtons[i]->GetTransform();
    for (int child : {3, 4, 5})
      if (day.Child(child)->Owner().ActiveSelf()) return child;
    return -1;
  }
  // Adds days of 86400 seconds to a time that starts at noon, so a clock change of an hour on the
  // way cannot push the result into a neighbouring date.
  void Later(int days) { SetToday(today + days * 86400); }
};

TEST_F(SignInTest, TheFirstSignInStartsTheCalendarAndASecondOneTheSameDayGrantsNothing) {
  BrawnManager::Instance().SetBrawns(0);
  Sign(4);  // any day's button signs today
  EXPECT_EQ(Brawns(), 2);
  EXPECT_EQ(Preferences::GetInt("CheckInRecord0"), 2);
  // The first sign-in writes the other six records too, as 1 for not signed.
  for (int i = 1; i < 7; ++i)
    EXPECT_EQ(Preferences::GetInt("CheckInRecord" + std::to_string(i)), 1);
  EXPECT_EQ(Preferences::GetInt("checkDayCount"), 1);
  EXPECT_EQ(BrawnTimeText::Parse(Preferences::GetString("checkDay")), today);
  EXPECT_EQ(Alerts().back(), "Congratulations on signing get 2 brawn rewards!");
  EXPECT_EQ(Marker(0), 5);
  EXPECT_EQ(Marker(1), 3);
  Sign();
  EXPECT_EQ(Alerts().back(), "Signed in!");
  EXPECT_EQ(Brawns(), 2);
}

// The rewards seen here depend on the day index: 7 for index 3, 6 for index 2 and 15 for index 6.
// The first sign-in falls on 3 January, and three days later today is index 3.
TEST_F(SignInTest, MissedDaysAreMadeUpByVideoAndEachDayIsGrantedOnce) {
  Sign();
  Later(3);
  Panel()->Init();
  EXPECT_EQ(Panel()->diffDay, 3);
  EXPECT_EQ(Marker(3), 4) << "today";
  EXPECT_EQ(Marker(1), 3);
  EXPECT_EQ(Marker(2), 3);
  // Clears what the first sign-in paid, so the sums below hold only the rewards granted from here
  // on.
  BrawnManager::Instance().SetBrawns(0);
  Sign();
  EXPECT_EQ(Brawns(), 7);

  AnswerVideos(false);
  MakeUp(3);
  EXPECT_EQ(Alerts().back(),
            "Only by watching the complete video can the endorsement be successful!");
  EXPECT_EQ(Brawns(), 7);
  AnswerVideos(true);
  MakeUp(3);  // day index 2: 6 brawns
  MakeUp(4);  // today, signed already: no video, no reward
  MakeUp(7);  // a day after today can be made up too: 15
  EXPECT_EQ(Brawns(), 7 + 6 + 15);
  // Three requests for four calls: the failed and the watched try for day 3, and day 7. Day 4 was
  // already signed and asked for none.
  EXPECT_EQ(Videos(), (std::vector<std::string>{"sign", "sign", "sign"}));
  EXPECT_EQ(Marker(2), 5);
  EXPECT_EQ(Marker(6), 5);
}

TEST_F(SignInTest, TheCalendarCountsLocalDaysAcrossAMonthEndAndEndsAfterSevenDays) {
  SetToday(Day(2027, 1, 30));
  Sign();
  // From 30 January to 1 February is two days, although the day of the month drops from 30 to 1;
  // subtracting the day numbers would give -29.
  SetToday(Day(2027, 2, 1));
  BrawnManager::Instance().SetBrawns(0);
  Sign();
  EXPECT_EQ(Panel()->diffDay, 2);
  EXPECT_EQ(Brawns(), 6) << "day index 2";
  SetToday(Day(2027, 2, 10));
  Sign();
  // Eleven days have passed, but the index stops at 7, one past the last button, so no button is
  // marked as today and no record is signed.
  EXPECT_EQ(Panel()->diffDay, 7);
  EXPECT_EQ(Brawns(), 6) << "from the eighth day on, signing grants nothing";
  for (int i = 0; i < 7; ++i) EXPECT_NE(Marker(i), 4) << "no day is today";
}

// Signs index 0 and index 2, then moves the date about. Each odd date must land on an index whose
// record is already 2, which is what keeps the balance at `afterTwo`.
TEST_F(SignInTest, AClockSetBackOrAnUnreadableDateNeverGrantsADayTwice) {
  Sign();
  Later(2);
  Sign();
  const int afterTwo = Brawns();
  SetToday(Day(2026, 12, 1));  // before the first sign-in
  Panel()->Init();
  // A date before the first day would give a negative index; it is held at 0, whose record is
  // signed, so the next call answers "Signed in!".
  EXPECT_EQ(Panel()->diffDay, 0);
  Sign();
  EXPECT_EQ(Alerts().back(), "Signed in!");
  Later(1);  // still before the first day
  Sign();
  EXPECT_EQ(Brawns(), afterTwo);

  SetToday(Day(2027, 1, 5));  // back to the day already signed
  Sign();
  EXPECT_EQ(Brawns(), afterTwo);

  Preferences::SetString("checkDay", "yesterday-ish");
  // 9 is neither of the two values a record can hold; like the bad date, it has to leave a line in
  // the log that names its key.
  Preferences::SetInt("CheckInRecord4", 9);
  Panel()->Init();
  EXPECT_EQ(Panel()->diffDay, 0) << "an unreadable first day reads as today";
  Sign();
  EXPECT_EQ(Brawns(), afterTwo);
  EXPECT_TRUE(Logged("checkDay"));
  EXPECT_TRUE(Logged("CheckInRecord4"));
}

}  // namespace

namespace {

TEST_F(RewardPanelsTest, TheEnergyPanelOpenedInAStageHoldsTheRunUntilItCloses) {
  Enter("GameScene");
  BrawnManager::Instance().SetBrawns(0);
  UIManager::Instance().ShowPanel<BrawnPanel>();
  RunFrames(2);
  // A time scale of 0 stops game time. The check for 1 at the end matters as much, since a close
  // that left it at 0 would leave the stage frozen.
  EXPECT_EQ(engine::Time::TimeScale(), 0.f);
  AnswerVideos(true);
  Live<BrawnPanel>()->freeBtn->Click();
  RunSeconds(1);
  EXPECT_EQ(Brawns(), 10);
  EXPECT_EQ(engine::Time::TimeScale(), 1.f) << "the run goes on once the panel has closed";
}

}  // namespace
