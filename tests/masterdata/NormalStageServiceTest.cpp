/*
 * Checks which stage id is served for the stored running count. Counts 1 to 5 give the stage of
 * that number; higher counts give a random stage from 1 to 5 that differs from the last random
 * one. The service is a single shared object, so it remembers that pick from case to case, while
 * the count lives in the in-memory preferences.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/assets/Preferences.h"
#include "engine/core/Random.h"
#include "masterdata/NormalStageService.h"

namespace {

class NormalStageServiceTest : public ::testing::Test {
 protected:
  NormalStageServiceTest() {
    engine::Preferences::UseInMemory();
    // A fixed seed makes the random picks, and so the distribution check, repeatable.
    engine::Random::Seed(7);
  }
  ~NormalStageServiceTest() override { engine::Preferences::Close(); }

  NormalStageService& service = NormalStageService::I();
};

}  // namespace

TEST_F(NormalStageServiceTest, WithoutAStoredCountTheFirstStageComesFirst) {
  EXPECT_EQ(service.TotalCount(), 1);
  EXPECT_EQ(service.GetStageId(), 1);
  // Returns the count from before the increment: 1 is returned and 2 is stored.
  EXPECT_EQ(service.AddTotalCount(), 1);
  EXPECT_EQ(engine::Preferences::GetInt("NormalStgaeTotalCount"), 2);
  EXPECT_EQ(service.GetStageId(), 2);
}

TEST_F(NormalStageServiceTest, TheFirstFiveStagesComeInOrderThenRandomOnes) {
  for (int expected = 1; expected <= 5; ++expected) {
    EXPECT_EQ(service.GetStageId(), expected);
    EXPECT_EQ(service.GetStageId(), expected);  // reading does not advance
    service.AddTotalCount();
  }
  EXPECT_EQ(service.TotalCount(), 6);
  const int id = service.GetStageId();
  EXPECT_GE(id, 1);
  EXPECT_LE(id, 5);
}

TEST_F(NormalStageServiceTest, RandomPicksNeverRepeatBackToBackAndReachEveryStage) {
  engine::Preferences::SetInt("NormalStgaeTotalCount", 40);
  std::map<int, int> counts;
  int previous = service.GetStageId();
  for (int i = 0; i < 5000; ++i) {
    const int id = service.GetStageId();
    ASSERT_NE(id, previous) << "pick " << i;
    ASSERT_GE(id, 1);
    ASSERT_LE(id, 5);
    ++counts[id];
    previous = id;
  }
  ASSERT_EQ(counts.size(), 5u);
  // 5000 picks over five stages average 1000 each, with 150 allowed either way.
  for (const auto& [id, count] : counts) EXPECT_NEAR(count, 1000, 150) << "stage " << id;
}

TEST_F(NormalStageServiceTest, ResetStartsOverButRemembersTheLastRandomPick) {
  engine::Preferences::SetInt("NormalStgaeTotalCount", 9);
  const int lastPick = service.GetStageId();
  service.ResetTotalCount();
  EXPECT_EQ(service.TotalCount(), 1);
  // An ordered stage does not replace the remembered random pick, which the last line relies on.
  EXPECT_EQ(service.GetStageId(), 1);
  engine::Preferences::SetInt("NormalStgaeTotalCount", 6);
  EXPECT_NE(service.GetStageId(), lastPick);
}
