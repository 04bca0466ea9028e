/*
 * Passes the reward screens' requests on to the host, the alert and the home screen. Both video
 * calls send the same command and differ only in the third argument to Control.
 */
#include "rewards/RewardHost.h"

#include "host/ClientIdeSystem.h"
#include "shell/UIManager.h"
#include "shell/ads/AdShow.h"
#include "shell/panels/MainPanel.h"

namespace {
constexpr const char* VideoCommand = "ADShowVideo";
}

void RewardHost::Video(const std::string& tag, Result result) {
  ClientIdeSystem::Control(VideoCommand, tag, true, std::move(result));
}

void RewardHost::EventVideo(const std::string& tag, Result result) {
  ClientIdeSystem::Control(VideoCommand, tag, false, std::move(result));
}

void RewardHost::Alert(const std::string& ch, const std::string& en) {
  AdShow::AdAlert(ch, en);
}

void RewardHost::RefreshMain(bool coins, bool brawns) {
  // A missing panel, or one of another type, gives null here and nothing is refreshed.
  auto* main = dynamic_cast<MainPanel*>(UIManager::Instance().Find(MainPanel::PanelName));
  if (!main) return;
  if (coins) main->ChangeCoins();
  if (brawns) main->ChangeBrawn();
}
