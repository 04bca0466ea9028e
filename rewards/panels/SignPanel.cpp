/*
 * Shows the days of the sign-in calendar, signs today and makes up missed days after a rewarded
 * video. The panel holds just copies of the records; a new SignCalendar is built for each refresh,
 * sign-in and make-up. Sign and BuSign change the calendar, announce a granted reward through
 * GetReward, and then run Init again so that the day buttons follow the new records.
 */
#include "rewards/panels/SignPanel.h"

#include "engine/core/Log.h"
#include "rewards/RewardHost.h"
#include "shell/UIManager.h"
#include "shell/ads/AdShow.h"

namespace {

void Show(engine::GameObject& day, int child, bool on) {
  if (day.GetTransform().ChildCount() > child)
    day.GetTransform().Child(child)->Owner().SetActive(on);
}

}  // namespace

void SignPanel::Init() {
  // Init runs again after a sign-in or make-up, and OnClick adds a listener per call; without
  // wired_ one press of close would hide the panel several times.
  if (!wired_) {
    wired_ = true;
    OnClick(closeBtn, [] { UIManager::Instance().HidePanel<SignPanel>(); });
  }
  Refresh();
}

void SignPanel::Refresh() {
  const SignCalendar calendar;
  diffDay = calendar.diffDay();
  checkInRecords = calendar.records();
  for (size_t i = 0; i < checkInButtons.size() && i < checkInRecords.size(); ++i) {
    if (!checkInButtons[i]) continue;
    engine::GameObject& day = *checkInButtons[i];
    const int record = checkInRecords[i];
    const bool today = calendar.IsToday(static_cast<int>(i));
    // A signed record is tested before today, so once today is signed its day shows child 5 and no
    // longer child 4.
    if (record == SignCalendar::Signed) {
      Show(day, 3, false), Show(day, 4, false), Show(day, 5, true);
    } else if (today) {
      Show(day, 3, false), Show(day, 4, true), Show(day, 5, false);
    } else if (record == SignCalendar::NotSigned) {
      Show(day, 3, true), Show(day, 4, false), Show(day, 5, false);
    }
  }
}

void SignPanel::ShowPanel() {
  BasePanel::ShowPanel();
  AdShow::AdCom();
}

void SignPanel::HidePanel(std::function<void()> cellBack) {
  BasePanel::HidePanel(std::move(cellBack));
  AdShow::AdHome();
}

void SignPanel::Sign(int id) {
  signId = id - 1;
  SignCalendar calendar;
  const SignCalendar::Result result = calendar.Sign();
  if (result.outcome == SignCalendar::Outcome::AlreadySigned)
    RewardHost::Alert("今日已签到!", "Signed in!");
  else if (result.outcome == SignCalendar::Outcome::Granted)
    GetReward(result.brawns);
  Init();
}

void SignPanel::BuSign(int id) {
  signId = id - 1;
  if (!SignCalendar().CanMakeUp(signId)) {
    engine::Log::Warning("sign-in: day " + std::to_string(id) +
                         " is signed already or not a day of the calendar; no make-up");
    return;
  }
  // The video ends later, so the callback keeps its own copy of the day, which another press could
  // change in signId. The make-up and its reward go ahead even if the panel is gone; just the
  // refresh is skipped.
  engine::Ref<SignPanel> self(this);
  const int day = signId;
  RewardHost::Video(VideoTag, [self, day](bool watched) {
    if (!watched) {
      RewardHost::Alert("观看完整视频才能补签成功!",
                        "Only by watching the complete video can the endorsement be successful!");
      return;
    }
    const SignCalendar::Result result = SignCalendar().MakeUp(day);
    if (result.outcome == SignCalendar::Outcome::Granted) GetReward(result.brawns);
    if (self) self->Init();
  });
}

void SignPanel::GetReward(int brawns) {
  RewardHost::RefreshMain(true, true);
  const std::string n = std::to_string(brawns);
  RewardHost::Alert("恭喜签到获得 " + n + " 体力奖励!",
                    "Congratulations on signing get " + n + " brawn rewards!");
}
