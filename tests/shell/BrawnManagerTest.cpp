/*
 * Checks the wallet of coins, energy, levels and volumes against a real preference file, with a
 * clock that the tests set by hand. The wallet keeps some values in caches over Preferences, so
 * many tests write to the store directly or build a second BrawnManager to tell a cached value
 * from a stored one. The refill tests set an energy amount and a last refill time, call
 * RefillByTime and compare the balance, the returned Refill and the new time stamp. The fixture
 * opens the store before any wallet call and counts logged warnings, which show when a stored time
 * was rejected.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/assets/Preferences.h"
#include "engine/core/Log.h"
#include "shell/BrawnManager.h"
#include "shell/BrawnTimeText.h"

using engine::Preferences;

namespace {

// A fresh preference file and a fresh wallet with a hand-set clock.
class BrawnManagerTest : public ::testing::Test {
 protected:
  // The process id and the test name in the file name keep tests that run side by side from
  // sharing a store.
  BrawnManagerTest() {
    file = std::filesystem::temp_directory_path() /
           ("quorbelin-wallet-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite");
    // A run that was cut short may have left a file of the same name; it has to go before Open, or
    // the test would start with old values.
    RemoveFile();
    Preferences::Open(file);
    // The lambda reads `now` at each call, so a test moves the wallet's time simply by changing
    // the member.
    wallet.SetClock([this] { return now; });
    logSink = engine::Log::AddSink([this](engine::LogLevel level, const std::string&) {
      if (level == engine::LogLevel::Warning) ++warnings;
    });
  }
  ~BrawnManagerTest() override {
    // The sink holds `this`, so it has to be removed before the fixture is gone. The store is
    // closed before its files are deleted.
    engine::Log::RemoveSink(logSink);
    Preferences::Close();
    RemoveFile();
  }
  // SQLite can keep `-wal` and `-shm` files next to the database; one left behind could be taken
  // up by the next database of that name. Removing a file that does not exist is no error here.
  void RemoveFile() {
    for (const char* suffix : {"", "-wal", "-shm"}) {
      std::filesystem::remove(file.string() + suffix);
    }
  }

  // The wallet with `brawns` energy whose last refill was `secondsAgo` before now.
  void SetUpRefill(int brawns, std::int64_t secondsAgo) {
    // A negative `secondsAgo` puts the last refill in the future, which the test of the clock
    // going backwards uses.
    wallet.SetBrawns(brawns);
    wallet.SetBrawnsTime(BrawnTimeText::Format(now - secondsAgo));
  }

  std::filesystem::path file;
  std::int64_t now = 1734962400;  // 2024-12-23 14:00:00 UTC
  BrawnManager wallet;
  int warnings = 0;
  int logSink = 0;
};

}  // namespace

// The caches mark "not read yet" with values such as -1 for energy and 1 for levels; with nothing
// stored, the getters must give 0 and not let these marks through.
TEST_F(BrawnManagerTest, AFreshInstallReadsZeroEverywhere) {
  EXPECT_EQ(wallet.Coins(), 0);
  EXPECT_EQ(wallet.Brawns(), 0);
  EXPECT_EQ(wallet.Levels(), 0);
  EXPECT_EQ(wallet.MusicValue(), 0.0f);
  EXPECT_EQ(wallet.SoundValue(), 0.0f);
  EXPECT_EQ(wallet.GetBrawnsTime(), "");
  EXPECT_EQ(wallet.tempLevelId, 1);
}

TEST_F(BrawnManagerTest, TheFirstRunFillsTheEnergyStartsTheClockAndUnlocksLevelOne) {
  ASSERT_TRUE(wallet.InitFirstRun());
  EXPECT_EQ(wallet.Brawns(), 20);
  EXPECT_EQ(wallet.Levels(), 1);
  EXPECT_EQ(wallet.Coins(), 0);
  EXPECT_EQ(Preferences::GetInt("FirstquorbelinValue"), 1);
  EXPECT_TRUE(Preferences::HasKey("QuorbelinPlayTimes"));
  // The default of -1 proves that a 0 was really written.
  EXPECT_EQ(Preferences::GetInt("QuorbelinPlayTimes", -1), 0);
  EXPECT_EQ(Preferences::GetString("TestBrawnsTime"), BrawnTimeText::Format(now));

  // Spending first makes a second fill visible: the energy has to stay at 15 and not return to 20.
  wallet.DelBrawns(5);
  EXPECT_FALSE(wallet.InitFirstRun());
  EXPECT_EQ(wallet.Brawns(), 15);
}

TEST_F(BrawnManagerTest, EveryValueIsStoredUnderItsKeyAndSurvivesARestart) {
  wallet.SetCoins(120);
  wallet.AddCoins(30);
  wallet.SetBrawns(7);
  wallet.SetLevels(3);
  wallet.NextLevel();
  wallet.SetMusicValue(1.0f);
  wallet.SetSoundValue(0.0f);
  wallet.SetBrawnsTime("2024-12-23T15:00:00+01:00");
  // Closing and opening the file again shows that the values have reached the file and are not
  // just held by the open store.
  Preferences::Close();
  Preferences::Open(file);
  EXPECT_EQ(Preferences::GetInt("TestCoins"), 150);
  EXPECT_EQ(Preferences::GetInt("QuorbelinTestBrawns"), 7);
  EXPECT_EQ(Preferences::GetInt("TestLevels"), 4);
  EXPECT_EQ(Preferences::GetFloat("GameMusicValue"), 1.0f);
  EXPECT_TRUE(Preferences::HasKey("GameSoundValue"));
  // A new wallet starts with empty caches, so what it returns comes from the store.
  BrawnManager restarted;
  EXPECT_EQ(restarted.Coins(), 150);
  EXPECT_EQ(restarted.Brawns(), 7);
  EXPECT_EQ(restarted.Levels(), 4);
  EXPECT_EQ(restarted.GetBrawnsTime(), "2024-12-23T15:00:00+01:00");
  EXPECT_EQ(restarted.tempLevelId, 1);
}

TEST_F(BrawnManagerTest, CachesReadTheStoreOnlyWhileTheyHoldTheirUnreadMark) {
  // Coins: 0 marks unread; Levels: 1; Brawns: -1; the refill time: empty; volumes: never cached.
  Preferences::SetInt("TestCoins", 4);
  EXPECT_EQ(wallet.Coins(), 4);
  Preferences::SetInt("TestCoins", 9);
  EXPECT_EQ(wallet.Coins(), 4);
  // Setting the value that doubles as the unread mark makes the cache count as unread, so the next
  // call goes back to the store and finds 9.
  wallet.SetCoins(0);
  Preferences::SetInt("TestCoins", 9);
  EXPECT_EQ(wallet.Coins(), 9);

  // The same effect for levels, whose mark is 1: the 6 is picked up from the store, and the later
  // 2 is not, because 6 is now cached.
  wallet.SetLevels(1);
  Preferences::SetInt("TestLevels", 6);
  EXPECT_EQ(wallet.Levels(), 6);
  Preferences::SetInt("TestLevels", 2);
  EXPECT_EQ(wallet.Levels(), 6);

  // Energy has not been read so far in this test, so its cache still holds -1 and the first call
  // fetches 11.
  Preferences::SetInt("QuorbelinTestBrawns", 11);
  EXPECT_EQ(wallet.Brawns(), 11);
  Preferences::SetInt("QuorbelinTestBrawns", 12);
  EXPECT_EQ(wallet.Brawns(), 11);

  wallet.SetMusicValue(1.0f);
  Preferences::SetFloat("GameMusicValue", 0.0f);
  EXPECT_EQ(wallet.MusicValue(), 0.0f);
}

// A cache that outlived its key would make AddCoins(10) store 510 instead of 10. Each row erases
// the keys in a different way, and the wallet has to notice all three.
TEST_F(BrawnManagerTest, ErasedKeysEmptyTheCachesSoTheNextWriteDoesNotBringOldValuesBack) {
  struct Erase {
    const char* name;
    std::function<void()> run;
  };
  const std::filesystem::path other = file.string() + "-other";
  const Erase erasures[] = {
      {"every key (the debug reset key)", [] { Preferences::DeleteAll(); }},
      {"each key",
       [] {
         for (const std::string& key :
              {BrawnManager::CoinsPPName, BrawnManager::BrawnsPPName, BrawnManager::levelSaveName,
               BrawnManager::BrawnsTimePPName})
           Preferences::DeleteKey(key);
       }},
      {"a fresh store", [&] { Preferences::Open(other); }},
  };
  for (const Erase& erase : erasures) {
    SCOPED_TRACE(erase.name);
    // Each pass starts from the first file again, whichever store the pass before it ended on.
    Preferences::Open(file);
    wallet.SetCoins(500);
    wallet.SetBrawns(7);
    wallet.SetLevels(4);
    wallet.SetBrawnsTime(BrawnTimeText::Format(now));
    // Makes sure that the wallet holds the old values just before they are erased; otherwise the
    // zeros below would prove nothing.
    ASSERT_EQ(wallet.Coins(), 500);
    ASSERT_EQ(wallet.Brawns(), 7);
    erase.run();
    EXPECT_EQ(wallet.Coins(), 0);
    EXPECT_EQ(wallet.Brawns(), 0);
    EXPECT_EQ(wallet.Levels(), 0);
    EXPECT_EQ(wallet.GetBrawnsTime(), "");
    wallet.AddCoins(10);
    wallet.AddBrawns(1);
    wallet.NextLevel();
    EXPECT_EQ(Preferences::GetInt("TestCoins"), 10);
    EXPECT_EQ(Preferences::GetInt("QuorbelinTestBrawns"), 1);
    EXPECT_EQ(Preferences::GetInt("TestLevels"), 1);
    // Empties whichever store is open at this point, which in the last pass is the second file.
    Preferences::DeleteAll();
  }
  // The second file is this test's own, so it is closed and deleted here; the fixture removes only
  // the first.
  Preferences::Close();
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(other.string() + suffix);
}

// Spending may take a balance below zero and rewards may pass the refill cap of 20, since the
// setters do no clamping. Callers have to check for enough coins or energy before they spend.
TEST_F(BrawnManagerTest, SpendingAndRewardsAreNotBoundedHere) {
  wallet.SetBrawns(1);
  wallet.DelBrawns(3);
  EXPECT_EQ(wallet.Brawns(), -2);
  wallet.SetBrawns(18);
  wallet.AddBrawns(5);
  EXPECT_EQ(wallet.Brawns(), 23);
  wallet.SetCoins(10);
  wallet.DelCoins(25);
  EXPECT_EQ(wallet.Coins(), -15);
  wallet.SetMusicValue(1.0f);
  wallet.ChangeMusicValue(-1);
  EXPECT_EQ(wallet.MusicValue(), 0.0f);
  // Volumes are moved by a plain sum as well: 1 goes to 0 and then on to -1.
  wallet.ChangeMusicValue(-1);
  EXPECT_EQ(wallet.MusicValue(), -1.0f);
  wallet.SetSoundValue(0.0f);
  wallet.ChangeSoundValue(1);
  EXPECT_EQ(Preferences::GetFloat("GameSoundValue"), 1.0f);
}

// One interval is 300 seconds and gives one energy, up to 20, but only once more than 300 seconds
// have passed. With 17 energy and 960 seconds, three whole intervals fit and the result is 20; the
// 60 seconds left over are lost because the stamp moves to `now`.
TEST_F(BrawnManagerTest, TheTimeRefillAddsWholeIntervalsUpToTheCap) {
  struct Case {
    int brawns;
    std::int64_t elapsed;  // seconds since the last refill
    int expected;
    bool restamped;
  };
  const Case cases[] = {
      {17, 960, 20, true},   // 3 intervals: 17 + 3
      {19, 660, 20, true},   // 2 intervals, room for 1
      {18, 900, 20, true},   // 3 intervals, room for 2
      {0, 7200, 20, true},   // two hours away with none left: 24 intervals fill the energy
      {20, 301, 20, true},   // full: only the clock restarts
      {23, 3000, 23, true},  // above the cap after a reward: nothing added, nothing taken
      {5, 601, 7, true},     // the remainder beyond whole intervals is dropped
      {10, 300, 10, false},  // exactly one interval does not refill yet
      {10, 299, 10, false},
      {-3, 6000, 17, true},  // spent below zero elsewhere: 20 intervals, all of them fit
      {0, 86400 * 365, 20, true},
  };
  for (const Case& c : cases) {
    SetUpRefill(c.brawns, c.elapsed);
    const std::string before = wallet.GetBrawnsTime();
    const BrawnManager::Refill refill = wallet.RefillByTime();
    EXPECT_EQ(wallet.Brawns(), c.expected) << c.brawns << " + " << c.elapsed << " s";
    EXPECT_EQ(Preferences::GetInt("QuorbelinTestBrawns"), c.expected);
    EXPECT_EQ(refill.restamped, c.restamped) << c.brawns << " + " << c.elapsed << " s";
    // `added` and `restamped` are separate answers: a full wallet after 301 seconds has its clock
    // restarted without gaining anything.
    EXPECT_EQ(refill.added, c.expected != c.brawns);
    EXPECT_EQ(refill.elapsedSeconds, c.elapsed);
    EXPECT_EQ(wallet.GetBrawnsTime(), c.restamped ? BrawnTimeText::Format(now) : before);
  }
  EXPECT_EQ(warnings, 0);
}

// The minutes are those within the hour: 3725 seconds are 62 minutes and 5 seconds and show as
// 2:05, and a full hour shows as 0:00.
TEST_F(BrawnManagerTest, TheTimerTextShowsMinutesAndTwoDigitSeconds) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0:00"}, {247, "4:07"}, {299, "4:59"}, {3725, "2:05"}, {3600, "0:00"}};
  for (const auto& [elapsed, text] : cases) {
    SetUpRefill(20, elapsed);
    EXPECT_EQ(wallet.RefillByTime().TimerText(), text) << elapsed;
  }
}

TEST_F(BrawnManagerTest, AnUnreadableRefillTimeIsRestampedSoTheRefillKeepsWorking) {
  for (const char* bad : {"", "12/23/2024 14:00:00", "garbage"}) {
    wallet.SetBrawns(10);
    Preferences::SetString("TestBrawnsTime", bad);
    BrawnManager reading;  // a fresh cache reads the stored text
    reading.SetClock([this] { return now; });
    // Counts from zero for each text, so that each one has to cause exactly one warning of its
    // own.
    warnings = 0;
    const BrawnManager::Refill refill = reading.RefillByTime();
    EXPECT_TRUE(refill.restamped) << bad;
    // Without a readable start the elapsed time is unknown, so no energy is given; only the stamp
    // is replaced.
    EXPECT_EQ(reading.Brawns(), 10) << bad;
    EXPECT_EQ(Preferences::GetString("TestBrawnsTime"), BrawnTimeText::Format(now)) << bad;
    EXPECT_EQ(warnings, 1) << bad;
  }
  // Counting resumes from the restamp: 16 minutes later three brawns come back.
  now += 960;
  BrawnManager later;
  later.SetClock([this] { return now; });
  later.RefillByTime();
  EXPECT_EQ(later.Brawns(), 13);
}

// A stamp in the future would give a negative elapsed time; it is reported as 0 and the stamp is
// set to now. Without that, the refill would stand still until the clock had passed the old stamp.
TEST_F(BrawnManagerTest, AClockThatWentBackwardsRefillsNothingAndRestarts) {
  SetUpRefill(12, -7200);  // the last refill lies two hours in the future
  const BrawnManager::Refill refill = wallet.RefillByTime();
  EXPECT_EQ(wallet.Brawns(), 12);
  EXPECT_TRUE(refill.restamped);
  EXPECT_EQ(refill.elapsedSeconds, 0);
  EXPECT_EQ(wallet.GetBrawnsTime(), BrawnTimeText::Format(now));
  EXPECT_EQ(warnings, 1);
  // One second more than an interval, because exactly 300 seconds do not refill yet.
  now += 301;
  wallet.RefillByTime();
  EXPECT_EQ(wallet.Brawns(), 13);
}
