// What is bought is seen, in two processes of the real binary: a first launch clears the first
// stage with its committed replay and takes the win card's next; a second launch on the same
// data folder comes back to the main screen, earns coins with a rewarded video (the win card
// grants none), opens the shop, buys and wears a role skin and a wear, and plays the next
// stage, whose character is then seen in them (its body colour and the wear shown, from the
// report) and which the preference store records.
#include "rewards/RewardCatalogue.h"
#include "tests/app/GameProcess.h"

namespace {

using namespace game_process;
using nlohmann::json;

// Where the buttons sit on the 540 x 960 screen (pixels from the bottom-left).
constexpr double CoinsPlusAt[] = {240, 910}, FreeVideoAt[] = {270, 360}, ShopAt[] = {100, 450};
constexpr double OutfitsTabAt[] = {120, 140}, SecondTileBuyAt[] = {270, 357.5};
constexpr double WearsTabAt[] = {145, 570}, FirstTileBuyAt[] = {117.5, 357.5};
constexpr double CloseAt[] = {495, 840};

TEST(ShopFlowTest, ABoughtSkinAndWearAreWornInTheNextStage) {
  GameProcess game("shopflow");
  Script first = ToTheStage();
  first.Replay(StageStart, "FirstHop").Click(19.5, WinNextAt);
  const json cleared = game.Launch(Frames(25), first.Text());
  ASSERT_TRUE(cleared.is_object());
  ASSERT_EQ(cleared["orderId"], 1) << "the first stage was cleared and next taken";
  EXPECT_EQ(cleared["wornBody"], "#ff8a3d") << "the classic orange before any purchase";
  EXPECT_EQ(cleared["wornWear"], "");

  // The same button buys an item and then, in its place, wears it.
  Script second;
  second.Click(6.0, CoinsPlusAt).Click(7.0, FreeVideoAt);  // the video answers 1 s later
  second.Click(9.0, ShopAt).Click(10.0, OutfitsTabAt);
  second.Click(11.0, SecondTileBuyAt).Click(12.0, SecondTileBuyAt);
  second.Click(13.0, WearsTabAt).Click(14.0, FirstTileBuyAt).Click(15.0, FirstTileBuyAt);
  second.Click(16.0, CloseAt).Click(17.5, CloseAt).Click(19.0, PlayAt);
  const json played = game.Launch(Frames(25), second.Text(), "--video success");
  ASSERT_TRUE(played.is_object());
  EXPECT_EQ(played["scene"], "GameScene");
  EXPECT_EQ(played["orderId"], 1);
  EXPECT_EQ(played["stage"], "SofaFlip");
  EXPECT_EQ(played["wornBody"], "#3d8bfd") << "the second role skin, Ocean";
  EXPECT_EQ(played["wornWear"], "WearHat");

  engine::Preferences::Open(game.dir / "prefs.sqlite");
  EXPECT_EQ(engine::Preferences::GetInt("CurrentSkinNum", -1), 1);
  EXPECT_EQ(engine::Preferences::GetInt("RunItemSkin1"), 2);
  EXPECT_EQ(engine::Preferences::GetInt("RunItemSkin0"), 1);
  EXPECT_EQ(engine::Preferences::GetInt("CurrentWearNum", -1), 0);
  EXPECT_EQ(engine::Preferences::GetInt("RunItemWear0"), 2);
  const RewardCatalogue& shop = RewardCatalogue::Get();
  EXPECT_EQ(engine::Preferences::GetInt("TestCoins", -1),
            shop.coinsPanel - shop.roleSkins[1].price - shop.wears[0].price);
  engine::Preferences::Close();
}

}  // namespace
