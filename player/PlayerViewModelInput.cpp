// The input half of PlayerViewModel: device polling, the queued press and release, the press
// and release actions and the entry points for on-screen controls.
#include "engine/core/Clock.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "player/PlayerViewModel.h"

void PlayerViewModel::OnUpdate() {
  using engine::Input;
  frameEdges_ = {};
  // The pointer is read every frame, so a press that began on a control keeps its release too.
  const PointerPresses::Frame pointer = pointer_.Read();
  if (!_prop || !_prop->IsReady().Value() || _prop->IsStop().Value() || playsScript) return;
  // While game time stands (a pause card or a dialog) the character takes no input: nothing
  // queued now would act before the game runs again.
  if (engine::Time::TimeScale() <= 0) return;
  // A press and its release within one frame are both applied, press first (the fixed step).
  frameEdges_.down = pointer.down || Input::GetKeyDown("Space") || Input::GetButtonDown("Submit");
  frameEdges_.up = pointer.up || Input::GetKeyUp("Space") || Input::GetButtonUp("Submit");
  if (frameEdges_.down) handleMouseDown = true;
  if (frameEdges_.up) handleMouseUp = true;
}

void PlayerViewModel::ActionButtonPress() {
  if (!playsScript) Press();
}

void PlayerViewModel::ActionButtonRelease() {
  if (!playsScript) Release();
}

void PlayerViewModel::Press() {
  if (tutorial) return;
  if (!jumping)
    Squat();
  else
    Tuck();
}

void PlayerViewModel::Release() {
  if (squatting && !tutorial) shouldJump = true;
  if (spinning && !tutorial) PrepareForLanding();
}

void PlayerViewModel::OnClick() {
  Tuck();
}

void PlayerViewModel::JumpOnclick() {
  const float step = engine::Time::FixedDeltaTime();
  if (hips_rb) hips_rb->SetAngularVelocity(OwnerTransform().Right() * -spinSpeed);
  if (RunIsOn() && !_prop->IsGround().Value()) _prop->AddScore(step * 100);
}

void PlayerViewModel::JumpOnclickUp() {
  if (hips_rb) hips_rb->AddForce(engine::Axis::Up * engine::Time::FixedDeltaTime() * 1000.f);
}
