/*
 * Resets, paints and runs the loading bar for the panel that holds it. Reset hides the slider and
 * BarRoutine shows it again after the real-time wait, so Reset comes before Run. The steps of the
 * sequence follow one another, and its completion calls done.
 */
#include "shell/panels/LoadingBar.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "foundation/AlphaFade.h"
#include "shell/panels/PanelPicture.h"

using engine::Color;
using engine::Easing;
using engine::Ref;
using engine::Tween;

namespace {

Tween FillTo(engine::UiSlider* slider, float to, float seconds) {
  Ref<engine::UiSlider> ref(slider);
  return Tween::Float(
      slider, [ref] { return ref ? ref->Value() : 0.f; },
      [ref](float v) {
        if (ref) ref->SetValueWithoutNotify(v);
      },
      to, seconds);
}

// Takes the bar by value, so the routine keeps its own copy of the references across the wait and
// tests them afterwards.
engine::Routine BarRoutine(LoadingBar bar, std::function<void()> done) {
  co_await engine::WaitRealSeconds{LoadingBar::StartDelaySeconds};
  if (!bar.slider) co_return;
  bar.slider->Owner().SetActive(true);
  if (bar.loadText)
    FadeColorAlpha(bar.loadText.Get(), 1, LoadingBar::FadeSeconds).SetEasing(Easing::OutCirc);
  engine::Sequence fill = engine::Sequence::Create(&bar.slider->Owner());
  // The fill's fade is appended first, so the slider moves only after it: 0.2 + 1 + 1 + 1 = 3.2 s
  // by default, or 2.2 s without a fill image.
  if (bar.fillImg)
    fill.Append(
        FadeColorAlpha(bar.fillImg.Get(), 1, LoadingBar::FadeSeconds).SetEasing(Easing::OutCirc));
  fill.Append(FillTo(bar.slider.Get(), LoadingBar::FirstStop, bar.loadSpeed))
      .Append(FillTo(bar.slider.Get(), 1.0f, bar.loadSpeed));
  fill.OnCompleted(std::move(done));
}

}  // namespace

void LoadingBar::Reset() {
  if (slider) {
    slider->SetValueWithoutNotify(0);
    slider->Owner().SetActive(false);
  }
  if (bgImg) bgImg->color = Color(0, 0, 0, 1);
  if (fillImg) fillImg->color = Color(1, 1, 1, 0);
  if (loadText) loadText->color = Color(1, 1, 1, 0);
}

void LoadingBar::ShowPicture(const HostPictureRef& picture) {
  if (!bgImg) return;
  auto sprite = PanelPicture::Sprite(picture);
  bgImg->sprite = sprite;
  bgImg->color = sprite ? Color(1, 1, 1, 1) : Color(0, 0, 0, 1);
}

void LoadingBar::Run(engine::Behaviour& owner, std::function<void()> done) {
  owner.StartRoutine(BarRoutine(*this, std::move(done)));
}
