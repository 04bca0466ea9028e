// The draws and the data they read: the shipped tables hold the game's prizes and weights, the
// box lottery's and the wheel's seeded draws follow their weights (a chi-square bound), a seed
// gives the same prizes again, and hostile weight texts or tables are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Random.h"
#include "rewards/PrizeDraw.h"
#include "rewards/RewardCatalogue.h"
#include "rewards/lottery/TurnPanel.h"

namespace {

// Pearson's chi-square of observed counts against expected shares (shares of 0 must see 0).
double ChiSquare(const std::vector<int>& observed, const std::vector<double>& share, int n) {
  double chi = 0;
  for (size_t i = 0; i < observed.size(); ++i) {
    if (share[i] == 0) {
      EXPECT_EQ(observed[i], 0) << "index " << i << " has no weight";
      continue;
    }
    const double expected = share[i] * n;
    chi += (observed[i] - expected) * (observed[i] - expected) / expected;
  }
  return chi;
}

TEST(RewardTables, TheShippedDataHoldsTheGamesPrizesAndWeights) {
  RewardCatalogue::Reload();
  const RewardCatalogue& c = RewardCatalogue::Get();
  EXPECT_EQ(c.coinsPanel, 2000);
  EXPECT_EQ(c.brawnPanel, 10);
  EXPECT_EQ(c.pack, 20);
  EXPECT_EQ(c.signIn, (std::vector<int>{2, 4, 6, 7, 9, 10, 15}));
  EXPECT_EQ(c.SignInReward(7), 200) << "any other day index";
  EXPECT_EQ(c.SignInReward(-1), 200);
  EXPECT_EQ(c.wheelPrice, 2);
  ASSERT_EQ(c.wheel.size(), 8u);
  const int wheelBrawns[8] = {1, 1, 2, 2, 3, 3, 4, 4};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(c.wheel[k].dwId, k + 1);
    EXPECT_EQ(c.wheel[k].angle, 45.f * k);
    EXPECT_EQ(c.wheel[k].prize.amount, wheelBrawns[k]);
    EXPECT_EQ(c.wheel[k].prize.tip, k % 2 + 1);
  }
  EXPECT_EQ(c.wheelWeights.back(), 0) << "the 315° segment is never drawn";
  ASSERT_EQ(c.grid.size(), 9u);
  const int gridAmounts[9] = {100, 1, 200, 2, 300, 3, 400, 4, 2000};
  for (int id = 0; id < 9; ++id) {
    EXPECT_EQ(c.grid[id].amount, gridAmounts[id]);
    EXPECT_EQ(c.grid[id].kind, id % 2 ? Prize::Kind::Brawns : Prize::Kind::Coins);
  }
  EXPECT_EQ(c.lotteryWeights, (std::vector<int>{30, 30, 26, 10, 1, 1, 1, 1}));
  EXPECT_EQ(c.lotteryTotal, 100);
  ASSERT_EQ(c.luckyBags.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(c.luckyBags[i].amount, i / 2 + 1);
    EXPECT_EQ(c.luckyBags[i].tip, i % 2 + 1);
  }
  EXPECT_EQ(c.roleSkins.size(), 6u);
  EXPECT_EQ(c.wears.size(), 4u);
  EXPECT_EQ(c.guns.size(), 5u);
}

TEST(RewardDraws, TheLotteryWalkFallsBackToBoxZeroAtTheTop) {
  const std::vector<int> weights{30, 30, 26, 10, 1, 1, 1, 1};
  const std::pair<int, int> cases[] = {{1, 0},  {29, 0}, {30, 1}, {59, 1}, {60, 2},
                                       {86, 3}, {96, 4}, {99, 7}, {100, 0}};
  for (auto [r, box] : cases) EXPECT_EQ(PrizeDraw::Walk(weights, r), box) << "r = " << r;
}

// 100 000 seeded draws of the box lottery against 30, 30, 26, 10, 1, 1, 1, 1 in a hundred: with
// 7 degrees of freedom the chi-square stays below 24.32 (p = 0.001) for a fair draw.
TEST(RewardDraws, TheBoxLotteryFollowsItsWeights) {
  engine::Random::Seed(2027);
  const std::vector<int> weights{30, 30, 26, 10, 1, 1, 1, 1};
  constexpr int N = 100000;
  std::vector<int> seen(8, 0);
  for (int i = 0; i < N; ++i) ++seen[PrizeDraw::RandomNum(weights, 100)];
  EXPECT_LT(ChiSquare(seen, {.30, .30, .26, .10, .01, .01, .01, .01}, N), 24.32);
}

// 70 000 seeded spins of the wheel: segments 1 to 7 equally likely, 8 never; with 6 degrees of
// freedom the chi-square stays below 22.46 (p = 0.001).
TEST(RewardDraws, TheWheelDrawsSevenSegmentsEvenlyAndNeverTheLast) {
  RewardCatalogue::Reload();
  engine::Random::Seed(99);
  constexpr int N = 70000;
  std::vector<int> seen(8, 0);
  for (int i = 0; i < N; ++i) ++seen[TurnPanel::GetDwId() - 1];
  const double seventh = 1.0 / 7;
  EXPECT_LT(ChiSquare(seen, {seventh, seventh, seventh, seventh, seventh, seventh, seventh, 0}, N),
            22.46);
}

TEST(RewardDraws, TheSameSeedGivesTheSamePrizes) {
  const auto spins = [] {
    engine::Random::Seed(5);
    std::vector<int> out;
    for (int i = 0; i < 20; ++i) out.push_back(TurnPanel::GetDwId());
    for (int i = 0; i < 20; ++i)
      out.push_back(PrizeDraw::RandomNum({30, 30, 26, 10, 1, 1, 1, 1}, 100));
    return out;
  };
  EXPECT_EQ(spins(), spins());
}

TEST(RewardDraws, WeightTextsAndTablesThatCannotBeTrustedAreRefused) {
  EXPECT_EQ(PrizeDraw::ParseWeights("30-30-26-10-1-1-1-1"),
            (std::vector<int>{30, 30, 26, 10, 1, 1, 1, 1}));
  for (const char* text : {"", "-", "30--1", "a-b", "-1-2", "30-30-", "1e9", "30 -30", "9999999"})
    EXPECT_FALSE(PrizeDraw::ParseWeights(text).has_value()) << text;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const std::vector<double>& table :
       {std::vector<double>{}, {0, 0}, {1, -1, 3}, {1, nan}, {inf, 1}})
    EXPECT_FALSE(PrizeDraw::Valid(table));
  EXPECT_TRUE(PrizeDraw::Valid({0, 1}));
  EXPECT_EQ(PrizeDraw::RandomNum({}, 100) >= 0, true) << "no list: uniform 0 to 7";
}

}  // namespace
