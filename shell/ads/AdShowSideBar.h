#pragma once
// Marks a button of the host's side card: every AdShowSideBar is shown exactly when the channel
// configuration's `showSideCard` is on.
#include "shell/ads/ChannelSwitch.h"

class AdShowSideBar : public ChannelSwitch<AdShowSideBar> {
 public:
  const char* TypeName() const override { return "AdShowSideBar"; }

 protected:
  bool Shows(const ChannelObj& channel) const override { return channel.showSideCard(); }
};
