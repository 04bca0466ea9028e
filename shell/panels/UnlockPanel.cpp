/*
 * Trades a watched video for an unlock. Show opens the card and hands it the offer, the watch
 * button sends that offer to the host, and the answer either grants it and closes the card or
 * raises the failure alert.
 */
#include "shell/panels/UnlockPanel.h"

#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"
#include "shell/UIManager.h"
#include "shell/ads/AdShow.h"

UnlockPanel* UnlockPanel::Show(Offer offer) {
  UnlockPanel* panel = UIManager::Instance().ShowPanel<UnlockPanel>();
  if (panel) panel->SetOffer(std::move(offer));
  return panel;
}

void UnlockPanel::SetOffer(Offer offer) {
  offer_ = std::move(offer);
  // The English text decides for both languages: an offer with only titleZh leaves the label
  // unchanged.
  if (title && !offer_.titleEn.empty())
    title->SetText(AdShow::AdFanYi(offer_.titleZh, offer_.titleEn));
  if (body && !offer_.bodyEn.empty()) body->SetText(AdShow::AdFanYi(offer_.bodyZh, offer_.bodyEn));
}

void UnlockPanel::Init() {
  OnClick(closeBtn, [] { UIManager::Instance().HidePanel<UnlockPanel>(); });
  if (unLockBtn)
    unLockBtn->AddClickListener([this] {
      PlayButtonSound();
      UnLockLevel();
    });
}

void UnlockPanel::UnLockLevel() {
  // The callback captures a copy of the offer and not the panel, so a later SetOffer cannot change
  // what this video grants.
  ClientIdeSystem::Control(ClientIde::Video, offer_.rewardTag, true,
                           [offer = offer_](bool watched) {
                             if (!watched) {
                               AdShow::AdAlert(offer.failZh, offer.failEn);
                               return;
                             }
                             // An offer without an action still closes the card and shows the
                             // success alert.
                             if (offer.onSuccess) offer.onSuccess();
                             UIManager::Instance().HidePanel<UnlockPanel>();
                             AdShow::AdAlert(offer.successZh, offer.successEn);
                           });
}

void UnlockPanel::ShowPanel() {
  BasePanel::ShowPanel();
  AdShow::AdCom();
}

void UnlockPanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
  AdShow::AdHome();
}
