#pragma once
// The seven-day sign-in calendar (rules: SignCalendar). Each day button of the asset has at
// least six children; child 3 marks a day neither signed nor today (with its make-up button,
// which calls BuSign with the 1-based day), child 4 today's open sign-in (its button calls
// Sign), child 5 a signed day. A make-up asks for a rewarded video ("sign").
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/UiButton.h"
#include "rewards/panels/SignCalendar.h"
#include "shell/BasePanel.h"

class SignPanel : public BasePanel {
 public:
  static constexpr const char* PanelName = "SignPanel";
  static constexpr const char* VideoTag = "sign";
  engine::Ref<engine::UiButton> closeBtn;
  std::vector<engine::Ref<engine::GameObject>> checkInButtons;
  std::array<int, SignCalendar::Days> checkInRecords{};
  int diffDay = 0;
  int signId = 0;
  int rewardDay = SignCalendar::rewardDay;

  void Init() override;
  void ShowPanel() override;
  void HidePanel(std::function<void()> cellBack) override;
  // `id`: the 1-based day of the pressed button; today is signed whichever was pressed.
  void Sign(int id);
  void BuSign(int id);
  // Alerts the reward of day index `today` (already granted) and refreshes the home screen.
  static void GetReward(int brawns);
  const char* Name() const override { return PanelName; }

 private:
  void Refresh();
  bool wired_ = false;
};
