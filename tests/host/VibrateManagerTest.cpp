/*
 * Checks that the vibrate manager makes its vibrator on the first request, keeps it for later
 * ones, and releases it on destruction if one was made. The fixture installs a maker whose
 * vibrators write their calls into a shared struct, which the tests read after the manager is
 * gone. A last test asks the factory for a vibrator with no maker set.
 */
#include "host/VibrateManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "host/EmptyVibrator.h"
#include "host/VibratorFactory.h"

namespace {

struct Counts {
  int made = 0, initialized = 0, released = 0;
  std::vector<VibrateType> vibrations;
};

class CountingVibrator : public IVibrate {
 public:
  explicit CountingVibrator(Counts& counts) : counts_(counts) {}
  void Initialize() override { ++counts_.initialized; }
  void Vibrate(VibrateType Type) override { counts_.vibrations.push_back(Type); }
  void Release() override { ++counts_.released; }

 private:
  // Held by reference, since the totals must still be readable after the vibrator is destroyed.
  Counts& counts_;
};

class VibrateManagerTest : public ::testing::Test {
 protected:
  VibrateManagerTest() {
    VibratorFactory::SetMaker([this] {
      ++counts.made;
      return std::make_unique<CountingVibrator>(counts);
    });
    manager = engine::GameObject::Create("VibrateManager")->AddComponent<VibrateManager>();
  }
  // The maker is static and captures this fixture, so it must be cleared before the fixture dies.
  ~VibrateManagerTest() override { VibratorFactory::SetMaker(nullptr); }
  void Frame() { runtime.Frame(1.0 / 60); }

  engine::Runtime runtime;
  Counts counts;
  VibrateManager* manager;
};

TEST_F(VibrateManagerTest, TwoRequestsCreateTheVibratorOnceAndForwardBoth) {
  manager->Vibrate(VibrateType::Heavy);
  VibrateManager::I()->Vibrate(VibrateType::Selection);
  EXPECT_EQ(counts.made, 1);
  EXPECT_EQ(counts.initialized, 1);
  EXPECT_EQ(counts.vibrations,
            (std::vector<VibrateType>{VibrateType::Heavy, VibrateType::Selection}));

  engine::GameObject::Destroy(&manager->Owner());
  // Runs a frame so the requested destruction has taken effect before the count is read.
  Frame();
  EXPECT_EQ(counts.released, 1);
}

TEST_F(VibrateManagerTest, DestroyingAManagerThatNeverVibratedCallsNothing) {
  engine::GameObject::Destroy(&manager->Owner());
  Frame();
  EXPECT_EQ(counts.made, 0);
  EXPECT_EQ(counts.released, 0);
}

TEST(VibratorFactoryTest, TheDefaultIsTheEmptyVibrator) {
  VibratorFactory::SetMaker(nullptr);
  const auto vibrator = VibratorFactory::GetVibrator();
  EXPECT_NE(dynamic_cast<EmptyVibrator*>(vibrator.get()), nullptr);
}

}  // namespace
