#include "shell/dialogs/JPPDetails.h"

#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"

void JPPDetails::show() {
  engine::Ref<JPPDetails> self(this);
  ClientIdeSystem::Control(ClientIde::YsclVal, [self](const std::string& text) {
    if (!self) return;
    if (text != KeepText && self->contetText) self->contetText->SetText(text);
    if (self->View) self->View->SetActive(true);
    if (self->scrollView) self->scrollView->SetVerticalPosition(1);
  });
}

void JPPDetails::hide() {
  if (View) View->SetActive(false);
}
