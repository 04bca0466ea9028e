// The input half of PlayerViewModel: device polling, the queued press and release, the press
// and release actions and the entry points for on-screen controls.
#include "engine/core/Clock.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "player/PlayerViewModel.h"

namespace {

// The pointer: the mouse's left button, or any finger on a touch screen. A finger that lands
// while another rests is a press of its own, and its lift a release; several in one frame
// count once.
bool PointerWentDown() {
  if (engine::Input::GetPointerDown(0)) return true;
  for (const engine::TouchPoint& touch : engine::Input::Touches())
    if (touch.phase == engine::TouchPhase::Began) return true;
  return false;
}

bool PointerWentUp() {
  if (engine::Input::GetPointerUp(0)) return true;
  for (const engine::TouchPoint& touch : engine::Input::Touches())
    if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled)
      return true;
  return false;
}

}  // namespace

PlayerViewModel::InputEdges PlayerViewModel::DeviceEdges() {
  using engine::Input;
  InputEdges edges;
  auto device = [&edges](bool down, bool up) {
    if (down)
      edges.down = true;
    else if (up)
      edges.up = true;
  };
  device(PointerWentDown(), PointerWentUp());
  device(Input::GetKeyDown("Space"), Input::GetKeyUp("Space"));
  device(Input::GetButtonDown("Submit"), Input::GetButtonUp("Submit"));
  return edges;
}

void PlayerViewModel::OnUpdate() {
  if (!_prop || !_prop->IsReady().Value() || _prop->IsStop().Value() || playsScript) return;
  const InputEdges edges = DeviceEdges();
  if (edges.down) handleMouseDown = true;
  if (edges.up) handleMouseUp = true;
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
  if (_prop && !_prop->IsGround().Value() && !_prop->IsFinish().Value())
    _prop->AddScore(step * 100);
}

void PlayerViewModel::JumpOnclickUp() {
  if (hips_rb) hips_rb->AddForce(engine::Axis::Up * engine::Time::FixedDeltaTime() * 1000.f);
}
