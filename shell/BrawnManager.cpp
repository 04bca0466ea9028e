/*
 * Keeps the player's coins, energy, level count and volumes by pairing each getter, which reads
 * the preference store, with a setter that writes and flushes it at once. Changes by an amount
 * read through the getter first, so they start from the stored value even on a fresh instance.
 * Getters of cached values first drop caches that an erasure made stale. The refill by time builds
 * on the same getters and setters, so it shares their cache and their spend log.
 */
#include "shell/BrawnManager.h"

#include <algorithm>
#include <ctime>
#include <optional>

#include "engine/assets/Preferences.h"
#include "engine/core/Log.h"
#include "shell/BrawnTimeText.h"

using engine::Preferences;

namespace {

void StoreInt(const std::string& key, int value) {
  Preferences::SetInt(key, value);
  Preferences::Save();
}

void StoreFloat(const std::string& key, float value) {
  Preferences::SetFloat(key, value);
  Preferences::Save();
}

}  // namespace

BrawnManager& BrawnManager::Instance() {
  static BrawnManager instance;
  return instance;
}

// A zero balance is also the unread mark, so it costs a store read on each call but still gives
// the right answer.
int BrawnManager::Coins() {
  ForgetCachesAfterErasures();
  if (coins == 0) coins = Preferences::GetInt(CoinsPPName, 0);
  return coins;
}

void BrawnManager::SetCoins(int value) {
  coins = value;
  StoreInt(CoinsPPName, coins);
}

void BrawnManager::AddCoins(int coinsNum) {
  SetCoins(Coins() + coinsNum);
}

void BrawnManager::DelCoins(int coinsNum) {
  SetCoins(Coins() - coinsNum);
}

int BrawnManager::Brawns() {
  ForgetCachesAfterErasures();
  if (brawns == -1) brawns = Preferences::GetInt(BrawnsPPName, 0);
  return brawns;
}

// The comparison uses the cached count; DelBrawns goes through Brawns() first, so the old number
// in the log is the stored one.
void BrawnManager::SetBrawns(int value) {
  // Every spend is logged: what a stage cost can be read back from a run's log.
  if (value < brawns)
    engine::Log::Info(std::string(SpentLog) + std::to_string(brawns) + " -> " +
                      std::to_string(value));
  brawns = value;
  StoreInt(BrawnsPPName, brawns);
}

void BrawnManager::AddBrawns(int brawnNum) {
  SetBrawns(Brawns() + brawnNum);
}

void BrawnManager::DelBrawns(int brawnNum) {
  SetBrawns(Brawns() - brawnNum);
}

// With 18 brawns and 5 offered, room is 2, so 2 are added and returned. The room is computed in 64
// bits so a very low count cannot overflow the subtraction.
int BrawnManager::AddBrawnByTime(int brawnNum) {
  const std::int64_t room = static_cast<std::int64_t>(BrawnsMax) - Brawns();
  if (room <= 0 || brawnNum <= 0) return 0;
  const int added = static_cast<int>(std::min<std::int64_t>(brawnNum, room));
  SetBrawns(Brawns() + added);
  return added;
}

std::string BrawnManager::GetBrawnsTime() {
  ForgetCachesAfterErasures();
  if (getBrawnsTime.empty()) getBrawnsTime = Preferences::GetString(BrawnsTimePPName, "");
  return getBrawnsTime;
}

void BrawnManager::SetBrawnsTime(const std::string& text) {
  getBrawnsTime = text;
  Preferences::SetString(BrawnsTimePPName, text);
  Preferences::Save();
}

float BrawnManager::MusicValue() {
  musicValue = Preferences::GetFloat(MusicPPName, 0.0f);
  return musicValue;
}

void BrawnManager::SetMusicValue(float value) {
  musicValue = value;
  StoreFloat(MusicPPName, musicValue);
}

void BrawnManager::ChangeMusicValue(int value) {
  SetMusicValue(MusicValue() + value);
}

float BrawnManager::SoundValue() {
  soundValue = Preferences::GetFloat(SoundPPName, 0.0f);
  return soundValue;
}

void BrawnManager::SetSoundValue(float value) {
  soundValue = value;
  StoreFloat(SoundPPName, soundValue);
}

void BrawnManager::ChangeSoundValue(int value) {
  SetSoundValue(SoundValue() + value);
}

int BrawnManager::Levels() {
  ForgetCachesAfterErasures();
  if (levels == 1) levels = Preferences::GetInt(levelSaveName, 0);
  return levels;
}

void BrawnManager::SetLevels(int value) {
  levels = value;
  StoreInt(levelSaveName, levels);
}

void BrawnManager::NextLevel() {
  SetLevels(Levels() + 1);
}

// The flag is written after the energy, refill time and level, so a run cut short before that
// point seeds them again at the next start.
bool BrawnManager::InitFirstRun() {
  if (Preferences::GetInt(FirstRunPPName, 0) != 0) return false;
  SetBrawns(BrawnsMax);
  Restamp(Now());
  SetLevels(1);
  Preferences::SetInt(FirstRunPPName, 1);
  Preferences::SetInt(PlayTimesPPName, 0);
  Preferences::Save();
  return true;
}

// Whole hours drop out and seconds below ten get a zero: 3661 s gives "1:01", 247 s gives "4:07".
std::string BrawnManager::Refill::TimerText() const {
  const std::int64_t seconds = elapsedSeconds % 60;
  return std::to_string(elapsedSeconds / 60 % 60) + (seconds < 10 ? ":0" : ":") +
         std::to_string(seconds);
}

// Every path that restamps stores the time anew, so the next call measures from now. 650 s gives
// 650 / 300 = 2 intervals and drops the remaining 50 s; exactly 300 s changes nothing.
BrawnManager::Refill BrawnManager::RefillByTime() {
  Refill refill;
  const std::int64_t now = Now();
  const std::string text = GetBrawnsTime();
  const std::optional<std::int64_t> last = BrawnTimeText::Parse(text);
  if (!last) {
    engine::Log::Warning("brawns: unreadable refill time \"" + text + "\"; restarting it now");
    Restamp(now);
    refill.restamped = true;
    return refill;
  }
  const std::int64_t elapsed = now - *last;
  if (elapsed < 0) {
    engine::Log::Warning("brawns: the clock is " + std::to_string(-elapsed) +
                         " s behind the last refill; restarting the refill time now");
    Restamp(now);
    refill.restamped = true;
    return refill;
  }
  // Set before the restamp, so the call that refills still reports the full wait and the count
  // starts near zero on the next one.
  refill.elapsedSeconds = elapsed;
  if (elapsed > BrawnsTime) {
    // A long absence may hold more intervals than an int; more than the cap never fit anyway.
    const std::int64_t intervals = std::min<std::int64_t>(elapsed / BrawnsTime, BrawnsMax);
    refill.added = AddBrawnByTime(static_cast<int>(intervals)) > 0;
    Restamp(now);
    refill.restamped = true;
  }
  return refill;
}

std::int64_t BrawnManager::Now() const {
  return clock_ ? clock_() : static_cast<std::int64_t>(std::time(nullptr));
}

// storeGeneration_ starts empty and so differs from any generation: the first call resets the
// caches too. Each value set here must match the unread mark its getter tests, or that getter
// would keep returning it without reading the store.
void BrawnManager::ForgetCachesAfterErasures() {
  const std::uint64_t generation = Preferences::Generation();
  if (storeGeneration_ == generation) return;
  storeGeneration_ = generation;
  coins = 0;
  brawns = -1;
  getBrawnsTime.clear();
  levels = 1;
}

void BrawnManager::Restamp(std::int64_t now) {
  SetBrawnsTime(BrawnTimeText::Format(now));
}
