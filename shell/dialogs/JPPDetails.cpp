/*
 * Opens the policy page from the host's answer, so show() displays nothing until that arrives.
 */
#include "shell/dialogs/JPPDetails.h"

#include "engine/core/GameObject.h"
#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"

void JPPDetails::show() {
  engine::Ref<JPPDetails> self(this);
  ClientIdeSystem::Control(ClientIde::YsclVal, [self](const std::string& text) {
    if (!self) return;
    if (text != KeepText && self->contetText) {
      // Set before the box is resized, because the preferred height is measured from the new text.
      self->contetText->SetText(text);
      // The scrolled content is as tall as the text.
      if (auto* box = self->contetText->Owner().GetComponent<engine::UiRect>())
        box->sizeDelta.y = self->contetText->PreferredSize().y;
    }
    if (self->View) self->View->SetActive(true);
    // 1 is the top, so an earlier scroll position is dropped.
    if (self->scrollView) self->scrollView->SetVerticalPosition(1);
  });
}

void JPPDetails::hide() {
  if (View) View->SetActive(false);
}
