// The wheel, the grid and the box lottery on their real recipes: paid and video spins, where a
// spin rests, the five-spin run waiting for each tip, the grid's free and video openings and
// its prizes for a seed, the lottery's chances.
#include "engine/assets/Preferences.h"
#include "engine/core/Random.h"
#include "rewards/RewardCatalogue.h"
#include "rewards/lottery/DrawPanel.h"
#include "rewards/lottery/GirdPanel.h"
#include "rewards/lottery/TurnPanel.h"
#include "shell/dialogs/TipsPanel.h"
#include "tests/rewards/RewardFixture.h"

namespace {

using engine::Preferences;
using rewardtest::RewardTest;

class LotteryTest : public RewardTest {
 protected:
  int Brawns() { return BrawnManager::Instance().Brawns(); }
  // A failed ASSERT here leaves only this helper, not the calling test. The wait after the click
  // gives the tip time to close before the caller goes on.
  void CollectTip() {
    ASSERT_NE(Live<TipsPanel>(), nullptr);
    Live<TipsPanel>()->getBtn->Click();
    RunSeconds(0.6);
  }
  static float WheelAngle(TurnPanel* turn) {
    const float z = turn->turnTable->LocalEulerAngles().z;
    // Folds any angle into 0 up to but not including 360: -45 becomes 315, and 405 becomes 45. The
    // first fmod keeps the sign, hence the added turn and the second fmod.
    return std::fmod(std::fmod(z, 360.f) + 360.f, 360.f);
  }
};

TEST_F(LotteryTest, APaidSpinCostsTwoBrawnsAndOpensTheEnergyPanelWhenShort) {
  TurnPanel* turn = Open<TurnPanel>();
  // One brawn is just below the price of two; the second half of the test sets exactly the price.
  BrawnManager::Instance().SetBrawns(1);
  turn->coinDrawBtn->Click();
  EXPECT_TRUE(UIManager::Instance().IsLive("BrawnPanel"));
  EXPECT_EQ(Brawns(), 1) << "nothing spent";
  BrawnManager::Instance().SetBrawns(2);
  turn->coinDrawBtn->Click();
  EXPECT_EQ(Brawns(), 0);
  // No frame has run since the click, so the spin cannot have finished yet.
  EXPECT_FALSE(turn->coinDrawBtn->interactable) << "buttons off while spinning";
}

TEST_F(LotteryTest, EverySpinRestsOnItsSegmentWhateverTheStartAndGrantsItsPrize) {
  TurnPanel* turn = Open<TurnPanel>();
  const auto& wheel = RewardCatalogue::Get().wheel;
  for (float start : {0.f, 123.f, 300.f}) {
    turn->turnTable->SetLocalEulerAngles({0, 0, start});
    // Exactly the price of one spin, so the balance afterwards is the prize alone: 2 - 2 + amount.
    BrawnManager::Instance().SetBrawns(2);
    turn->PlayTurn();
    // The segment is already drawn when PlayTurn returns; the wheel then only has to travel to it.
    const int id = turn->dwId;
    EXPECT_GE(id, 1);
    // Segment 8 exists on the wheel but has weight 0.
    EXPECT_LE(id, 7);
    RunSeconds(TurnPanel::SpinSeconds + 0.2);
    // Segments lie 45 degrees apart starting from 0, so dwId 3 rests at 90 whichever angle the
    // wheel started from.
    EXPECT_NEAR(WheelAngle(turn), 45.f * (id - 1), 0.01f) << "start " << start;
    EXPECT_EQ(Brawns(), wheel[id - 1].prize.amount);
    CollectTip();
    EXPECT_TRUE(turn->coinDrawBtn->interactable);
  }
}

TEST_F(LotteryTest, AVideoBuysFiveSpinsEachStartedOnlyOnceItsTipIsCollected) {
  TurnPanel* turn = Open<TurnPanel>();
  // With an empty balance the spins cannot be paid in brawns, and the balance later equals the sum
  // of the prizes.
  BrawnManager::Instance().SetBrawns(0);
  AnswerVideos(false);
  turn->adDrawBtn->Click();
  RunFrames(2);
  EXPECT_EQ(Alerts().back(), "Lottery failed!");
  AnswerVideos(true);
  turn->adDrawBtn->Click();
  RunFrames(2);
  int granted = 0;
  for (int spin = 0; spin < TurnPanel::FiveSpins; ++spin) {
    EXPECT_FALSE(turn->adDrawBtn->interactable) << "spin " << spin;
    RunSeconds(TurnPanel::SpinSeconds + 0.2);
    granted += RewardCatalogue::Get().wheel[turn->dwId - 1].prize.amount;
    EXPECT_EQ(Brawns(), granted);
    // Time enough for a next spin to begin if it did not wait. The tip must still be up and the
    // balance unchanged.
    RunSeconds(1);
    EXPECT_TRUE(UIManager::Instance().IsLive("TipsPanel")) << "waits for the tip";
    EXPECT_EQ(Brawns(), granted);
    CollectTip();
  }
  // Longer than a whole spin, so a sixth one would have paid its prize by now.
  RunSeconds(TurnPanel::SpinSeconds + 1);
  EXPECT_EQ(Brawns(), granted) << "the run ends after five";
  // The first request is the failed video, the second the watched one; the five spins together
  // asked for just one.
  EXPECT_EQ(Videos(), (std::vector<std::string>{"Draws", "Draws"}));
}

TEST_F(LotteryTest, AFreshGridGivesTwoFreeBoxesThenOnlyVideoOpeningsWithSeededPrizes) {
  // Seeded before the panel opens, so that its two free draws can be replayed further down.
  // Another draw from the generator in between would shift the sequence and break the match.
  engine::Random::Seed(11);
  GirdPanel* grid = Open<GirdPanel>();
  EXPECT_TRUE(grid->freeBtn->Owner().ActiveSelf());
  EXPECT_FALSE(grid->openBtn->Owner().ActiveSelf());
  grid->freeBtn->Click();
  CollectTip();
  grid->freeBtn->Click();
  CollectTip();
  EXPECT_FALSE(grid->freeBtn->Owner().ActiveSelf());
  EXPECT_TRUE(grid->openBtn->Owner().ActiveSelf());
  std::vector<int> opened;
  for (int id = 0; id < 9; ++id)
    if (Preferences::GetInt("GirdBox" + std::to_string(id)) == 1) opened.push_back(id);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(grid->dwIds.size(), 7u);
  // The same seed opens the same boxes.
  std::vector<int> again;
  {
    engine::Random::Seed(11);
    std::vector<int> ids{0, 1, 2, 3, 4, 5, 6, 7, 8};
    for (int i = 0; i < 2; ++i) {
      // Repeats the panel's pick: an even choice among the boxes still closed. The upper bound is
      // exclusive, so the index stays inside the list, and erasing the id keeps a box from coming
      // up twice.
      const int id = ids[engine::Random::Range(0, static_cast<int>(ids.size()))];
      again.push_back(id);
      std::erase(ids, id);
    }
    // The opened boxes were gathered in id order, while these are in the order drawn.
    std::sort(again.begin(), again.end());
  }
  EXPECT_EQ(opened, again);

  AnswerVideos(true);
  grid->openBtn->Click();
  RunFrames(2);
  CollectTip();
  EXPECT_EQ(grid->dwIds.size(), 6u);
  UIManager::Instance().HidePanel<GirdPanel>();
  RunSeconds(1);
  GirdPanel* reopened = Open<GirdPanel>();
  EXPECT_FALSE(reopened->freeBtn->Owner().ActiveSelf()) << "two or more claimed: video only";
  // Nine boxes less two free and one video opening leave six, and the count survives closing the
  // panel.
  EXPECT_EQ(reopened->dwIds.size(), 6u);
  for (int id : opened) EXPECT_FALSE(reopened->Items[id]->box->ActiveSelf()) << "stays open";
}

TEST_F(LotteryTest, TheGridGrantsEachBoxOnceForTheLifeOfTheInstallation) {
  // Marks all nine boxes as claimed before the panel opens, so it starts with nothing left to
  // give.
  for (int id = 0; id < 9; ++id) Preferences::SetInt("GirdBox" + std::to_string(id), 1);
  GirdPanel* grid = Open<GirdPanel>();
  AnswerVideos(true);
  const int coins = BrawnManager::Instance().Coins(), brawns = Brawns();
  grid->DrawBox();
  EXPECT_EQ(Alerts().back(), "Congratulations on receiving all the Nine Palaces rewards!");
  grid->openBtn->Click();
  RunFrames(2);
  // Asks directly for box 8, the 2000 coins, going round the draw; a claimed box must still pay
  // nothing.
  grid->OnDraw(8);
  EXPECT_EQ(BrawnManager::Instance().Coins(), coins);
  EXPECT_EQ(Brawns(), brawns);
}

TEST_F(LotteryTest, TheLotterySpendsAChanceAndWalksToTheDrawnBox) {
  DrawPanel* draw = Open<DrawPanel>();
  EXPECT_FALSE(draw->drawBtn->interactable) << "no chances";
  EXPECT_TRUE(draw->getCountBtn->Owner().ActiveSelf());
  AnswerVideos(true);
  draw->getCountBtn->Click();
  RunFrames(2);
  // One watched video buys five chances, and they are kept in the preferences.
  EXPECT_EQ(Preferences::GetInt("VandrelockettsLotteryDrawCount"), 5);
  EXPECT_EQ(draw->numTxt->Text(), "X5");
  EXPECT_TRUE(draw->drawBtn->interactable);
  draw->drawBtn->Click();
  // The chance is spent at the press, before the walk has reached its box.
  EXPECT_EQ(Preferences::GetInt("VandrelockettsLotteryDrawCount"), 4);
  draw->drawBtn->Click();  // a draw is running: ignored
  EXPECT_EQ(Preferences::GetInt("VandrelockettsLotteryDrawCount"), 4);
  RunSeconds(6);
  EXPECT_FALSE(draw->lucky->isRotate);
  EXPECT_TRUE(UIManager::Instance().IsLive("TipsPanel"));
  const engine::Vec3 at = draw->lucky->transparentBox->LocalPosition();
  const engine::Vec3 box = draw->lucky->boxList[draw->lucky->index]->LocalPosition();
  EXPECT_NEAR(at.x, box.x, 0.01f);
  // The marker rests 8 units below the position of the box it points out.
  EXPECT_NEAR(at.y, box.y - 8, 0.01f);
}

}  // namespace
