#pragma once
// Marks a button of the host's icon ad: every AdShowIcon is shown exactly when the channel
// configuration's `showAdIcon` is on.
#include "shell/ads/ChannelSwitch.h"

class AdShowIcon : public ChannelSwitch<AdShowIcon> {
 public:
  const char* TypeName() const override { return "AdShowIcon"; }

 protected:
  bool Shows(const ChannelObj& channel) const override { return channel.showAdIcon(); }
};
