/*
 * Moves the texts and the entrance list into their members, so temporaries are never copied; with
 * no setters, a change means assigning a whole new record.
 */
#include "host/ChannelObj.h"

#include <utility>

// Seven bools stand side by side and the compiler accepts them in any order, so check a call
// against this list.
ChannelObj::ChannelObj(Channel initChannel, Platform platform, std::string mail, bool moreGames,
                       bool ysclBtn, bool showMail, bool showAdIcon, bool showLogout, bool showExit,
                       bool showSideCard, int safeSize, std::vector<bool> entranceArr,
                       std::string SCIauthor, std::string SCInumber, int AGE)
    : initChannel_(initChannel),
      platform_(platform),
      mail_(std::move(mail)),
      moreGames_(moreGames),
      ysclBtn_(ysclBtn),
      showMail_(showMail),
      showAdIcon_(showAdIcon),
      showLogout_(showLogout),
      showExit_(showExit),
      showSideCard_(showSideCard),
      safeSize_(safeSize),
      entranceArr_(std::move(entranceArr)),
      SCIauthor_(std::move(SCIauthor)),
      SCInumber_(std::move(SCInumber)),
      AGE_(AGE) {}
