/*
 * Applies SafeInset when the host's channel configuration arrives, and does nothing if the script
 * or its box is gone by then.
 */
#include "shell/ads/AdaptScreen.h"

#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"
#include "shell/SafeInset.h"

void AdaptScreen::OnStart() {
  engine::Ref<AdaptScreen> self(this);
  ClientIdeSystem::Control(ClientIde::ChannelInfo, [self](const ChannelObj& channel) {
    if (!self || !self->formTransForm) return;
    SafeInset::Apply(*self->formTransForm, self->IsPortrait, channel.safeSize(), self->hight,
                     self->width);
  });
}
