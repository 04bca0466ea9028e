// What the player bought is seen in every stage: the character built by the game scene wears
// the stored role skin's colours and the stored wear, and nothing when none is worn or the
// stored numbers name no item.
#include "engine/assets/Preferences.h"
#include "engine/render/MeshRenderer.h"
#include "player/PlayerViewModel.h"
#include "rewards/RewardCatalogue.h"
#include "rewards/shop/WornOutfit.h"
#include "tests/ingame/GameSceneFixture.h"

namespace ingame_test {
namespace {

using engine::Preferences;
using WornOutfitTest = GameSceneFixture;

WornOutfit* Outfit(InGameSceneVM* run) {
  return run && run->Player() ? run->Player()->Owner().GetComponent<WornOutfit>() : nullptr;
}

int ShownWear(const WornOutfit& outfit) {
  int shown = -1;
  for (size_t i = 0; i < outfit.wears.size(); ++i)
    if (outfit.wears[i]->ActiveSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
  return shown;
}

TEST_F(WornOutfitTest, EveryStagesCharacterWearsTheStoredSkinAndWear) {
  const SkinLook& look = RewardCatalogue::Get().roleSkins[3];
  for (int order = 0; order < 3; ++order) {
    SCOPED_TRACE(order);
    Preferences::SetInt("CurrentSkinNum", 3);
    Preferences::SetInt("CurrentWearNum", order == 2 ? 0 : 2);
    Play(order);
    Frame();  // the character starts
    WornOutfit* outfit = Outfit(Run());
    ASSERT_NE(outfit, nullptr);
    ASSERT_FALSE(outfit->body.empty());
    for (const auto& part : outfit->body) EXPECT_EQ(part->GetMaterial().color, look.body);
    EXPECT_EQ(outfit->head[0]->GetMaterial().color, look.head);
    EXPECT_EQ(outfit->feet[0]->GetMaterial().color, look.feet);
    EXPECT_EQ(outfit->hips[0]->GetMaterial().color, look.hips);
    EXPECT_EQ(ShownWear(*outfit), order == 2 ? 0 : 2);
  }
}

TEST_F(WornOutfitTest, NoWearAndUnknownNumbersLeaveTheClassicLook) {
  const SkinLook& classic = RewardCatalogue::Get().roleSkins[0];
  for (int stored : {-1, 6, 99}) {  // 6 skins and 4 wears: none of these exists
    SCOPED_TRACE(stored);
    Preferences::SetInt("CurrentSkinNum", stored);
    Preferences::SetInt("CurrentWearNum", stored);
    Play(1);
    Frame();
    WornOutfit* outfit = Outfit(Run());
    ASSERT_NE(outfit, nullptr);
    EXPECT_EQ(outfit->body[0]->GetMaterial().color, classic.body);
    EXPECT_EQ(ShownWear(*outfit), -1);
  }
}

}  // namespace
}  // namespace ingame_test
