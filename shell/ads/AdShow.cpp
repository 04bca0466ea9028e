/*
 * Turns ad moments and host actions into ClientIdeSystem::Control commands. Placement codes go
 * through Native or TestNative, other actions carry an empty or translated string, and the two
 * ChannelInfo queries pass a callback that acts on the host's configuration. No state is kept
 * between calls.
 */
#include "shell/ads/AdShow.h"

#include <ctime>

#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"
#include "masterdata/NewLanguageManager.h"

namespace {

void Native(const char* code) {
  ClientIdeSystem::Control(ClientIde::Native, std::string(code));
}

// The extra true selects the "TestADShowNative" form of the command.
void TestNative(const char* code) {
  ClientIdeSystem::Control(ClientIde::Native, std::string(code), true);
}

// Days since 1970-01-01 of the local calendar date of `seconds`.
std::int64_t LocalDay(std::int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  // The local date decides the day, so two moments either side of local midnight fall on different
  // days.
  localtime_r(&t, &local);
  // Days from civil (Howard Hinnant's algorithm), proleptic Gregorian.
  const int y = local.tm_year + 1900 - (local.tm_mon < 2);
  // January and February already count to the year before, which puts the leap day last. Integer
  // division truncates towards zero, hence the 399 taken off negative years.
  const int era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned m = static_cast<unsigned>(local.tm_mon + 1);
  // Days since 1 March: for 1 January m is 1, the shifted month 10, and (153 * 10 + 2) / 5 + 1 - 1
  // = 306.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + local.tm_mday - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 1970-01-01 gives era 4, yoe 369 and doe 135080, so 584388 + 135080 - 719468 = 0.
  return static_cast<std::int64_t>(era) * 146097 + doe - 719468;
}

}  // namespace

void AdShow::AdCom() {
  Native(ComCode);
}
void AdShow::AdLoad() {
  Native(LoadCode);
}
void AdShow::AdLoadEnd() {
  Native(LoadEndCode);
}
void AdShow::AdLevelChoose() {
  Native(LevelChooseCode);
}
void AdShow::AdHome() {
  Native(HomeCode);
}
void AdShow::AdInGame() {
  Native(InGameCode);
}
void AdShow::AdWin() {
  TestNative(WinCode);
}
void AdShow::AdLost() {
  TestNative(LostCode);
}

void AdShow::AdPause() {
  AdCom();
  ClientIdeSystem::Control(ClientIde::Interstitial, std::string(), true);
}

void AdShow::AdQuit() {
  ClientIdeSystem::Control(ClientIde::Quit, std::string());
}

// Both callbacks move into the handler, which may outlive this call. One answer runs at most one
// of them, and an empty one is skipped.
void AdShow::AdQuitFrom(std::function<void()> action, std::function<void()> exitAction) {
  ClientIdeSystem::Control(
      ClientIde::ChannelInfo,
      [action = std::move(action), exitAction = std::move(exitAction)](const ChannelObj& channel) {
        if (channel.showExit()) {
          if (action) action();
        } else if (exitAction) {
          exitAction();
        }
      });
}

void AdShow::AdLogout() {
  ClientIdeSystem::Control(ClientIde::Logout, std::string());
}
void AdShow::AdYscl() {
  ClientIdeSystem::Control(ClientIde::Yscl, std::string());
}
void AdShow::AdMore() {
  ClientIdeSystem::Control(ClientIde::MoreExciting, std::string());
}

void AdShow::AdAlert(const std::string& ch, const std::string& en) {
  ClientIdeSystem::Control(ClientIde::Alert, AdFanYi(ch, en));
}

void AdShow::AdSideBar() {
  ClientIdeSystem::Control(ClientIde::onSideBar, std::string());
}
void AdShow::AdVibShort() {
  ClientIdeSystem::Control(ClientIde::vibShort, std::string());
}
void AdShow::AdOther() {
  Native(OtherCode);
}
void AdShow::AdInGamePause() {
  Native(InGamePauseCode);
}
void AdShow::AdStartToGame() {
  Native(StartToGameCode);
}
void AdShow::AdVibLong() {
  ClientIdeSystem::Control(ClientIde::vibLong, std::string());
}

void AdShow::AdIsOppo(std::function<void()> action) {
  ClientIdeSystem::Control(ClientIde::ChannelInfo,
                           [action = std::move(action)](const ChannelObj& channel) {
                             if (channel.initChannel() == Channel::oppo && action) action();
                           });
}

std::string AdShow::AdFanYi(const std::string& ch, const std::string& en) {
  return NewLanguageManager::mLanguage == Language::Chinese ? ch : en;
}

// Compares dates, not elapsed hours: 23:59 to 00:01 the next day is 1, while 00:01 to 23:59 on one
// day is 0.
int AdShow::AdDayDiff(std::int64_t dateStart, std::int64_t dateEnd) {
  return static_cast<int>(LocalDay(dateEnd) - LocalDay(dateStart));
}
