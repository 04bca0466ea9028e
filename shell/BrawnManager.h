#pragma once
// The shell's store of coins, brawns (energy: one is spent per stage start, restart or advance),
// the time of the last energy refill, the unlocked level count, the level being played and the
// music and sound volumes. Every value lives in the preference store and is written through
// (then flushed) on every change; the cache fields below only save store reads, the store is
// always the authority: when keys are erased behind the wallet (the debug reset key, a new
// store), the caches are dropped before the next read. Raises no events: panels read a value again
// after changing it.
//
// Spending and rewards are not bounded here: callers check the balance before spending, and
// rewards may lift the energy above BrawnsMax. Main loop only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class BrawnManager {
 public:
  // The game's one instance, created on first use.
  static BrawnManager& Instance();
  // For tests that need a fresh cache over a fresh store; the game uses Instance().
  BrawnManager() = default;

  static inline const std::string CoinsPPName = "TestCoins";
  static inline const std::string BrawnsPPName = "QuorbelinTestBrawns";
  static inline const std::string BrawnsTimePPName = "TestBrawnsTime";
  static inline const std::string MusicPPName = "GameMusicValue";
  static inline const std::string SoundPPName = "GameSoundValue";
  static inline const std::string levelSaveName = "TestLevels";
  // First-run keys, owned by the main panel; they seed this store.
  static inline const std::string FirstRunPPName = "FirstquorbelinValue";
  static inline const std::string PlayTimesPPName = "QuorbelinPlayTimes";

  static constexpr int BrawnsMax = 20;    // cap of the time refill; the "/20" shown on screen
  static constexpr int BrawnsTime = 300;  // seconds per refilled brawn

  // Number of the level being played and a mode number; neither is stored (each launch
  // starts at level 1).
  int tempLevelId = 1;
  int tempModeId = 0;

  int Coins();
  void SetCoins(int value);
  void AddCoins(int coinsNum);
  void DelCoins(int coinsNum);

  int Brawns();
  // The start of the log line of a spend: "brawns spent: 20 -> 19".
  static constexpr const char* SpentLog = "brawns spent: ";
  void SetBrawns(int value);
  void AddBrawns(int brawnNum);
  void DelBrawns(int brawnNum);
  // The time refill's share: below BrawnsMax adds brawnNum, up to the cap (a long wait fills
  // the energy instead of being thrown away); at or above the cap (a reward may lift it there)
  // adds nothing. Returns the number added.
  int AddBrawnByTime(int brawnNum);

  // The stored refill time (BrawnTimeText form; empty when never stored).
  std::string GetBrawnsTime();
  void SetBrawnsTime(const std::string& text);

  // Volumes, 0 (off) or 1 (on) in practice; reads always go to the store.
  float MusicValue();
  void SetMusicValue(float value);
  // Adds to the stored value; not clamped.
  void ChangeMusicValue(int value);
  float SoundValue();
  void SetSoundValue(float value);
  void ChangeSoundValue(int value);

  // Level n is playable when n <= Levels().
  int Levels();
  void SetLevels(int value);
  void NextLevel();

  // The first run on this device: energy full, refill clock started now, level 1 unlocked,
  // first-run flag set. Returns false (and changes nothing) when it has run before.
  bool InitFirstRun();

  struct Refill {
    std::int64_t elapsedSeconds = 0;  // since the last refill, whole seconds, never negative
    bool restamped = false;           // the refill time was set to now
    bool added = false;               // energy was added
    // The timer label: minutes component and seconds component of the elapsed time, joined by
    // ":" without leading zeros and without hours (4 min 7 s reads "4:7").
    std::string TimerText() const;
  };
  // The energy refill by wall-clock time, run once per frame while the main panel is shown.
  // More than BrawnsTime seconds since the last refill (exactly BrawnsTime is not enough) adds
  // elapsed / BrawnsTime brawns up to the cap (AddBrawnByTime) and restamps the refill time
  // whether or not energy was added; seconds beyond the last whole interval are dropped. An
  // unreadable refill time or a clock that went backwards restamps it (logged) and adds nothing.
  Refill RefillByTime();

  // Seconds since 1970-01-01 UTC; the system clock unless a test sets its own.
  void SetClock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }

 private:
  std::int64_t Now() const;
  void Restamp(std::int64_t now);
  // Puts every cache back to its unread mark when the store erased keys since the last read.
  void ForgetCachesAfterErasures();

  int coins = 0;              // 0: read the store
  int brawns = -1;            // -1: read the store
  std::string getBrawnsTime;  // empty: read the store
  float musicValue = 1.0f;
  float soundValue = 1.0f;
  int levels = 1;                                 // 1: read the store
  std::optional<std::uint64_t> storeGeneration_;  // Preferences::Generation() of the caches
  std::function<std::int64_t()> clock_;
};
