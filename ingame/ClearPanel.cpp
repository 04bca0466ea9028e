/*
 * Fills the texts, opens the panel, then arms two ways home, by button and by key, which end in
 * the same fade. The fail count is read at the moment of showing and is not updated while the
 * panel stays open.
 */
#include "ingame/ClearPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/rx/Streams.h"
#include "foundation/AlphaFade.h"
#include "foundation/SceneTransitionManager.h"
#include "ingame/InGameSound.h"
#include "ingame/TemplateText.h"
#include "persistence/SaveDataManager.h"
#include "shell/ads/AdShow.h"
#include "shell/scenes/ShellScenes.h"

void ClearPanel::Show() {
  if (_clearText) _clearText->SetText(TemplateText::Get("clear"));
  const int fails = SaveDataManager::I() ? SaveDataManager::I()->GetFailCount() : 0;
  if (_sorryCountText)
    _sorryCountText->SetText(
        TemplateText::Format(TemplateText::Get("sorry_count"), std::to_string(fails)));
  Owner().SetActive(true);
  // The group is looked up on the owner itself; without one the panel appears with no fade.
  if (auto* group = Owner().GetComponent<engine::AlphaGroup>()) FadeAlpha(group, 1.f, FadeSeconds);
  if (_homeButton)
    _homeButton->AddClickListener([] {
      AdShow::AdHome();
      GoHome();
    });
  InGameSound::Play();
  engine::Streams::EveryUpdate(&Owner())
      .Where([](engine::Unit) {
        return engine::Input::GetButtonDown("joystick button 16") ||
               engine::Input::GetKeyDown("Space");
      })
      .Subscribe([] { GoHome(); })
      .AddTo(&Owner());
}

void ClearPanel::GoHome() {
  SceneTransitionManager::FadeTo(ShellScenes::Home);
}
