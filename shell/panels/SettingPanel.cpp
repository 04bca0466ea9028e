/*
 * Drives the settings dialog from two sources: the host's channel answer, which decides what may
 * appear, and the stored switches, which decide which button of each on/off pair is visible. Init
 * requests the channel and wires the buttons, and each ShowPanel redraws the pairs from storage.
 * The oppo_ flag joins the two, keeping the music and sound pairs out of that redraw.
 */
#include "shell/panels/SettingPanel.h"

#include "foundation/GhostSetting.h"
#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"
#include "host/audio/BKMusic.h"
#include "host/audio/SoundLevels.h"
#include "shell/UIManager.h"
#include "shell/ads/AdShow.h"
#include "shell/dialogs/ExitPanel.h"
#include "shell/dialogs/LogoutPanel.h"

namespace {

void Show(const engine::Ref<engine::UiButton>& button, bool show) {
  if (button) button->Owner().SetActive(show);
}

bool IsOppo(Channel channel) {
  return channel == Channel::oppo || channel == Channel::oppo_rpk || channel == Channel::oppo_o_rpk;
}

}  // namespace

void SettingPanel::Init() {
  engine::Ref<SettingPanel> self(this);
  ClientIdeSystem::Control(ClientIde::ChannelInfo, [self](const ChannelObj& channel) {
    if (self) self->ApplyChannel(channel);
  });
  OnClick(closeBtn, [] { UIManager::Instance().HidePanel<SettingPanel>(); });
  OnClick(exitBtn, [] {
    if (ExitPanel* exit = UIManager::Instance().GetPanel<ExitPanel>()) exit->ShowPanel();
  });
  OnClick(logoutBtn, [] { UIManager::Instance().ShowPanel<LogoutPanel>(); });
  OnClick(ghostOnBtn, [this] {
    GhostSetting::SetEnabled(false);
    // Redrawn from the stored choice rather than swapped by hand, so the pair follows what
    // GhostSetting holds.
    ShowStoredSwitches();
  });
  OnClick(ghostOffBtn, [this] {
    GhostSetting::SetEnabled(true);
    ShowStoredSwitches();
  });
  // The open button is visible while music is off; pressing it swaps the pair and starts the
  // sounds.
  OnClick(musicOpenBtn, [this] {
    Show(musicCloseBtn, true);
    Show(musicOpenBtn, false);
    if (BKMusic* music = BKMusic::Instance()) music->OpenSounds();
  });
  OnClick(musicCloseBtn, [this] {
    Show(musicCloseBtn, false);
    Show(musicOpenBtn, true);
    if (BKMusic* music = BKMusic::Instance()) music->StopSounds();
  });
}

void SettingPanel::ApplyChannel(const ChannelObj& channel) {
  Show(logoutBtn, channel.showLogout());
  if (email) {
    email->Owner().SetActive(channel.showMail());
    email->SetText(AdShow::AdFanYi("客服邮箱:", "Email:") + channel.mail());
  }
  oppo_ = IsOppo(channel.initChannel());
  // Hidden here as well as skipped in ShowStoredSwitches, because the channel answer may arrive
  // after the dialog has drawn its pairs.
  if (oppo_)
    for (auto* button : {&musicOpenBtn, &musicCloseBtn, &soundOpenBtn, &soundCloseBtn})
      Show(*button, false);
}

void SettingPanel::ShowStoredSwitches() {
  Show(ghostOnBtn, GhostSetting::Enabled());
  Show(ghostOffBtn, !GhostSetting::Enabled());
  // Going on would show one button of each pair again and undo the hiding done by ApplyChannel.
  if (oppo_) return;
  // The stored switches as the sound players read them (a hostile value clamped).
  const bool musicOff = SoundLevels::Read(SoundLevels::MusicSwitchKey) == 0;
  // A stored 0 means off and shows the open button; any other value shows the close button.
  Show(musicOpenBtn, musicOff);
  Show(musicCloseBtn, !musicOff);
  const bool soundOff = SoundLevels::Read(SoundLevels::SoundSwitchKey) == 0;
  Show(soundOpenBtn, soundOff);
  Show(soundCloseBtn, !soundOff);
}

void SettingPanel::ShowPanel() {
  BasePanel::ShowPanel();
  ShowStoredSwitches();
  ClientIdeSystem::Control(ClientIde::Native, NativeAdCode, true);
}

void SettingPanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
  // The dialog lies over the home screen, so closing it returns the ad placement to home.
  AdShow::AdHome();
}
