#pragma once
// The shell's test world with the reward screens' helpers: rewarded videos answered by the
// scripted host as watched or not, the alerts the game sent, the live panels by class.
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "rewards/RewardClock.h"
#include "shell/UIManager.h"
#include "tests/shell/ShellFixture.h"

namespace rewardtest {

class RewardTest : public shelltest::ShellTest {
 public:
  RewardTest() {
    engine::Random::Seed(7);
    SetToday(Day(2027, 1, 3));
  }
  ~RewardTest() override { RewardClock::Set(nullptr); }

  // Every rewarded video of the given command is answered: watched (callMsg) or not (callFail).
  void AnswerVideos(bool watched, const std::string& command = "TestADShowVideo") {
    host.On(command, [watched](const std::string& tag) {
      return std::vector<host::HostReply>{
          {ClientIdeMessage::ObjectName, watched ? "callMsg" : "callFail", tag}};
    });
  }
  std::vector<std::string> Alerts() { return host.ParametersOf("ADShowAlert"); }
  std::vector<std::string> Videos(const std::string& command = "TestADShowVideo") {
    return host.ParametersOf(command);
  }

  template <class Panel>
  Panel* Live() {
    return dynamic_cast<Panel*>(UIManager::Instance().Find(Panel::PanelName));
  }
  template <class Panel>
  Panel* Open() {
    Panel* panel = UIManager::Instance().ShowPanel<Panel>();
    RunFrames(2);
    return panel;
  }
  // Whether the panel is live and not on its way out.
  template <class Panel>
  bool Shown() {
    Panel* panel = Live<Panel>();
    return panel && panel->Owner().ActiveSelf() && !panel->hideCellBack;
  }

  // Noon local time of a calendar day, seconds since 1970 UTC.
  static std::int64_t Day(int year, int month, int day) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&t));
  }
  void SetToday(std::int64_t seconds) {
    today = seconds;
    RewardClock::Set([this] { return today; });
  }
  std::int64_t today = 0;
};

}  // namespace rewardtest
