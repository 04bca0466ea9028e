// The gimmick gallery scene as the game loads it (its layout and props from assets/), run
// headless with the stages' physics: every gimmick at work, and the character backflipping
// onto the escalator and riding it up.
#include <string>

#include "content/gimmicks/GimmickGallery.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderAssetLoaders.h"
#include "tests/ingame/gimmicks/GimmickFixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

class GimmickGalleryTest : public gimmick_test::GimmickFixture {
 protected:
  void SetUp() override {
    GimmickFixture::SetUp();
    engine::Random::Seed(5);
    engine::RenderAssetLoaders::Register(engine::ResourceStore::Default());  // as the app does
    RegisterGimmickGallery();
    engine::SceneManager::Load(GimmickGalleryScene);
    Frame();
    stage = GameObject::FindByName("GimmickGallery");
  }
  void TearDown() override {
    runtime.DestroyAllObjects();
    engine::SceneManager::Reset();
    GimmickFixture::TearDown();
  }
  engine::Transform* At(const std::string& path) const {
    return stage ? stage->GetTransform().FindChild(path) : nullptr;
  }

  GameObject* stage = nullptr;
};

TEST_F(GimmickGalleryTest, EveryGimmickIsAtWorkAndNothingIsLoggedAgainstTheLayout) {
  ASSERT_NE(stage, nullptr);
  Frame();
  engine::Transform* stair = At("Stair00");
  engine::Transform* bar = At("Bar");
  engine::Transform* wheel = At("SpinWheel");
  engine::Transform* jib = At("Jib");
  engine::Transform* burst = At("Burst");
  for (engine::Transform* t : {stair, bar, wheel, jib, burst}) ASSERT_NE(t, nullptr);
  const Vec3 stairAt = stair->Position();
  const engine::Quat barAt = bar->Rotation(), wheelAt = wheel->Rotation(), jibAt = jib->Rotation();
  int mostCars = 0, carsSeen = 0;
  uint64_t newest = 0;
  for (int i = 0; i < 850; ++i) {  // 17 s
    Frame();
    mostCars = std::max(mostCars, static_cast<int>(Cars().size()));
    for (GameObject* o : runtime.Objects())
      if (o->GetComponent<CarItem>() && o->Id() > newest) newest = o->Id(), ++carsSeen;
  }
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  EXPECT_GT(glm::length(stair->Position() - stairAt), 0.5f);
  EXPECT_GT(engine::AngleBetween(bar->Rotation(), barAt), 1.f);
  EXPECT_GT(engine::AngleBetween(wheel->Rotation(), wheelAt), 1.f);
  EXPECT_GT(engine::AngleBetween(jib->Rotation(), jibAt), 1.f);
  EXPECT_TRUE(burst->Owner().ActiveSelf()) << "the pebble set the spikes off";
  EXPECT_GE(carsSeen, 4);
  EXPECT_LE(mostCars, 3) << "cars leave the road: at the end of it or after 5 s";
}

TEST_F(GimmickGalleryTest, TheCharacterBackflipsOntoTheEscalatorAndRidesItUp) {
  ASSERT_NE(stage, nullptr);
  auto* player = GameObject::FindComponent<PlayerViewModel>();
  ASSERT_NE(player, nullptr);
  engine::Rigidbody* hips = player->hips_rb.Get();
  // A quick tuck in physics steps, pressed and released on Space: a 0.4 s squat from 0.5 s, the
  // tuck 0.18 s after the jump, held 0.28 s (0.5, 0.9, 1.08 and 1.36 s). The gainer's own timing
  // carries it forward, away from the escalator; this one flips it back onto the lower stairs,
  // and so does a step either way on the squat's press, on the jump (the rest following it) or
  // on the open-up.
  struct Press {
    int step;
    engine::InputEvent::Kind kind;
  };
  int step = 0;
  for (Press p : {Press{25, engine::InputEvent::Kind::KeyDown},
                  {45, engine::InputEvent::Kind::KeyUp},
                  {54, engine::InputEvent::Kind::KeyDown},
                  {68, engine::InputEvent::Kind::KeyUp}}) {
    for (; step < p.step; ++step) Frame();
    engine::Input::Feed({.kind = p.kind, .name = "Space"});
  }
  Run(1.5f);
  EXPECT_EQ(player->FlipCount(), 1);
  const Vec3 landed = hips->Position();
  EXPECT_GT(landed.z, -3.1f) << "over the escalator, not the start block";
  Run(3);
  const Vec3 carried = hips->Position();
  // The stairs climb 0.45 m/s along a 30° slope: 1.17 m along and 0.68 m up in 3 s; the body
  // settles on them meanwhile.
  EXPECT_GT(carried.z - landed.z, 0.8f) << "carried along";
  EXPECT_GT(carried.y - landed.y, 0.2f) << "and up the slope";
  EXPECT_FALSE(player->HasCrashed());
}

}  // namespace
