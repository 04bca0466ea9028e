#pragma once
// The flip sandbox's overlay: the run's score and flips in a pill at the top, a hint of the
// next move at the bottom, and once the run has ended a banner with its result and the win or
// lose sound. When the run has ended a tap, Space, the pad's submit or west button starts it
// again.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class UiImage;
class UiLabel;
}  // namespace engine
class PlayerModel;
class PlayerViewModel;

class FlipSandboxHud : public engine::Behaviour {
 public:
  FlipSandboxHud(std::shared_ptr<PlayerModel> model, PlayerViewModel* player);
  const char* TypeName() const override { return "FlipSandboxHud"; }

  // Seconds after the end of a run before a press starts the next (so the press that ends a
  // run in a crash does not restart it at once).
  static constexpr float RetryDelay = 0.8f;

 protected:
  void OnWake() override;
  void OnUpdate() override;

 private:
  std::shared_ptr<PlayerModel> model_;
  engine::Ref<PlayerViewModel> player_;
  engine::Ref<engine::UiLabel> counters_;
  engine::Ref<engine::UiLabel> hint_;
  engine::Ref<engine::UiImage> banner_;
  engine::Ref<engine::UiLabel> result_;
  float endedFor_ = 0;     // s of real time since the run ended
  int shownFlips_ = 0;     // the counters pop when a flip is counted
  float shownScore_ = -1;  // the counters' text is formatted again only when a value changes

  bool Ended() const;
  void ShowResult();
};
