/*
 * Turns a flip timing into a text of Space presses and back, and plays such a text through the
 * flip sandbox to measure the result. RunFlipTrial feeds the timing's script to a scripted input,
 * so a trial reaches the character by the same route as key presses. It then steps the runtime
 * frame by frame and copies the end state out of the run's model and the character before the
 * runtime goes. Input state is static and shared between trials, so it is reset before and after
 * each run.
 */
#include "content/stages/FlipTrial.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "content/stages/FlipSandbox.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsSystem.h"
#include "player/PlayerModel.h"
#include "player/PlayerViewModel.h"

namespace {

// Times are rounded to 0.1 ms, so finer differences between two timings are lost in the script:
// 0.98204 is written as 0.9820.
void Line(std::string& out, double at, const char* what) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.4f %s\n", at, what);
  out += buffer;
}

}  // namespace

std::string FlipTiming::Script() const {
  std::string out;
  Line(out, squatAt, "press");
  Line(out, releaseAt, "release");
  if (tuckAt >= 0) Line(out, tuckAt, "press");
  // An open-up without a tuck is dropped: it would be a second release in a row, which FromScript
  // rejects.
  if (tuckAt >= 0 && openAt >= 0) Line(out, openAt, "release");
  return out;
}

std::optional<FlipTiming> FlipTiming::FromScript(const std::string& script, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<FlipTiming> {
    if (error) *error = why;
    return std::nullopt;
  };
  engine::ScriptedInput input;
  std::string problem;
  if (!input.LoadText(script, "flip timing", problem)) return fail(problem);
  std::vector<double> at;
  for (const engine::ScriptedInput::Timed& e : input.Events()) {
    const bool down = e.event.kind == engine::InputEvent::Kind::KeyDown;
    const bool up = e.event.kind == engine::InputEvent::Kind::KeyUp;
    if ((!down && !up) || e.event.name != "Space") return fail("plays more than Space presses");
    // An even count so far calls for a press, an odd one for a release; after press and release (2
    // events) only a press passes.
    if (down != (at.size() % 2 == 0)) return fail("presses and releases do not alternate");
    at.push_back(e.time);
  }
  if (at.size() < 2 || at.size() > 4)
    return fail("plays " + std::to_string(at.size()) + " presses and releases, not 2 to 4");
  // Missing air events become -1, the "never" value, so three events give a tuck that is held.
  FlipTiming t{at[0], at[1], at.size() > 2 ? at[2] : -1, at.size() > 3 ? at[3] : -1};
  return t;
}

FlipTiming WellTimed(JumpStyle style) {
  // The gainer: a 0.37 s squat, a press 0.315 s after the release, held 0.381 s.
  if (style == JumpStyle::Gainer) return {0.5, 0.87, 1.185, 1.566};
  return {};
}

FlipOutcome RunFlipTrial(const FlipTiming& timing, const FlipTrialSettings& settings) {
  engine::Input::Reset();
  engine::PhysicsSettings world = StagePhysics();
  world.solverIterations = settings.solverIterations;
  // Both systems are declared outside the runtime's block because the runtime is handed their
  // addresses and they must outlive it.
  engine::PhysicsSystem physics(world);
  engine::InputSystem input;
  FlipOutcome outcome;
  {
    engine::Runtime runtime;
    auto script = std::make_unique<engine::ScriptedInput>();
    std::string error;
    script->LoadText(timing.Script(), "flip timing", error);
    input.SetScript(std::move(script));
    runtime.AddSystem(&input);
    runtime.AddSystem(&physics);

    // As in the app, the stage is built at the end of the first frame (a scene load), so a
    // script plays the same here and in `quorbelin --headless --scene FlipSandbox --input`.
    const double frame = 1.0 / settings.fps;
    runtime.Frame(frame);
    ++outcome.frames;
    engine::GameObject* stage = BuildFlipSandboxStage(
        nullptr, settings.style, settings.tuning.value_or(ShippedMakeUp(settings.style)));
    std::shared_ptr<PlayerModel> model = StartFlipSandboxRun(stage);
    outcome.hasPlayer = model != nullptr;
    const PlayerViewModel* player = engine::GameObject::FindComponent<PlayerViewModel>();
    // The limit includes the empty first frame: 12 s at 60 fps is 720 frames, of which 719 have
    // the stage.
    const auto limit = static_cast<uint64_t>(settings.maxSeconds * settings.fps);
    while (outcome.frames < limit) {
      runtime.Frame(frame);
      ++outcome.frames;
      // Called before the end check, so the callback also sees the final frame; its first number
      // is 2.
      if (settings.onFrame && player) settings.onFrame(*player, outcome.frames);
      // With no model no end can be detected, so the loop runs to the limit.
      if (!model) continue;
      if (settings.stopAtEnd && RunHasEnded(*model)) break;
    }
    if (model) {
      outcome.score = model->Score().Value();
      outcome.isFinish = model->IsFinish().Value();
      outcome.isCheckPose = model->IsCheckPose().Value();
      outcome.isClear = model->IsClear().Value();
      outcome.isStop = model->IsStop().Value();
      outcome.isGround = model->IsGround().Value();
    }
    if (player) {
      outcome.flips = player->FlipCount();
      outcome.crashed = player->HasCrashed();
      if (player->head) outcome.head = PlayerViewModel::PitchReading(player->head->Rotation());
      if (player->foot_R)
        outcome.rightFoot =
            PlayerViewModel::PitchReading(player->foot_R->OwnerTransform().Rotation());
      if (player->foot_L)
        outcome.leftFoot =
            PlayerViewModel::PitchReading(player->foot_L->OwnerTransform().Rotation());
      const FlightRecord& flight = player->Flight();
      outcome.airTime = flight.AirTime();
      outcome.headClearance = flight.HeadClearance();
      outcome.contactsInFlight = flight.ContactsInFlight();
      outcome.torsoLean = player->TorsoLeanDegrees();
      outcome.verdict = player->Verdict();
      // A bent knee reads as a negative angle: -30 and -50 give 50, and a knee past straight
      // leaves 0.
      for (const engine::HingeJoint* knee : {player->downLeg_R.Get(), player->downLeg_L.Get()})
        if (knee) outcome.kneeBend = std::max(outcome.kneeBend, -knee->Angle());
    }
    runtime.RemoveSystem(&physics);
    runtime.RemoveSystem(&input);
  }
  engine::Input::Reset();
  return outcome;
}
