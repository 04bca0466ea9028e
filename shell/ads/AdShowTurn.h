#pragma once
// Marks the lottery wheel's entry: every AdShowTurn is hidden on the oppo family of channels
// and shown on every other.
#include "host/Channel.h"
#include "shell/ads/ChannelSwitch.h"

class AdShowTurn : public ChannelSwitch<AdShowTurn> {
 public:
  const char* TypeName() const override { return "AdShowTurn"; }

 protected:
  bool Shows(const ChannelObj& channel) const override {
    return !IsOppoFamily(channel.initChannel());
  }
};
