/*
 * Two routines share `time`: TimeDown counts it down and finally hides the panel, while Rain keeps
 * creating buttons until it reaches 0. InitBtn places a button and sets DownLine, which Rain reads
 * at once for the fall. A button leaves through DieBtn when tapped or landed, or through ClearBtn
 * with all the others.
 */
#include "rewards/luckybag/RainAnime.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiButton.h"
#include "foundation/Resource.h"
#include "rewards/luckybag/FDYPanel.h"
#include "shell/UIManager.h"

using engine::TransformTweens;

void RainAnime::OnStart() {
  StartRoutine(DownType ? BtnRain() : BtnDownRain());
  StartRoutine(TimeDown());
}

engine::GameObject* RainAnime::InitBtn() {
  auto prefab = Resource::LoadPrefab(ButtonPath);
  const auto& spawns = DownType ? italicPostions : downPostions;
  if (!prefab || spawns.empty()) return nullptr;
  engine::GameObject* button = prefab->Instantiate(&OwnerTransform());
  if (!button) return nullptr;
  const float s = engine::Random::Range(0.8f, 1.2f);
  button->GetTransform().SetLocalScale({s, s, 0});
  // Wraps around the spawn points: with five of them, index 5 starts again at 0. An empty entry in
  // the list places the button at the origin.
  if (index >= static_cast<int>(spawns.size()) || index < 0) index = 0;
  const engine::Vec3 at = spawns[index] ? spawns[index]->LocalPosition() : engine::Vec3{0};
  button->GetTransform().SetLocalPosition(at);
  engine::Ref<RainAnime> self(this);
  engine::Ref<engine::GameObject> me(button);
  if (auto* tap = button->GetComponentInChildren<engine::UiButton>(true))
    tap->AddClickListener([self, me] {
      if (auto* rain = dynamic_cast<FDYPanel*>(UIManager::Instance().Find(FDYPanel::PanelName)))
        rain->OnBtnClick();
      // OnBtnClick may have reached the goal and cleared every button, this one included, so both
      // references are checked again before DieBtn.
      if (self && me) self->DieBtn(me.Get());
    });
  // With DidLine 1400, a button at (300, 900) gets the target (-1100, -500); the straight fall
  // uses only the y.
  DownLine = {at.x - DidLine, at.y - DidLine, 0};
  buttons.push_back(button);
  return button;
}

void RainAnime::DieBtn(engine::GameObject* obj) {
  std::erase_if(buttons,
                [obj](const engine::Ref<engine::GameObject>& b) { return b.Get() == obj; });
  if (obj) engine::GameObject::Destroy(obj);
}

void RainAnime::ClearBtn() {
  for (const auto& button : buttons)
    if (button) engine::GameObject::Destroy(button.Get());
  buttons.clear();
}

engine::Routine RainAnime::Rain(bool diagonal) {
  while (time > 0) {
    if (engine::GameObject* button = InitBtn()) {
      // This is the fall's duration in seconds, so a larger value means a slower bag.
      const float fall = engine::Random::Range(minDownSpeed, maxDownSpeed);
      engine::Transform* t = &button->GetTransform();
      engine::Tween drop =
          diagonal ? TransformTweens::MoveLocalTo(t, DownLine, fall)
                   : TransformTweens::MoveLocalAxisTo(t, engine::TweenAxis::Y, DownLine.y, fall);
      engine::Ref<RainAnime> self(this);
      engine::Ref<engine::GameObject> me(button);
      drop.SetEasing(engine::Easing::Linear).SetUnscaled().OnCompleted([self, me] {
        if (self && me) self->DieBtn(me.Get());
      });
    }
    // Moves on even when no button could be made, so the next turn tries the next spawn point.
    ++index;
    co_await engine::WaitRealSeconds{createSpeed};
  }
}

engine::Routine RainAnime::BtnRain() {
  return Rain(true);
}

engine::Routine RainAnime::BtnDownRain() {
  return Rain(false);
}

engine::Routine RainAnime::TimeDown() {
  while (time > 0) {
    // Lowered before it is shown: from 20 the text starts at 19, and 0 stays for a second before
    // the panel closes. No new bags appear in that second, but those still falling can be tapped.
    --time;
    if (timeText) timeText->SetText(std::to_string(time));
    co_await engine::WaitRealSeconds{1};
  }
  UIManager::Instance().HidePanel<FDYPanel>();
  ClearBtn();
}
