#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Runtime.h"

namespace engine::test {
namespace {

class CountingSystem : public EngineSystem {
 public:
  void BeginFrame() override { ++frames; }
  int frames = 0;
};

class OtherSystem : public EngineSystem {};

// Writes down, at each of its hooks, whether the frame draws.
class DrawingSystem : public EngineSystem {
 public:
  void FixedStep(float) override { ++steps; }
  void Render() override { drawn.push_back(Runtime::Get().Drawing()); }
  int steps = 0;
  std::vector<bool> drawn;
};

// A frame that draws nothing runs every hook as usual (the systems look at Drawing() to
// leave out the drawing), and the next frame draws again.
TEST(EngineSystemTest, AFrameThatDrawsNothingRunsEverythingElse) {
  Runtime runtime;
  DrawingSystem system;
  runtime.AddSystem(&system);
  runtime.Frame(0.02, false);
  runtime.Frame(0.02, false);
  runtime.Frame(0.02);
  EXPECT_EQ(system.drawn, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(system.steps, 3);
  EXPECT_TRUE(runtime.Drawing()) << "between frames";
  runtime.RemoveSystem(&system);
}

TEST(EngineSystemTest, ASystemThatIsDestroyedLeavesTheRuntime) {
  Runtime runtime;
  CountingSystem kept;
  // Held by pointer so that the test can destroy it between two frames without calling
  // RemoveSystem.
  auto leaving = std::make_unique<OtherSystem>();
  runtime.AddSystem(&kept);
  runtime.AddSystem(leaving.get());
  runtime.Frame(0.016);
  leaving.reset();
  EXPECT_EQ(runtime.GetSystem<OtherSystem>(), nullptr);
  runtime.Frame(0.016);  // reaches only the system still there
  EXPECT_EQ(kept.frames, 2);
  EXPECT_EQ(runtime.GetSystem<CountingSystem>(), &kept);
}

TEST(EngineSystemTest, ASystemMayOutliveTheRuntime) {
  // Declared outside the block, so its destructor runs when the runtime is already gone.
  CountingSystem system;
  {
    Runtime runtime;
    runtime.AddSystem(&system);
    runtime.Frame(0.016);
  }
  EXPECT_EQ(system.frames, 1);
}

}  // namespace
}  // namespace engine::test
