/*
 * Arms the ways to close, picks and starts the film, and activates the panel last.
 */
#include "ingame/TutorialPanel.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/rx/Streams.h"
#include "ingame/TemplateText.h"
#include "masterdata/LanguageManager.h"

void TutorialPanel::Show(std::function<void()> onClose) {
  // The button and both key checks share this closure, which holds its own copy of onClose. The
  // panel is already inactive when the callback runs.
  auto close = [this, onClose] {
    Hide();
    if (onClose) onClose();
  };
  if (_closeButton) _closeButton->AddClickListener(close);
  engine::Streams::EveryUpdate(&Owner())
      .Where([](engine::Unit) { return engine::Input::GetButtonDown("Submit"); })
      .Subscribe(close)
      .AddTo(&Owner());
  engine::Streams::EveryUpdate(&Owner())
      .Where([](engine::Unit) { return engine::Input::GetKeyDown("Space"); })
      .Subscribe(close)
      .AddTo(&Owner());
  if (_videoPlayer) {
    LanguageManager* language = LanguageManager::I();
    // Only "jp" selects the Japanese clip; another language or no manager gets the English one.
    const bool japanese = language && language->CurrentLanguage() == "jp";
    _videoPlayer->clip = japanese ? _videoJPClip : _videoENClip;
    _videoPlayer->Play();
  }
  if (_title) _title->SetText(TemplateText::Get("tutorial"));
  Owner().SetActive(true);
}

void TutorialPanel::Hide() {
  Owner().SetActive(false);
}
