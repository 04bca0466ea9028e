#include "shell/dialogs/ExitPanel.h"

#include <memory>

#include "host/ClientIdeMessage.h"
#include "shell/UIManager.h"
#include "shell/ads/AdShow.h"

void ExitPanel::Init() {
  OnClick(noBtn, [] { UIManager::Instance().HidePanel<ExitPanel>(); });
  OnClick(yesBtn, [this] { ExitGame(); });
}

namespace {

// Runs `show` once the time-out has passed without the host's answer.
engine::Routine ShowWithoutAnswer(std::shared_ptr<bool> answered, std::function<void()> show) {
  co_await engine::WaitRealSeconds{ExitPanel::AnswerTimeoutSeconds};
  if (!*answered) show();
}

}  // namespace

void ExitPanel::ShowPanel() {
  engine::Ref<ExitPanel> self(this);
  auto answered = std::make_shared<bool>(false);
  auto show = [self] {
    if (!self) return;
    AdShow::AdCom();
    self->PanelFadeIn();
  };
  AdShow::AdQuitFrom(
      [answered, show] {
        if (*answered) return;
        *answered = true;
        show();
      },
      [self, answered] {
        if (*answered) return;
        *answered = true;
        if (self) self->ExitGame();
      });
  // The panel itself is inactive while it waits, so the persistent receiver keeps the time.
  if (ClientIdeMessage* receiver = ClientIdeMessage::Instance())
    receiver->StartRoutine(ShowWithoutAnswer(answered, show));
  else
    show();
}

void ExitPanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
}

void ExitPanel::ExitGame() {
  UIManager::Instance().HidePanel<ExitPanel>();
  AdShow::AdQuit();
}
