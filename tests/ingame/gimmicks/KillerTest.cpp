// Killer props and their effect in a real physics world, touched by balls and by the ragdoll.
#include <memory>

#include "content/character/Character.h"
#include "ingame/gimmicks/BurstEffect.h"
#include "ingame/gimmicks/KillerGimmick.h"
#include "player/PlayerModel.h"
#include "player/PlayerViewModel.h"
#include "tests/ingame/gimmicks/GimmickFixture.h"

namespace gimmick_test {
namespace {

// Counts how often its object is switched on.
class SwitchedOn : public engine::Behaviour {
 public:
  int times = 0;

 protected:
  void OnEnable() override { ++times; }
};

class KillerTest : public GimmickFixture {
 protected:
  // A red block tagged "Killer" with an effect of four pieces, off until touched.
  KillerGimmick* Killer(Vec3 position) {
    GameObject* block = GameObject::Create("Spikes");
    block->SetTag("Killer");
    block->GetTransform().SetPosition(position);
    block->AddComponent<engine::BoxCollider>()->SetSize({2, 0.5f, 2});
    GameObject* effect = GameObject::Create("Burst", &block->GetTransform());
    // Switched off before BurstEffect and SwitchedOn are added, so that building the prop does not
    // count as a switch-on and times is still 0 when the touch comes.
    effect->SetActive(false);
    for (Vec3 at : {Vec3{0.2f, 0, 0}, Vec3{-0.2f, 0, 0}, Vec3{0, 0.2f, 0}, Vec3{0, 0, 0.2f}})
      GameObject::Create("Piece", &effect->GetTransform())->GetTransform().SetLocalPosition(at);
    auto* burst = effect->AddComponent<BurstEffect>();
    burst->seconds = 0.4f;
    recorder = effect->AddComponent<SwitchedOn>();
    auto* killer = block->AddComponent<KillerGimmick>();
    killer->_effect = effect;
    return killer;
  }
  // Reads the first of the four pieces; the tests take a scale of 0 as the end of the burst.
  static float PieceScale(KillerGimmick* killer) {
    return killer->_effect->GetTransform().Child(0)->LocalScale().x;
  }
  SwitchedOn* recorder = nullptr;
};

TEST_F(KillerTest, TheFirstTouchSetsOffTheEffectOnceAndLaterTouchesDoNotReplayIt) {
  Ground();
  KillerGimmick* killer = Killer({0, 0.25f, 0});
  // The block rests on the ground meanwhile, and that contact must not count as a touch.
  Run(0.2f);
  EXPECT_FALSE(killer->_effect->ActiveSelf());
  // A ball of radius 0.2 meets the block's top, y = 0.5, with its centre at 0.7, hence the bound
  // of 0.75 below. The wait ends at 2 s of game time, so a missed touch fails the test instead of
  // hanging it.
  engine::Rigidbody* first = Ball({0, 1.5f, 0});
  while (!killer->_effect->ActiveSelf() && engine::Time::GameTime() < 2) Frame();
  ASSERT_TRUE(killer->_effect->ActiveSelf());
  EXPECT_LT(first->OwnerTransform().Position().y, 0.75f) << "switched on by the touch, not before";
  // 0.2 s is half of the 0.4 s burst; the next 0.4 s takes it to 0.6 s, past its end.
  Run(0.2f);
  EXPECT_GT(PieceScale(killer), 0.f);
  EXPECT_LT(PieceScale(killer), 1.f) << "half way through the burst";
  Run(0.4f);
  EXPECT_FLOAT_EQ(PieceScale(killer), 0) << "played out";
  // Off to the side of the first ball but within the 2 m block, so it comes down on the block
  // itself.
  Ball({0.5f, 1.5f, 0.5f});
  Run(1);
  EXPECT_TRUE(killer->_effect->ActiveSelf()) << "stays on";
  EXPECT_EQ(recorder->times, 1);
  EXPECT_FLOAT_EQ(PieceScale(killer), 0) << "not replayed";
}

TEST_F(KillerTest, TheCharacterFallingOnAKillerPropCrashesAndSetsOffItsEffect) {
  KillerGimmick* killer = Killer({0, 0.25f, 0});
  GameObject* player = GameObject::Create("Player");
  player->GetTransform().SetPosition({0, 1.2f, 0});
  PlayerViewModel* character =
      BuildCharacter(&player->GetTransform(), JumpStyle::Backflip)->GetComponent<PlayerViewModel>();
  character->Init(std::make_shared<PlayerModel>("Park", 0));
  Run(2);
  EXPECT_TRUE(character->HasCrashed());
  EXPECT_TRUE(killer->_effect->ActiveSelf());
  // However many parts of the body land on the block, the effect is switched on once.
  EXPECT_EQ(recorder->times, 1);
}

}  // namespace
}  // namespace gimmick_test
