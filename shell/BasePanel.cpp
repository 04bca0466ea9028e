/*
 * Gives panels their opening and closing animations, button effects and sounds. OnWake finds or
 * adds the alpha groups that the fades drive, so it must run before a fade starts; OnStart calls
 * the panel's Init and then pops its buttons up. Opening and closing both stop the tweens kept in
 * fades_ before starting their own. Closing ends in a completion callback that deactivates the
 * panel and then runs the caller's callback.
 */
#include "shell/BasePanel.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/AlphaFade.h"
#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"
#include "host/audio/BKMusic.h"
#include "shell/ButtonAnime.h"
#include "shell/SafeInset.h"

using engine::AlphaGroup;
using engine::Easing;
using engine::Sequence;
using engine::TransformTweens;
using engine::Tween;
using engine::Vec3;

namespace {

AlphaGroup* GroupOn(engine::GameObject& object) {
  if (auto* group = object.GetComponent<AlphaGroup>()) return group;
  return object.AddComponent<AlphaGroup>();
}

}  // namespace

void BasePanel::OnWake() {
  panelCanvasGroup = GroupOn(Owner());
  // The fades work on the panel and on its first child; a panel without children uses its own
  // group for both.
  if (OwnerTransform().ChildCount() > 0)
    canvasGroup = GroupOn(OwnerTransform().Child(0)->Owner());
  else
    canvasGroup = panelCanvasGroup.Get();
  engine::Ref<BasePanel> self(this);
  ClientIdeSystem::Control(ClientIde::ChannelInfo, [self](const ChannelObj& channel) {
    if (!self || !self->formTransForm) return;
    SafeInset::Apply(*self->formTransForm, self->IsPortrait, channel.safeSize(), self->hight,
                     self->width);
  });
}

void BasePanel::OnStart() {
  Init();
  ButtonsAnime();
}

void BasePanel::ShowPanel() {
  PanelFadeIn();
}

void BasePanel::HidePanel(std::function<void()> cellBack) {
  PanelFadeOut();
  // Kept until the fade-out ends; a second HidePanel before that replaces it.
  hideCellBack = std::move(cellBack);
}

void BasePanel::StopFades() {
  for (Tween& tween : fades_) tween.Kill();
  fades_.clear();
}

void BasePanel::PanelFadeIn() {
  StopFades();
  hiding_ = false;
  Owner().SetActive(true);
  canvasGroup->alpha = 0;
  panelCanvasGroup->alpha = 0;
  fades_.push_back(FadeAlpha(canvasGroup.Get(), 1, FadeInSeconds).SetUnscaled());
  fades_.push_back(FadeAlpha(panelCanvasGroup.Get(), 1, FadeInSeconds).SetUnscaled());
  if (!formTransForm) return;
  engine::Transform* form = &formTransForm->OwnerTransform();
  // PanelFadeOut leaves the form slid to SlideOutY and shrunk to 0, so the position is reset here
  // and the pop restores the scale.
  form->SetLocalPosition(Vec3(0));
  Sequence pop = Sequence::Create(&form->Owner());
  for (int i = 0; i < 3; ++i)
    pop.Append(TransformTweens::ScaleTo(form, PopScales[i], PopSeconds[i]));
  pop.SetUnscaled();
  fades_.push_back(pop);
}

void BasePanel::PanelFadeOut() {
  StopFades();
  hiding_ = true;
  // A hide that cuts a fade-in short starts from full alpha here, not from the value reached.
  canvasGroup->alpha = 1;
  if (formTransForm) {
    engine::Transform* form = &formTransForm->OwnerTransform();
    form->SetLocalPosition(Vec3(0));
    fades_.push_back(
        TransformTweens::MoveLocalAxisTo(form, engine::TweenAxis::Y, SlideOutY, SlideOutSeconds)
            .SetEasing(Easing::OutQuint)
            .SetUnscaled());
    form->SetLocalScale(Vec3(1));
    fades_.push_back(TransformTweens::ScaleTo(form, 0.f, ShrinkSeconds).SetUnscaled());
  }
  engine::Ref<BasePanel> self(this);
  Sequence fade = Sequence::Create(&Owner());
  fade.Append(FadeAlpha(canvasGroup.Get(), 0, FadeOutSeconds))
      .Join(FadeAlpha(panelCanvasGroup.Get(), 0, FadeOutSeconds).OnCompleted([self] {
        if (!self) return;
        self->Owner().SetActive(false);
        if (self->hideCellBack) {
          // The callback is taken out of the member before it runs, so a HidePanel called from
          // inside it can store a new one that is not cleared.
          auto callback = std::move(self->hideCellBack);
          self->hideCellBack = nullptr;
          callback();
        }
      }));
  fades_.push_back(fade);
}

void BasePanel::ButtonsAnime() {
  if (buttons.empty() || !OpenButtnAnime) return;
  for (auto& entry : buttons)
    if (entry) entry->GetTransform().SetLocalScale(Vec3(0));
  for (auto& entry : buttons) {
    if (!entry) continue;
    engine::Ref<engine::GameObject> button = entry;
    TransformTweens::ScaleTo(&entry->GetTransform(), 1.f, fadeTime)
        .SetEasing(Easing::OutBounce)
        .OnCompleted([button] {
          // ButtonAnime is added once the button has reached full size, and not a second time if
          // it is there already.
          if (button && !button->GetComponent<ButtonAnime>()) button->AddComponent<ButtonAnime>();
        });
  }
}

void BasePanel::PlaySound(const char* sound) {
  if (BKMusic* music = BKMusic::Instance()) music->PlaySound(sound);
}

void BasePanel::PlayButtonSound() {
  PlaySound("Sounds/Button");
}

void BasePanel::OnClick(engine::Ref<engine::UiButton> button, std::function<void()> action) {
  if (!button) return;
  // Each call adds one more listener, so a button should be wired once; the sound plays after the
  // action.
  button->AddClickListener([action = std::move(action)] {
    action();
    PlayButtonSound();
  });
}
