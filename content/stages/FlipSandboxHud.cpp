/*
 * Shows one run's score, flips, hint and result, then offers a restart. OnWake builds the widgets
 * with the banner hidden; OnUpdate polls the shared model and the character each frame. While the
 * run lasts it updates the counters and words the hint; once RunHasEnded holds, it shows the
 * result and counts the time until a press may reload the scene. The character is held apart from
 * the model, and its absence is tolerated throughout.
 */
#include "content/stages/FlipSandboxHud.h"

#include <cstdio>
#include <string>

#include "content/stages/FlipSandbox.h"
#include "content/widgets/Palette.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "host/audio/BKMusic.h"
#include "player/PlayerModel.h"
#include "player/PlayerViewModel.h"

namespace {

using engine::Color;
using engine::UiImage;
using engine::UiLabel;
using engine::UiRect;
using engine::Vec2;

using widgets::Slate;
const Color Reward = widgets::Green;
const Color Danger = widgets::Red;
constexpr const char* WinSound = "Sounds/Win";
constexpr const char* LostSound = "Sounds/Lost";
constexpr float ResultSoundSeconds = 2;  // both clips are shorter

// A box anchored at `anchorY` (0 bottom, 1 top) of its parent, centred across, `y` canvas
// units above that anchor.
UiRect* Box(engine::Transform* parent, const char* name, float anchorY, float y, Vec2 size) {
  auto* rect = engine::GameObject::Create(name, parent)->AddComponent<UiRect>();
  // Both anchors lie on one point, so sizeDelta is the box's full size and not a margin. Under a
  // top anchor a negative y moves the box down into the screen.
  rect->anchorMin = rect->anchorMax = {0.5f, anchorY};
  rect->anchoredPosition = {0, y};
  rect->sizeDelta = size;
  return rect;
}

UiImage* Pill(UiRect* rect, Color color) {
  auto* image = rect->Owner().AddComponent<UiImage>();
  image->color = color;
  image->shape = engine::ImageShape::RoundedRectangle;
  // Half the height rounds the ends fully: 56 for a box 112 high. The size must therefore be set
  // before this call.
  image->cornerRadius = rect->sizeDelta.y / 2;
  image->shadowSoftness = 24;
  image->shadowOffset = {0, -10};
  image->acceptsPointer = false;
  return image;
}

UiLabel* Text(UiRect* rect, float size, Color color, bool onColour) {
  auto* label = rect->Owner().AddComponent<UiLabel>();
  label->style.fontSize = size;
  label->style.align = engine::TextAlign::Center;
  label->style.verticalAlign = engine::TextVerticalAlign::Middle;
  label->style.weight = onColour ? engine::FontWeight::Bold : engine::FontWeight::Regular;
  label->style.outline = onColour;
  label->color = color;
  label->acceptsPointer = false;
  return label;
}

// Grows the object from `from` of its size back to full with an overshoot.
void Pop(engine::Transform& transform, float from) {
  // A start below 1 grows into place, as the banner does from 0.6; a start above 1 shrinks back,
  // as the counters do from 1.2.
  transform.SetLocalScale(engine::Vec3{from});
  engine::TransformTweens::ScaleTo(&transform, 1.f, 0.3f).SetEasing(engine::Easing::OutBack);
}

bool RetryPressed() {
  using engine::Input;
  // Tests for the moment of pressing, so a finger still held down from the jump does not count as
  // a retry.
  return Input::GetPointerDown(0) || Input::GetKeyDown("Space") || Input::GetButtonDown("Submit") ||
         Input::GetButtonDown("joystick button 18");
}

}  // namespace

FlipSandboxHud::FlipSandboxHud(std::shared_ptr<PlayerModel> model, PlayerViewModel* player)
    : model_(std::move(model)), player_(player) {}

void FlipSandboxHud::OnWake() {
  engine::GameObject& canvas = Owner();
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::CanvasScaler>();  // 1080 x 1920, matching the width
  canvas.AddComponent<UiRect>();
  engine::Transform* root = &canvas.GetTransform();

  UiRect* top = Box(root, "Counters", 1, -130, {640, 112});
  Pill(top, Color(1, 1, 1, 0.92f));
  counters_ = Text(top, 44, Slate, false);
  counters_->style.weight = engine::FontWeight::Bold;

  hint_ = Text(Box(root, "Hint", 0, 150, {984, 90}), 34, Slate, false);

  UiRect* banner = Box(root, "Result", 1, -420, {760, 170});
  // The colour here is provisional; ShowResult sets the final one before the banner is first seen.
  banner_ = Pill(banner, Reward);
  result_ = Text(banner, 72, Color(1, 1, 1, 1), true);
  banner->Owner().SetActive(false);
}

bool FlipSandboxHud::Ended() const {
  return model_ && RunHasEnded(*model_);
}

void FlipSandboxHud::ShowResult() {
  const PlayerViewModel* player = player_.Get();
  const bool crashed = player && player->HasCrashed();
  // The goal outranks a crash: a run that reached it counts as good even if the character crashed.
  // Otherwise it takes both no crash and a passed pose check, so an upright miss of the pose reads
  // "Bad landing" in red with the lost sound.
  const bool good = model_->IsClear().Value() || (!crashed && model_->IsCheckPose().Value());
  const char* text = model_->IsClear().Value() ? "Goal!"
                     : crashed                 ? "Crashed"
                     : good                    ? "Landed!"
                                               : "Bad landing";
  result_->SetText(text);
  banner_->color = good ? Reward : Danger;
  banner_->Owner().SetActive(true);
  Pop(banner_->OwnerTransform(), 0.6f);
  if (BKMusic* music = BKMusic::Instance())
    music->PlaySound(good ? WinSound : LostSound, ResultSoundSeconds);
}

void FlipSandboxHud::OnUpdate() {
  if (!model_ || !counters_ || !hint_) return;
  const PlayerViewModel* player = player_.Get();
  const int flips = player ? player->FlipCount() : 0;
  const float score = model_->Score().Value();
  // The text is rebuilt only when a number changed. The score is rounded for display, so 12.6
  // reads as 13.
  if (score != shownScore_ || flips != shownFlips_) {
    char line[64];
    std::snprintf(line, sizeof line, "Score %.0f    Flips %d", score, flips);
    counters_->SetText(line);
    shownScore_ = score;
  }
  // Compared before shownFlips_ is updated on the next line; the other way round the counters
  // would never pop.
  if (flips > shownFlips_) Pop(counters_->OwnerTransform(), 1.2f);
  shownFlips_ = flips;

  if (!Ended()) {
    const bool airborne = player && player->IsJumping();
    hint_->SetText(airborne ? "Hold to tuck and spin, release to open up and land"
                            : "Hold to squat, release to jump");
    return;
  }
  // endedFor_ is still 0 only until time is first added below, which keeps the banner and its
  // sound to a single showing.
  if (endedFor_ == 0) ShowResult();
  hint_->SetText("Tap, Space or R to try again");
  // Unscaled time keeps the wait the same length when the game's time is slowed.
  endedFor_ += engine::Time::UnscaledDeltaTime();
  // Presses before RetryDelay are ignored, so a late tap from the run does not skip the result. R
  // is handled by the director and does not wait.
  if (endedFor_ >= RetryDelay && RetryPressed())
    engine::SceneManager::Load(engine::SceneManager::ActiveScene().Name());
}
