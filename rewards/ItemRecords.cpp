/*
 * Keeps item states, worn numbers and counters in the preferences. ItemShelf works through
 * ItemRecords: its reads replace impossible values with defaults, and its writes are saved at
 * once. The shelf caches no state, so each call sees what is stored.
 */
#include "rewards/ItemRecords.h"

#include <set>

#include "engine/assets/Preferences.h"
#include "engine/core/Log.h"
#include "shell/BrawnManager.h"

using engine::Preferences;

// State and Worn share this set, and the key alone decides: a different line for a key already
// logged is dropped.
void ItemRecords::LogOnce(const std::string& key, const std::string& line) {
  static std::set<std::string> logged;
  if (logged.insert(key).second) engine::Log::Warning(line);
}

int ItemRecords::State(const std::string& key) {
  const int state = Preferences::GetInt(key, NotOwned);
  if (state >= NotOwned && state <= InUse) return state;
  LogOnce(key, "item record " + key + " holds " + std::to_string(state) +
                   ", not 0..2; read as not owned");
  return NotOwned;
}

void ItemRecords::SetInt(const std::string& key, int value) {
  Preferences::SetInt(key, value);
  Preferences::Save();
}

int ItemRecords::Int(const std::string& key, int absent) {
  return Preferences::GetInt(key, absent);
}

int ItemRecords::Worn(const std::string& key, int count, int absent) {
  if (!Preferences::HasKey(key)) return absent;
  const int n = Preferences::GetInt(key, absent);
  // The absent value passes without a warning even when it lies outside the items, such as a
  // stored -1 for nothing worn.
  if (n == absent || (n >= 0 && n < count)) return n;
  LogOnce(key, "worn item " + key + " = " + std::to_string(n) + " names no item; none is worn");
  return absent;
}

int ItemShelf::State(int id) const {
  return ItemRecords::State(Key(id));
}

void ItemShelf::FirstInUse() const {
  if (count_ > 0 && State(0) == ItemRecords::NotOwned) {
    ItemRecords::SetInt(Key(0), ItemRecords::InUse);
    ItemRecords::SetInt(currentKey_, 0);
  }
}

// A balance equal to the price is enough. All checks come before the coins are taken, so a refusal
// changes nothing.
bool ItemShelf::Buy(int id, int price) const {
  if (id < 0 || id >= count_ || State(id) != ItemRecords::NotOwned) return false;
  BrawnManager& wallet = BrawnManager::Instance();
  if (wallet.Coins() < price) return false;
  wallet.DelCoins(price);
  ItemRecords::SetInt(Key(id), ItemRecords::Owned);
  return true;
}

void ItemShelf::Unlock(int id) const {
  if (id >= 0 && id < count_ && State(id) == ItemRecords::NotOwned)
    ItemRecords::SetInt(Key(id), ItemRecords::Owned);
}

void ItemShelf::Use(int id) const {
  if (id < 0 || id >= count_ || State(id) == ItemRecords::NotOwned) return;
  // Every item in use is put back first, so exactly one is left in use even if the records held
  // several.
  for (int i = 0; i < count_; ++i)
    if (State(i) == ItemRecords::InUse) ItemRecords::SetInt(Key(i), ItemRecords::Owned);
  ItemRecords::SetInt(Key(id), ItemRecords::InUse);
  ItemRecords::SetInt(currentKey_, id);
}

int ItemShelf::Current() const {
  return ItemRecords::Worn(currentKey_, count_, absentCurrent_);
}
