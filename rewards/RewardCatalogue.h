#pragma once
// The shop's catalogues and the reward screens' prizes and weights, read once per process from
// the data files "rewards/Shop" and "rewards/Prizes" (assets/rewards/*.json). A missing or
// broken file, or a broken entry, is one log line naming the file, and what it held is empty
// (a screen with an empty list offers nothing); a weight table with a negative, non-finite or
// zero-sum weight is refused the same way and its draw falls back to the uniform one.
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct GunRecord {
  int id = 0;
  std::string name, nameCh;
  int price = 0;
  engine::Color body, trim;
  float Damage = 0, Accuracy = 0, FireRate = 0, Portablity = 0, Bullets = 0;  // 0..1
};

// A skin: the colours of the character's body parts.
struct SkinLook {
  int id = 0;
  std::string name, nameCh;
  int price = 0;
  engine::Color body, hips, head, feet;
};

// A wear: an accessory the character puts on (by id: 0 hat, 1 glasses, 2 cape, 3 crown).
struct WearRecord {
  int id = 0;
  std::string name, nameCh;
  int price = 0;
  engine::Color color, trim;
};

struct Prize {
  enum class Kind { Coins, Brawns, Item };
  Kind kind = Kind::Brawns;
  int amount = 0;
  int tip = 1;      // TipsPanel type: 2 the brawn picture, else the coin one
  std::string key;  // Item: its stored flag
  std::string name, nameCh;
};

struct WheelSegment {
  int dwId = 1;
  float angle = 0;  // degrees about the screen normal at rest
  Prize prize;
};

class RewardCatalogue {
 public:
  static constexpr const char* ShopPath = "rewards/Shop";
  static constexpr const char* PrizesPath = "rewards/Prizes";

  static const RewardCatalogue& Get();
  // Reads the files again (after a test changed the resource store).
  static void Reload();

  std::vector<GunRecord> guns;
  std::vector<SkinLook> roleSkins;    // ShopPanel
  std::vector<SkinLook> skins;        // SkinShopPanel
  std::vector<SkinLook> unlockSkins;  // UnlockSkinShopPanel
  std::vector<WearRecord> wears;

  int coinsPanel = 0, brawnPanel = 0, pack = 0;
  std::vector<int> signIn;  // brawns by day index 0..6
  int signInOtherDay = 0;
  std::vector<WheelSegment> wheel;
  std::vector<double> wheelWeights;  // one per segment; empty when refused
  int wheelPrice = 2;
  std::vector<Prize> grid;          // by box id
  std::vector<int> lotteryWeights;  // empty when refused
  int lotteryTotal = 100;
  std::vector<Prize> lottery;
  std::vector<Prize> luckyBags;

  // The sign-in reward of a day index; signInOtherDay outside the list.
  int SignInReward(int day) const;
};
