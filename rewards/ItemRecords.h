#pragma once
// The stored records of the shop's items and of the reward screens: item states (0 not owned,
// also an absent key; 1 owned; 2 owned and in use), worn numbers and counters, each written
// and flushed at once. Reads are hardened against stored values no screen could have written:
// a state outside 0..2 reads 0 and a worn number with no such item reads as absent, each
// logged once per key.
#include <string>

class ItemRecords {
 public:
  static constexpr int NotOwned = 0, Owned = 1, InUse = 2;

  // `prefix` followed by the decimal number n ("TirsoItemSkin" + 3 is "TirsoItemSkin3").
  static std::string Key(const std::string& prefix, int n) { return prefix + std::to_string(n); }
  static int State(const std::string& key);
  static void SetInt(const std::string& key, int value);
  static int Int(const std::string& key, int absent = 0);
  // The worn number under `key`: `absent` when the key is absent or names no item of
  // 0..count-1.
  static int Worn(const std::string& key, int count, int absent);
  // Logs `line` the first time it is given for `key` in this process.
  static void LogOnce(const std::string& key, const std::string& line);
};

// One shelf of items sold or unlocked and then worn one at a time: the state of item n under
// stateKey + n, the item in use under currentKey.
class ItemShelf {
 public:
  ItemShelf(std::string stateKey, std::string currentKey, int count, int absentCurrent = 0)
      : stateKey_(std::move(stateKey)),
        currentKey_(std::move(currentKey)),
        count_(count),
        absentCurrent_(absentCurrent) {}

  int Count() const { return count_; }
  int State(int id) const;
  // Item 0 is owned and in use from the start: an absent or 0 state of item 0 becomes 2 and the
  // current number 0.
  void FirstInUse() const;
  // Pays `price` coins and marks the item owned. False (nothing paid or written) when the
  // balance is short or the item is already owned.
  bool Buy(int id, int price) const;
  // Marks the item owned without paying (an unlock by video).
  void Unlock(int id) const;
  // The item at 2 and current; every other item at 2 goes back to 1. Items not owned: nothing.
  void Use(int id) const;
  int Current() const;

 private:
  std::string Key(int id) const { return ItemRecords::Key(stateKey_, id); }
  std::string stateKey_, currentKey_;
  int count_;
  int absentCurrent_;
};
