// The shops on their real recipes: buying with and without enough coins (the coin panel opens
// when short and nothing is written), wearing one item at a time, the gun shop's first gun and
// stat bars, the wears on a model, and stored records no screen could have written.
#include "content/panels/HomeFigure.h"
#include "engine/assets/Preferences.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureCamera.h"
#include "rewards/ItemRecords.h"
#include "rewards/RewardCatalogue.h"
#include "rewards/shop/GunShopPanel.h"
#include "rewards/shop/ShopPanel.h"
#include "rewards/shop/SkinShopPanel.h"
#include "rewards/shop/UnlockSkinShopPanel.h"
#include "rewards/shop/WearEquip.h"
#include "rewards/shop/WornOutfit.h"
#include "shell/dialogs/MsgPanel.h"
#include "shell/panels/MainPanel.h"
#include "shell/panels/UnlockPanel.h"
#include "tests/rewards/RewardFixture.h"

namespace {

using engine::Preferences;
using rewardtest::RewardTest;

// The item records in these tests hold 0 for not owned, 1 for owned and 2 for worn, and a separate
// `Current...` key holds the index of the worn item. Using an item therefore changes three stored
// values, which have to stay in step.
class ShopTest : public RewardTest {};

// Tries the purchase on both sides of its limit: one coin short, then with the exact price, which
// must be enough and leave 0.
TEST_F(ShopTest, TheFirstGunIsOwnedOnTheFirstOpeningAndBuyingTakesExactlyItsPrice) {
  GunShopPanel* shop = Open<GunShopPanel>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(Preferences::GetInt("PelmorandixGun0"), 1);
  EXPECT_EQ(shop->GunPrice->Text(), "Owned");
  EXPECT_FALSE(shop->buyBtn->Owner().ActiveSelf());

  // The price is taken from the recipe, so the test still holds when the price is changed there.
  const int price = shop->gunsItems[1]->price;
  BrawnManager::Instance().SetCoins(price - 1);
  // Selects the gun on show; the buy button then acts on this selection, and both clicks below
  // rely on it.
  shop->GetGun(1);
  EXPECT_EQ(shop->GunPrice->Text(), std::to_string(price) + " Coins");
  shop->buyBtn->Click();
  EXPECT_TRUE(UIManager::Instance().IsLive("GetCoinsPanel"));
  EXPECT_EQ(BrawnManager::Instance().Coins(), price - 1) << "nothing is deducted";
  // The key must be absent altogether, which is stricter than reading 0 from it.
  EXPECT_FALSE(Preferences::HasKey("PelmorandixGun1"));

  BrawnManager::Instance().SetCoins(price);
  shop->buyBtn->Click();
  EXPECT_EQ(BrawnManager::Instance().Coins(), 0);
  EXPECT_EQ(Preferences::GetInt("PelmorandixGun1"), 1);
  EXPECT_EQ(shop->GunPrice->Text(), "Owned");
  ASSERT_NE(Live<MsgPanel>(), nullptr);
  EXPECT_EQ(Live<MsgPanel>()->message->Text(), "Buy item successful!");
}

// With 0.255 the bar is still below its value after 25 steps, at 0.25, and reaches it with the
// 26th, at 0.26.
TEST_F(ShopTest, AStatBarFillsInHundredthsUpToTheFirstStepAtOrAboveItsValue) {
  GunShopPanel* shop = Open<GunShopPanel>();
  shop->gunsItems[0]->Damage = 0.255f;
  shop->GetGun(0);
  // Waiting about twice as long as the fill needs also shows that the bar stops there and does not
  // run on.
  RunSeconds(0.5);  // 26 steps of 0.01 s need 0.26 s of game time
  // A sum of many steps of 0.01 is not exact in binary, so the comparison allows for float
  // rounding.
  EXPECT_FLOAT_EQ(shop->damageBar->fillAmount, 0.26f);
}

TEST_F(ShopTest, UsingASkinPutsTheOneInUseBackToOwned) {
  SkinShopPanel* shop = Open<SkinShopPanel>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(Preferences::GetInt("TirsoItemSkin0"), 2) << "the first skin is owned and worn";
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Preferences::GetInt("CurrentTirsoSkinNum", -1), 0);
  Preferences::SetInt("TirsoItemSkin3", 1);
  // The record was written behind the shop's back, so the items must be read again before number 3
  // counts as owned.
  shop->RefItem();
  shop->skinItems[3]->UseBtn->Click();
  EXPECT_EQ(Preferences::GetInt("TirsoItemSkin0"), 1);
  EXPECT_EQ(Preferences::GetInt("TirsoItemSkin3"), 2);
  EXPECT_EQ(Preferences::GetInt("CurrentTirsoSkinNum"), 3);
  EXPECT_TRUE(shop->skinItems[3]->UsedBtn->Owner().ActiveSelf());
  EXPECT_TRUE(shop->skinItems[0]->UseBtn->Owner().ActiveSelf());
}

TEST_F(ShopTest, TheOutfitShopSellsAndWearsOneRoleSkinAndOneWearAtATime) {
  ShopPanel* shop = Open<ShopPanel>();
  ASSERT_NE(shop, nullptr);
  const int skinPrice = shop->skinItems[2]->price, wearPrice = shop->wearItems[1]->price;
  // One coin less than both prices together: the skin can be bought and leaves `wearPrice - 1`, so
  // the wear fails by a single coin.
  BrawnManager::Instance().SetCoins(skinPrice + wearPrice - 1);
  shop->skinItems[2]->buyBtn->Click();
  EXPECT_EQ(Preferences::GetInt("RunItemSkin2"), 1);
  EXPECT_EQ(shop->coins->Text(), std::to_string(wearPrice - 1));
  shop->WearBtn->Click();
  EXPECT_TRUE(shop->WearForm->ActiveSelf());
  EXPECT_FALSE(shop->RoleForm->ActiveSelf());
  shop->wearItems[1]->buyBtn->Click();
  EXPECT_TRUE(UIManager::Instance().IsLive("GetCoinsPanel")) << "one coin short";
  EXPECT_EQ(Preferences::GetInt("RunItemWear1"), 0);
  // Brings the balance to exactly the price of the wear, and buying it leaves 0 for the checks on
  // skin 3 further down.
  BrawnManager::Instance().AddCoins(1);
  shop->wearItems[1]->buyBtn->Click();
  EXPECT_EQ(BrawnManager::Instance().Coins(), 0);

  shop->wearItems[1]->UseBtn->Click();
  // The skin is put on after the wear, to show that the two shelves keep separate current items:
  // wear 1 stays on while skin 2 replaces skin 0.
  shop->RoleBtn->Click();
  shop->skinItems[2]->UseBtn->Click();
  EXPECT_EQ(Preferences::GetInt("CurrentSkinNum"), 2);
  EXPECT_EQ(Preferences::GetInt("CurrentWearNum"), 1);
  EXPECT_EQ(Preferences::GetInt("RunItemSkin0"), 1) << "the first skin is taken off";
  EXPECT_EQ(Preferences::GetInt("RunItemSkin2"), 2);
  EXPECT_TRUE(shop->wearEquip->wears[1]->ActiveSelf()) << "the figure wears it";
  EXPECT_FALSE(shop->wearEquip->wears[0]->ActiveSelf());

  shop->skinItems[3]->buyBtn->Click();
  EXPECT_EQ(Preferences::GetInt("RunItemSkin3"), 0) << "no coins left: nothing bought";
  shop->skinItems[3]->UseBtn->Click();
  EXPECT_EQ(Preferences::GetInt("CurrentSkinNum"), 2) << "an item not owned cannot be worn";
}

// Runs Init again and again on one figure, so each case also has to clear what the case before it
// left on: 0 follows 3, and 2 follows a value that shows nothing.
TEST_F(ShopTest, WearEquipShowsOnlyAStoredWearThatExists) {
  ShopPanel* shop = Open<ShopPanel>();
  WearEquip* equip = shop->wearEquip.Get();
  // Returns the index of the one active wear, -1 when none is active and -2 when several are, so
  // two wears on at once cannot pass for a valid result.
  const auto shown = [equip] {
    int n = -1, count = 0;
    for (size_t i = 0; i < equip->wears.size(); ++i)
      if (equip->wears[i]->ActiveSelf()) n = static_cast<int>(i), ++count;
    return count == 0 ? -1 : (count == 1 ? n : -2);
  };
  // Each pair is the stored index, or no key at all, and the wear expected to show. Indexes
  // outside the list, here 4 and -7, show none instead of falling back to wear 0.
  const std::pair<std::optional<int>, int> cases[] = {{std::nullopt, -1}, {3, 3}, {0, 0}, {4, -1},
                                                      {-7, -1},           {2, 2}};
  for (const auto& [stored, expected] : cases) {
    if (stored)
      Preferences::SetInt("CurrentWearNum", *stored);
    else
      Preferences::DeleteKey("CurrentWearNum");
    equip->Init();
    EXPECT_EQ(shown(), expected) << (stored ? std::to_string(*stored) : "absent");
  }
}

TEST_F(ShopTest, StoredRecordsOutsideTheirRangeReadAsDefaultsAndAreLoggedOnce) {
  // Both bad values are stored before the shop opens, so its very first reading meets them.
  Preferences::SetInt("RunItemSkin4", 7);
  Preferences::SetInt("CurrentSkinNum", 99);
  ShopPanel* shop = Open<ShopPanel>();
  EXPECT_EQ(shop->skinItems[4]->state, 0) << "state 7 reads as not owned";
  EXPECT_TRUE(shop->skinItems[4]->buyBtn->Owner().ActiveSelf());
  EXPECT_EQ(shop->SkinShelf().Current(), 0) << "no skin 99";
  // Reads the same bad record a second time; the count below stays at 1 only if a repeated reading
  // does not log again.
  shop->RefItem();
  int lines = 0;
  for (const std::string& line : log) lines += line.find("RunItemSkin4") != std::string::npos;
  EXPECT_EQ(lines, 1);
  BrawnManager::Instance().SetCoins(-50);
  shop->skinItems[1]->buyBtn->Click();
  EXPECT_EQ(BrawnManager::Instance().Coins(), -50) << "a negative balance buys nothing";
  EXPECT_EQ(Preferences::GetInt("RunItemSkin1"), 0);
}

}  // namespace

namespace {

// Follows the offer from the shop through the unlock card and back. The video only makes the skin
// owned, with record 1; wearing it takes a further click in the shop.
TEST_F(ShopTest, AFreeSkinIsUnlockedThroughTheUnlockCardOnlyByAWatchedVideo) {
  UnlockSkinShopPanel* shop = Open<UnlockSkinShopPanel>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(Preferences::GetInt("KlemVoridItemSkin0"), 2) << "skin 0 starts worn";
  AnswerVideos(false);
  shop->skinItems[2]->unlockBtn->Click();
  RunFrames(2);
  ASSERT_NE(Live<UnlockPanel>(), nullptr);
  Live<UnlockPanel>()->unLockBtn->Click();
  RunFrames(2);
  EXPECT_EQ(Videos(), std::vector<std::string>{"unlockSkin"});
  EXPECT_EQ(Alerts().back(), "Failed to claim skin!");
  EXPECT_EQ(Preferences::GetInt("KlemVoridItemSkin2"), 0);

  AnswerVideos(true);
  // The card is still up after the failed video, so the same offer is tried again without going
  // back to the shop.
  Live<UnlockPanel>()->unLockBtn->Click();
  RunFrames(2);
  EXPECT_EQ(Preferences::GetInt("KlemVoridItemSkin2"), 1);
  EXPECT_EQ(Alerts().back(), "Congratulations on successfully obtaining a new skin!");
  // The shop under the card has changed its button without the test refreshing it, so the card's
  // success has to reach the open shop.
  EXPECT_TRUE(shop->skinItems[2]->unlockedBtn->Owner().ActiveSelf());
  RunSeconds(1);
  EXPECT_FALSE(UIManager::Instance().IsLive("UnlockPanel"));
  shop->skinItems[2]->unlockedBtn->Click();
  EXPECT_EQ(Preferences::GetInt("CurrentKlemvoridSkinNum"), 2);
  EXPECT_EQ(Preferences::GetInt("KlemVoridItemSkin0"), 1);
}

}  // namespace

namespace {

TEST_F(ShopTest, TheOutfitShopFilmsTheCharacterTurningInWhatIsWornAndTakesItAwayWithThePanel) {
  // The records are set as a shop would leave them, with skin 0 owned, skin 2 worn and the current
  // index on 2, because a lone index would contradict the item states.
  Preferences::SetInt("RunItemSkin0", 1);
  Preferences::SetInt("RunItemSkin2", 2);
  Preferences::SetInt("CurrentSkinNum", 2);
  ShopPanel* shop = Open<ShopPanel>();
  auto* camera = engine::GameObject::FindComponent<engine::TextureCamera>();
  ASSERT_NE(camera, nullptr);
  ASSERT_TRUE(camera->subject);
  auto* outfit = camera->subject->Owner().GetComponentInChildren<WornOutfit>();
  ASSERT_NE(outfit, nullptr);
  const auto& skins = RewardCatalogue::Get().roleSkins;
  EXPECT_EQ(outfit->body[0]->GetMaterial().color, skins[2].body);
  const float before = camera->subject->LocalEulerAngles().y;
  RunSeconds(1.5);
  // The absolute difference accepts a turn in either direction.
  EXPECT_GT(std::abs(camera->subject->LocalEulerAngles().y - before), 45.f) << "it turns";

  Preferences::SetInt("RunItemWear3", 1);
  shop->RefWearItem();
  shop->WearBtn->Click();
  shop->wearItems[3]->UseBtn->Click();
  // `outfit` was fetched before the click, so this checks that the filmed model itself changes
  // while the panel stays open.
  EXPECT_TRUE(outfit->wears[3]->ActiveSelf()) << "the crown is on at once";
  UIManager::Instance().HidePanel<ShopPanel>();
  RunSeconds(1);
  // The camera is searched for in the whole scene, so one left behind by the closed panel would be
  // found here.
  EXPECT_EQ(engine::GameObject::FindComponent<engine::TextureCamera>(), nullptr);
}

TEST_F(ShopTest, TheHomeScreensCharacterWearsTheRoleSkinWornNowAndChangesWithIt) {
  MainPanel* home = Open<MainPanel>();
  ASSERT_NE(home, nullptr);
  auto* figure = home->Owner().GetComponentInChildren<panels::HomeFigure>();
  ASSERT_NE(figure, nullptr);
  // Walks down to the body part on each call and reads its present colour, so the same lambda
  // serves before and after the change.
  auto body = [figure] {
    engine::Transform* part = figure->OwnerTransform().FindChild("Mannequin")->FindChild("Body");
    return part->Owner().GetComponent<engine::UiImage>()->color;
  };
  const auto& skins = RewardCatalogue::Get().roleSkins;
  EXPECT_EQ(body(), skins[0].body) << "the classic skin before any purchase";
  // Only the stored records change and nothing notifies the figure, so it has to pick up the new
  // skin by itself within the next frame.
  Preferences::SetInt("RunItemSkin3", 2);
  Preferences::SetInt("CurrentSkinNum", 3);
  RunFrames(1);
  EXPECT_EQ(body(), skins[3].body) << "a skin worn in a shop over the home screen shows at once";
}

}  // namespace
