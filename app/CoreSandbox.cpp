/*
 * Registers a scene whose single component starts a repeating call and a printing routine, so
 * timers, routines and object lifetime are exercised together.
 */
#include "app/CoreSandbox.h"

#include <cstdio>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

namespace {

class LoopReporter : public engine::Behaviour {
 protected:
  void OnStart() override {
    CallRepeating([] { engine::GameObject::Destroy(engine::GameObject::Create("spark")); }, 0.5f,
                  0.5f);
    StartRoutine(Report());
  }

 private:
  engine::Routine Report() {
    // The loop has no exit of its own; the co_await suspends it on every turn, which lets the
    // frame go on.
    while (true) {
      co_await engine::WaitSeconds{1};
      std::printf("frame %llu  game time %.2f s  objects %zu\n",
                  static_cast<unsigned long long>(engine::Time::FrameCount()),
                  engine::Time::GameTime(), engine::Runtime::Get().ObjectCount());
      // Output to a pipe or file is buffered in blocks, so without the flush lines would arrive
      // late.
      std::fflush(stdout);
    }
  }
};

}  // namespace

void RegisterCoreSandbox() {
  engine::SceneManager::Register("CoreSandbox", -1, [] {
    engine::GameObject::Create("Reporter")->AddComponent<LoopReporter>();
  });
}
