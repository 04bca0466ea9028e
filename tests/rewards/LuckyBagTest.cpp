// The lucky-bag events from the host's answer to the prize: the event opens its panel and
// stops the game's time, the threshold press asks for the event video and closes the panel,
// a watched video grants a prize even after the panel closed, a failed one nothing; time runs
// again when the panel closes, but not behind an open pause card.
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "rewards/luckybag/FDPanel.h"
#include "rewards/luckybag/FDYPanel.h"
#include "rewards/luckybag/JOperateFunction.h"
#include "shell/dialogs/TipsPanel.h"
#include "shell/panels/PausePanel.h"
#include "tests/rewards/RewardFixture.h"

namespace {

using rewardtest::RewardTest;

class LuckyBagTest : public RewardTest {
 protected:
  LuckyBagTest() {
    Enter("MainScene");  // a scene for the event script to live in
    engine::GameObject::Create("JOperateFunction")->AddComponent<JOperateFunction>();
    RunFrames(1);
  }
  void Operate(const std::string& type) {
    // The host answers this one request (the menu's own "onReqOperate" goes unanswered).
    host.On("onReqOperate", [type, answered = false](const std::string&) mutable {
      if (answered) return std::vector<host::HostReply>{};
      answered = true;
      return std::vector<host::HostReply>{
          {ClientIdeMessage::ObjectName, "callAcceptOperate", type}};
    });
    ClientIdeSystem::Control("onReqOperate", 2);
    RunFrames(3);
  }
  int Brawns() { return BrawnManager::Instance().Brawns(); }
  template <class Panel>
  void TapToThreshold(Panel* panel) {
    for (int i = 0; i < panel->Threshold(); ++i) panel->openBtn->Click();
  }
};

TEST_F(LuckyBagTest, RandomPropsPauseTheGameAndAWatchedVideoGrantsAPrize) {
  Operate("Random props");
  FDPanel* bag = Live<FDPanel>();
  ASSERT_NE(bag, nullptr);
  EXPECT_NE(engine::GameObject::FindWithTag("FD"), nullptr);
  EXPECT_EQ(engine::Time::TimeScale(), 0.f);
  EXPECT_TRUE(Logged("随机道具事件处理"));
  EXPECT_FALSE(bag->closeBtn->OwnerTransform().LocalScale().x > 0) << "hidden for 5 s";
  RunSeconds(6.5);
  EXPECT_NEAR(bag->closeBtn->OwnerTransform().LocalScale().x, 1.f, 0.01f);

  AnswerVideos(true, "ADShowVideo");
  const int before = Brawns();
  TapToThreshold(bag);
  EXPECT_EQ(Videos("ADShowVideo"), std::vector<std::string>{"Random props"});
  RunSeconds(1);
  EXPECT_FALSE(UIManager::Instance().IsLive("FDPanel"));
  EXPECT_EQ(engine::GameObject::FindWithTag("FD"), nullptr) << "the event object is gone";
  EXPECT_EQ(engine::Time::TimeScale(), 1.f);
  EXPECT_GE(Brawns(), before + 1);
  EXPECT_LE(Brawns(), before + 3);
  EXPECT_TRUE(UIManager::Instance().IsLive("TipsPanel"));
}

TEST_F(LuckyBagTest, AFailedVideoGrantsNothingAndTheProgressDrainsToZero) {
  Operate("Random props");
  FDPanel* bag = Live<FDPanel>();
  bag->openBtn->Click();
  bag->openBtn->Click();
  const float pressed = bag->fdSlider->Value();
  RunSeconds(0.55);
  EXPECT_LT(bag->fdSlider->Value(), pressed) << "it drains between presses";
  RunSeconds(3);
  EXPECT_FLOAT_EQ(bag->fdSlider->Value(), 0.f) << "never below 0";
  AnswerVideos(false, "ADShowVideo");
  const int before = Brawns();
  TapToThreshold(bag);
  RunSeconds(1);
  EXPECT_EQ(Brawns(), before);
  EXPECT_FALSE(UIManager::Instance().IsLive("TipsPanel"));
}

TEST_F(LuckyBagTest, ClosingTheBagLeavesTheGamePausedBehindThePauseCard) {
  Operate("Lucky bag rain");
  ASSERT_NE(Live<FDYPanel>(), nullptr);
  UIManager::Instance().ShowPanel("PausePanel");
  RunFrames(2);
  RunSeconds(6);  // the close button pops in after 5 s of real time
  Live<FDYPanel>()->closeBtn->Click();
  RunFrames(2);
  EXPECT_EQ(engine::Time::TimeScale(), 0.f) << "the pause card still holds the game";
}

TEST_F(LuckyBagTest, ARainThatRunsOutClosesWithNoPrize) {
  Operate("Lucky bag rain");
  FDYPanel* rain = Live<FDYPanel>();
  ASSERT_NE(rain, nullptr);
  rain->openBtn->Click();
  RunSeconds(2);
  EXPECT_FALSE(rain->rainAnime->buttons.empty()) << "bags are falling";
  const int before = Brawns();
  RunSeconds(20);
  EXPECT_FALSE(UIManager::Instance().IsLive("FDYPanel"));
  EXPECT_EQ(Brawns(), before);
  EXPECT_TRUE(Videos("ADShowVideo").empty());
  EXPECT_EQ(engine::Time::TimeScale(), 1.f);
}

TEST_F(LuckyBagTest, TheTapBarAsksForItsVideoAtTwoThirdsOfItsMaximum) {
  UIManager::Instance().ShowPanel("QuorbelinFDPanel");
  RunFrames(2);
  auto* bar = Live<QuorbelinFDPanel>();
  ASSERT_NE(bar, nullptr);
  const int presses = bar->Threshold();
  EXPECT_TRUE(presses == 4 || presses == 6) << presses;
  for (int i = 0; i < presses - 1; ++i) bar->openBtn->Click();
  EXPECT_TRUE(Videos("ADShowVideo").empty());
  bar->openBtn->Click();
  EXPECT_EQ(Videos("ADShowVideo"), std::vector<std::string>{"Random props"});
}

TEST_F(LuckyBagTest, AnotherOperationTypeIsOnlyLogged) {
  Operate("Something else");
  EXPECT_TRUE(Logged("接收到类型Something else,请求显示"));
  EXPECT_FALSE(UIManager::Instance().IsLive("FDPanel"));
  EXPECT_FALSE(UIManager::Instance().IsLive("FDYPanel"));
  EXPECT_EQ(engine::Time::TimeScale(), 1.f);
}

}  // namespace
