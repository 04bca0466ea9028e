#pragma once
// Plays a "show me" run in the game scene: feeds the run's presses and releases to the
// character at their times on the replay clock (the character reads no device meanwhile),
// marks them on screen (a strip at the top with a tick per press and release, a cursor that
// runs along it, and "Press" / "Release" flashed at each), and ReturnSeconds after the run has
// ended shows the lose card again with the failed run's score and checks.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "ingame/RunClock.h"
#include "ingame/ShowMe.h"

class InGameSceneModel;
class InGameUIVM;
class PlayerViewModel;

class ShowMePlayer : public engine::Behaviour {
 public:
  static constexpr float ReturnSeconds = 1.5f;
  static constexpr float FlashSeconds = 0.6f;

  void Init(ShowMeRun run, std::shared_ptr<InGameSceneModel> model, PlayerViewModel* player,
            InGameUIVM* ui);

  // Events fed so far.
  size_t Fed() const { return next_; }
  bool Returned() const { return returned_; }
  // The marks' strip and its ticks (one per event), for tests and screenshots.
  engine::UiRect* Strip() const { return strip_.Get(); }
  const std::string& FlashText() const;

  const char* TypeName() const override { return "ShowMePlayer"; }

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void BuildMarks();
  void ReturnToCard();

  ShowMeRun run_;
  std::shared_ptr<InGameSceneModel> model_;
  engine::Ref<PlayerViewModel> player_;
  engine::Ref<InGameUIVM> ui_;
  engine::Ref<engine::GameObject> canvas_;
  engine::Ref<engine::UiRect> strip_, cursor_;
  engine::Ref<engine::UiLabel> flash_;
  std::vector<engine::Ref<engine::UiRect>> ticks_;
  RunClock clock_;
  double length_ = 1;      // seconds the strip spans
  double flashUntil_ = 0;  // replay-clock seconds
  size_t next_ = 0;
  bool ending_ = false;
  bool returned_ = false;
};
