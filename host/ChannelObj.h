#pragma once
// The store channel's configuration as the native host reported it: one read-only record,
// built by the receiver for every channel answer it serves.
#include <string>
#include <vector>

#include "host/Channel.h"
#include "host/Platform.h"

class ChannelObj {
 public:
  // The configuration of an answer without any key: Null channel and platform, every flag
  // off, empty texts and list, zero numbers.
  ChannelObj() = default;
  ChannelObj(Channel initChannel, Platform platform, std::string mail, bool moreGames, bool ysclBtn,
             bool showMail, bool showAdIcon, bool showLogout, bool showExit, bool showSideCard,
             int safeSize, std::vector<bool> entranceArr, std::string SCIauthor,
             std::string SCInumber, int AGE);

  Channel initChannel() const { return initChannel_; }
  Platform platform() const { return platform_; }
  const std::string& mail() const { return mail_; }
  bool moreGames() const { return moreGames_; }
  bool ysclBtn() const { return ysclBtn_; }
  bool showMail() const { return showMail_; }
  bool showAdIcon() const { return showAdIcon_; }
  bool showLogout() const { return showLogout_; }
  bool showExit() const { return showExit_; }
  bool showSideCard() const { return showSideCard_; }
  int safeSize() const { return safeSize_; }
  const std::vector<bool>& entranceArr() const { return entranceArr_; }
  const std::string& SCIauthor() const { return SCIauthor_; }
  const std::string& SCInumber() const { return SCInumber_; }
  int AGE() const { return AGE_; }

  bool operator==(const ChannelObj&) const = default;

 private:
  Channel initChannel_ = Channel::Null;
  Platform platform_ = Platform::Null;
  std::string mail_;
  bool moreGames_ = false;
  bool ysclBtn_ = false;
  bool showMail_ = false;
  bool showAdIcon_ = false;
  bool showLogout_ = false;
  bool showExit_ = false;
  bool showSideCard_ = false;
  int safeSize_ = 0;
  std::vector<bool> entranceArr_;
  std::string SCIauthor_;
  std::string SCInumber_;
  int AGE_ = 0;
};
