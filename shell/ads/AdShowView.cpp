/*
 * Asks for the channel configuration once on start and sets the visibility of the optional parts
 * from the answer.
 */
#include "shell/ads/AdShowView.h"

#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"
#include "shell/ads/AdShow.h"

namespace {

// An unset reference is skipped, so a screen may carry only some of the buttons.
void Show(const engine::Ref<engine::GameObject>& object, bool show) {
  if (object) object->SetActive(show);
}

}  // namespace

void AdShowView::OnStart() {
  engine::Ref<AdShowView> self(this);
  ClientIdeSystem::Control(ClientIde::ChannelInfo, [self](const ChannelObj& channel) {
    // The screen may be gone when the answer comes.
    if (!self) return;
    Show(self->policyButton, channel.ysclBtn());
    Show(self->moreButton, channel.moreGames());
    Show(self->resButton, channel.showLogout());
    if (self->emailText) {
      self->emailText->Owner().SetActive(channel.showMail());
      self->emailText->SetText(AdShow::AdFanYi("客服邮箱:", "Email:") + channel.mail());
    }
  });
}

void AdShowView::OnClickPolicyButton() {
  AdShow::AdYscl();
}

void AdShowView::OnClickMoreButton() {
  AdShow::AdMore();
}
