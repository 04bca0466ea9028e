/*
 * Wires the gallery's controls to small animations and keeps their captions in step. OnStart
 * writes the first texts, attaches the listeners, then starts the card's entrance and the endless
 * loading bar; from there clicks and value changes drive the rest through tweens. The controller's
 * own fields hold the target state, while labels and alpha catch up over time. OnUpdate only
 * watches the UI system's draw calls.
 */
#include "content/uigallery/GalleryController.h"

#include <string>

#include "content/widgets/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiSystem.h"
#include "foundation/AlphaFade.h"

namespace gallery {
using namespace widgets;

namespace {

constexpr float PopSeconds = 0.45f;
constexpr float FadeSeconds = 0.3f;
constexpr float LoadingSeconds = 3.f;  // one pass of the looping loading bar
constexpr int MaxEnergy = 20;
constexpr float MinLoadingFill = 0.08f;  // share of the bar shown at 0 %, so the pill stays round

// "1250" -> "1,250".
std::string Grouped(int value) {
  const std::string digits = std::to_string(value);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where a multiple of three digits remains: in "1250" that is before the 2.
    // The sign test keeps "-125" from becoming "-,125".
    if (i > 0 && (digits.size() - i) % 3 == 0 && digits[i - 1] != '-') out += ',';
    out += digits[i];
  }
  return out;
}

std::string Percent(float value) {
  // Adding 0.5 before the cast rounds to the nearest whole percent for values from 0 up: 0.456
  // gives 46%.
  return std::to_string(static_cast<int>(value * 100 + 0.5f)) + "%";
}

}  // namespace

void GalleryController::OnStart() {
  GalleryParts& p = parts_;
  p.coins->SetText(Grouped(coins_));
  p.energy->SetText(std::to_string(energy_) + "/" + std::to_string(MaxEnergy));
  p.play->AddClickListener([this] { CountCoinsTo(coins_ + 120); });
  p.claim->AddClickListener([this] {
    // Steps up to the maximum and then wraps to empty: 19, 20, 0, 1.
    energy_ = energy_ >= MaxEnergy ? 0 : energy_ + 1;
    parts_.energy->SetText(std::to_string(energy_) + "/" + std::to_string(MaxEnergy));
  });
  p.pop->AddClickListener([this] { PopIn(); });
  p.close->AddClickListener([this] { CloseAndReturn(); });
  p.fade->AddClickListener([this] { ToggleListFade(); });
  p.scroll->AddClickListener([this] { ScrollList(); });
  p.volume->AddValueListener([this](float v) { parts_.volumeValue->SetText(Percent(v)); });
  // The listener handles later changes; this sets the caption to the slider's starting value.
  p.volumeValue->SetText(Percent(p.volume->Value()));
  p.vibration->AddValueListener(
      [this](bool on) { parts_.vibrationState->SetText(on ? "开 On" : "关 Off"); });
  p.vibrationState->SetText(p.vibration->IsOn() ? "开 On" : "关 Off");
  PopIn();
  StartLoadingLoop();
}

void GalleryController::OnUpdate() {
  const auto* ui = engine::Runtime::Get().GetSystem<engine::UiSystem>();
  // The text is rebuilt and logged only when the draw-call count differs from the one shown, so
  // the quad count is refreshed only then too. The initial -1 lets the first reading through.
  if (!ui || ui->LastDrawCalls() == shownDrawCalls_) return;
  shownDrawCalls_ = ui->LastDrawCalls();
  const std::string text = "UI 绘制调用 draw calls: " + std::to_string(shownDrawCalls_) +
                           "   quads: " + std::to_string(ui->Batch().QuadCount());
  parts_.drawCalls->SetText(text);
  engine::Log::Info("UIGallery: " + text);
}

// Start values are set directly before each tween, so the entrance can be replayed from any state:
// at start, from the pop button and after a close.
void GalleryController::PopIn() {
  engine::Transform& card = parts_.card->OwnerTransform();
  card.SetLocalScale(engine::Vec3(0.6f));
  engine::TransformTweens::ScaleTo(&card, 1.f, PopSeconds).SetEasing(engine::Easing::OutBack);
  engine::AlphaGroup* group = parts_.cardGroup;
  group->alpha = 0;
  FadeAlpha(group, 1.f, FadeSeconds);
  float delay = 0.2f;
  for (engine::UiButton* b : parts_.popButtons) {
    engine::Transform& t = b->OwnerTransform();
    t.SetLocalScale(engine::Vec3(0.3f));
    engine::TransformTweens::ScaleTo(&t, 1.f, 0.35f)
        .SetEasing(engine::Easing::OutBack)
        .SetDelay(delay);
    // Buttons start 0.06 s apart: the first after 0.2 s, the second after 0.26 s, the third after
    // 0.32 s. Until its turn each one waits at 0.3 scale.
    delay += 0.06f;
  }
}

void GalleryController::CloseAndReturn() {
  engine::AlphaGroup* group = parts_.cardGroup;
  // The card takes no input from the moment it starts to close until just before it pops back in,
  // about 0.9 s later: the 0.3 s fade plus the 0.6 s pause.
  group->interactable = false;
  engine::TransformTweens::ScaleTo(&parts_.card->OwnerTransform(), 0.85f, FadeSeconds)
      .SetEasing(engine::Easing::InQuad);
  FadeAlpha(group, 0.f, FadeSeconds).OnCompleted([this, group] {
    CallLater(
        [this, group] {
          group->interactable = true;
          PopIn();
        },
        0.6f);
  });
}

void GalleryController::CountCoinsTo(int target) {
  const int from = coins_;
  // The new total is stored at once and only the label counts up, so a second click during the
  // count adds to the full target: 1250, 1370, 1490.
  coins_ = target;
  engine::UiLabel* label = parts_.coins;
  engine::Tween::Value(&label->Owner(), static_cast<float>(from), static_cast<float>(target), 0.6f,
                       [label](float v) { label->SetText(Grouped(static_cast<int>(v + 0.5f))); });
}

void GalleryController::ToggleListFade() {
  listFaded_ = !listFaded_;
  engine::AlphaGroup* group = parts_.listGroup;
  FadeAlpha(group, listFaded_ ? 0.2f : 1.f, FadeSeconds);
  // The caption names what the next click will do, not the present state.
  parts_.fadeCaption->SetText(listFaded_ ? "淡入 Show" : "淡出 Fade");
}

void GalleryController::ScrollList() {
  engine::UiScrollView* list = parts_.list;
  // Goes to whichever end is farther away: from 0.7 to 0, from 0.3 to 1.
  const float to = list->VerticalPosition() > 0.5f ? 0.f : 1.f;
  engine::Tween::Float(
      &list->Owner(), [list] { return list->VerticalPosition(); },
      [list](float v) { list->SetVerticalPosition(v); }, to, 0.8f)
      .SetEasing(engine::Easing::InOutCubic);
}

void GalleryController::StartLoadingLoop() {
  engine::UiRect* fill = parts_.loadingFill;
  engine::UiLabel* caption = parts_.loadingCaption;
  engine::Tween::Value(&fill->Owner(), 0.f, 1.f, LoadingSeconds,
                       [fill, caption](float v) {
                         // Maps 0..1 onto 0.08..1 of the bar's width, while the caption shows the
                         // plain value: at v = 0.5 the bar's anchor is at 0.54 and the text says
                         // 50%.
                         fill->anchorMax.x = MinLoadingFill + (1 - MinLoadingFill) * v;
                         caption->SetText("加载中 Loading… " + Percent(v));
                       })
      .SetEasing(engine::Easing::InOutQuad)
      .SetLoops(engine::Tween::Forever);
}

}  // namespace gallery
