/*
 * Replays a recorded run on the character and draws its timing on a canvas of its own. Init must
 * come first: it stores the run, sets the time the strip spans and builds the marks. OnUpdate then
 * feeds the events that are due, moves the cursor by the same clock and watches the model's state.
 * The first Clear or Fail it sees schedules ReturnToCard, which hides the marks and brings the
 * lose card back with the failed run's values.
 */
#include "ingame/ShowMePlayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiImage.h"
#include "ingame/InGameSceneModel.h"
#include "ingame/InGameUIVM.h"
#include "masterdata/NewLanguageManager.h"
#include "player/PlayerViewModel.h"
#include "shell/UIManager.h"
#include "shell/panels/LostPanel.h"

namespace {

using engine::Color;
using engine::UiRect;
using engine::Vec2;

// Above the in-game HUD (0), under the shell's panels (10): a pause card opened during the
// demonstration covers the marks.
constexpr int MarksCanvasOrder = 5;
const Color PressColour = Color::Hex(0xffb020);
const Color ReleaseColour = Color::Hex(0x3d8bff);

bool Chinese() {
  return NewLanguageManager::mLanguage == Language::Chinese;
}

// Both anchors sit on one point of the parent, and `at` is the offset from it. A colour with zero
// alpha gives a bare layout box with no image, which Caption can then fill.
UiRect* Box(engine::Transform* parent, const char* name, Vec2 anchor, Vec2 at, Vec2 size,
            Color colour) {
  auto* rect = engine::GameObject::Create(name, parent)->AddComponent<UiRect>();
  rect->anchorMin = rect->anchorMax = anchor;
  rect->anchoredPosition = at;
  rect->sizeDelta = size;
  if (colour.a > 0) {
    auto* image = rect->Owner().AddComponent<engine::UiImage>();
    image->color = colour;
    // The marks lie above the HUD, so they must not take pointer presses meant for what is below.
    image->acceptsPointer = false;
  }
  return rect;
}

engine::UiLabel* Caption(UiRect* rect, const std::string& text, float size, Color colour) {
  auto* label = rect->Owner().AddComponent<engine::UiLabel>();
  label->style.fontSize = size;
  label->color = colour;
  label->style.align = engine::TextAlign::Center;
  label->style.verticalAlign = engine::TextVerticalAlign::Middle;
  label->style.outline = true;
  label->SetText(text);
  return label;
}

}  // namespace

void ShowMePlayer::Init(ShowMeRun run, std::shared_ptr<InGameSceneModel> model,
                        PlayerViewModel* player, InGameUIVM* ui) {
  run_ = std::move(run);
  model_ = std::move(model);
  player_ = player;
  ui_ = ui;
  if (player) player->playsScript = true;
  const double last = run_.events.empty() ? 0 : run_.events.back().seconds;
  // Leaves two seconds after the last event and spans at least four: a last event at 3.0 s gives
  // 5.0, one at 1.0 s or an empty run gives 4.0. It is also never zero, which the divisions by
  // length_ rely on.
  length_ = std::max(last + 2.0, 4.0);
  BuildMarks();
}

void ShowMePlayer::BuildMarks() {
  engine::GameObject* root = engine::GameObject::Create("ShowMeMarks");
  root->AddComponent<engine::Canvas>()->sortOrder = MarksCanvasOrder;
  root->AddComponent<engine::CanvasScaler>();
  root->AddComponent<UiRect>();
  canvas_ = root;
  engine::Transform* top = &root->GetTransform();
  UiRect* band =
      Box(top, "Band", {0.5f, 1}, {0, -490}, {1000, 250}, Color{0.1f, 0.12f, 0.16f, 0.8f});
  Caption(Box(&band->OwnerTransform(), "Title", {0.5f, 1}, {0, -50}, {960, 70}, Color{0, 0, 0, 0}),
          Chinese() ? "示范：通关的一跳" : "Show me: a run that clears", 46, Color{1, 1, 1, 1});
  strip_ = Box(&band->OwnerTransform(), "Strip", {0.5f, 0.5f}, {0, -10}, {900, 16},
               Color{1, 1, 1, 0.8f});
  engine::Transform* strip = &strip_->OwnerTransform();
  for (const RunReplay::Event& e : run_.events) {
    // Maps time to the 900-wide strip, measured from its centre: with length_ 5, an event at 1.0 s
    // lands at (0.2 - 0.5) * 900 = -270. OnUpdate places the cursor with the same formula, so the
    // cursor meets each tick when its event is due; change the two together.
    const float x = static_cast<float>(e.seconds / length_ - 0.5) * 900;
    UiRect* tick =
        Box(strip, e.press ? "Press" : "Release", {0.5f, 0.5f}, {x, e.press ? 22.f : -22.f},
            {14, 44}, e.press ? PressColour : ReleaseColour);
    ticks_.emplace_back(tick);
  }
  cursor_ = Box(strip, "Cursor", {0.5f, 0.5f}, {-450, 0}, {8, 80}, Color{1, 1, 1, 1});
  UiRect* legend =
      Box(&band->OwnerTransform(), "Legend", {0.5f, 0}, {0, 40}, {960, 50}, Color{0, 0, 0, 0});
  Caption(legend,
          Chinese() ? "<color=#ffb020>▲ 按下</color>    <color=#3d8bff>▼ 松开</color>"
                    : "<color=#ffb020>▲ press</color>    <color=#3d8bff>▼ release</color>",
          34, Color{1, 1, 1, 1});
  // Hangs from the canvas, not the band, and starts empty; OnUpdate fills and clears it.
  flash_ = Caption(Box(top, "Flash", {0.5f, 1}, {0, -720}, {800, 140}, Color{0, 0, 0, 0}), "", 96,
                   Color{1, 1, 1, 1});
}

const std::string& ShowMePlayer::FlashText() const {
  // The result is a reference, so the empty text needs an object that outlives the call.
  static const std::string none;
  return flash_ ? flash_->Text() : none;
}

void ShowMePlayer::OnUpdate() {
  const double now = clock_.Now(run_.fps);
  // A slow frame can have several events due; they are fed in recorded order within that frame,
  // and the flash keeps the last one.
  while (next_ < run_.events.size() && RunClock::Due(run_.events[next_].seconds, now)) {
    const RunReplay::Event& e = run_.events[next_++];
    if (player_) {
      if (e.press)
        player_->QueueMouseDown();
      else
        player_->QueueMouseUp();
    }
    if (flash_) {
      flash_->color = e.press ? PressColour : ReleaseColour;
      flash_->SetText(e.press ? (Chinese() ? "按下" : "Press") : (Chinese() ? "松开" : "Release"));
    }
    flashUntil_ = now + FlashSeconds;
  }
  // The check for text already empty avoids setting the label again on every idle frame.
  if (flash_ && now > flashUntil_ && !flash_->Text().empty()) flash_->SetText("");
  if (cursor_)
    cursor_->anchoredPosition.x = static_cast<float>(std::min(now / length_, 1.0) - 0.5) * 900;
  const InGameState state = model_ ? model_->State().Value() : InGameState::NotStarted;
  // ending_ lets the return be scheduled once, although the state can stay Clear or Fail for many
  // frames. Without a model the state reads NotStarted and no return is scheduled.
  if (!ending_ && (state == InGameState::Clear || state == InGameState::Fail)) {
    ending_ = true;
    CallLater([this] { ReturnToCard(); }, ReturnSeconds);
  }
}

void ShowMePlayer::ReturnToCard() {
  returned_ = true;
  if (canvas_) canvas_->SetActive(false);
  if (ui_) {
    ui_->UpdateScore(run_.failedScore);
    // The callback owns a copy of the run, so it does not depend on this component still being
    // there when the card calls it.
    ui_->showMe = [run = run_] { ShowMe::Play(run); };  // the card can show it again
  }
  UIManager& panels = UIManager::Instance();
  // The checks are written before ShowPanel, so the card already has them when it is shown.
  if (LostPanel* lost = panels.GetPanel<LostPanel>()) {
    lost->firstBool = run_.poseHeld;
    lost->secondBool = run_.bossFell;
  }
  panels.ShowPanel<LostPanel>();
}

void ShowMePlayer::OnDestroy() {
  // The canvas was created without a parent, so it is removed here explicitly.
  if (canvas_) engine::GameObject::Destroy(canvas_.Get());
}
