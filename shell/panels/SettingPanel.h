#pragma once
// The shell's settings dialog, opened from the main panel: music on/off (the pair of buttons
// shows the stored state each time the dialog is shown; switching turns music and sound on or
// off together through the shell's sound player), the ghost of the best run on/off
// (GhostSetting, shown from the stored choice), the contact e-mail, and the quit and log-out
// entries. What is shown follows the host's channel configuration: log-out when showLogout,
// the e-mail line when showMail, no music or sound buttons on the oppo channels ("oppo",
// "oppo_rpk", "oppo_o_rpk"). A dialog without the sound pair (the asset's choice: the music
// switch turns both on and off) leaves those fields empty.
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "host/ChannelObj.h"
#include "shell/BasePanel.h"

class SettingPanel : public BasePanel {
 public:
  static constexpr const char* PanelName = "SettingPanel";
  static constexpr const char* NativeAdCode = "101";

  engine::Ref<engine::UiButton> closeBtn;
  engine::Ref<engine::UiButton> musicOpenBtn, musicCloseBtn;
  engine::Ref<engine::UiButton> soundOpenBtn, soundCloseBtn;
  engine::Ref<engine::UiButton> exitBtn, logoutBtn;
  // The ghost of the best run (GhostSetting): "on" shows while it is on and turns it off.
  engine::Ref<engine::UiButton> ghostOnBtn, ghostOffBtn;
  engine::Ref<engine::UiLabel> email;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  // The channel's part: log-out, e-mail, and the music buttons on oppo channels.
  void ApplyChannel(const ChannelObj& channel);
  const char* Name() const override { return PanelName; }

 private:
  // Shows the open or close button of each pair from the stored values.
  void ShowStoredSwitches();
  bool oppo_ = false;  // the music and sound buttons stay hidden
};
