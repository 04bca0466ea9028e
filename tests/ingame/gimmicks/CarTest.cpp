// The car spawner and its cars in a real physics world.
#include <memory>
#include <set>

#include "engine/assets/Prefab.h"
#include "ingame/gimmicks/CarGenerate.h"
#include "ingame/gimmicks/CarItem.h"
#include "tests/ingame/gimmicks/GimmickFixture.h"

namespace gimmick_test {
namespace {

// Runs the car spawner and the cars it makes in simulated physics, checking when and where cars
// appear, how they drive and what removes them. Template() builds a car from code in place of an
// asset, and Spawner() places a spawner holding a number of such templates. Tests either let the
// spawner's own interval run or call Generate() to get one car at a known moment.
class CarTest : public GimmickFixture {
 protected:
  // A car template: a 1 × 0.6 × 2 m box of 200 kg that slides without friction, kept upright,
  // pushed by 1,000 N.
  static std::shared_ptr<engine::Prefab> Template(const std::string& name) {
    // The name is captured by value because the prefab runs this function later, after the
    // argument is gone.
    return std::make_shared<engine::Prefab>([name](engine::Transform* parent) {
      GameObject* car = GameObject::Create(name, parent);
      auto* body = car->AddComponent<engine::Rigidbody>();
      body->SetMass(200);
      body->SetDrag(0.5f);
      body->SetRotationLocks({true, true, true});
      body->SetCanSleep(false);
      auto* box = car->AddComponent<engine::BoxCollider>();
      box->SetSize({1, 0.6f, 2});
      box->SetMaterial(0, 0);
      car->AddComponent<CarItem>()->_speed = 1000;
      return car;
    });
  }
  CarGenerate* Spawner(Vec3 position, float yaw, int templates) {
    GameObject* spawner = GameObject::Create("Spawner");
    spawner->GetTransform().SetPosition(position);
    spawner->GetTransform().SetEulerAngles({0, yaw, 0});
    auto* generate = spawner->AddComponent<CarGenerate>();
    // Templates are called Car0, Car1 and so on, so a test can tell from a car's name which one
    // was picked.
    for (int i = 0; i < templates; ++i)
      generate->carPrefab.push_back(Template("Car" + std::to_string(i)));
    return generate;
  }
};

TEST_F(CarTest, TheSpawnerPutsARandomTemplateAtItsPlaceOnceEveryIntervalOfTwoToFourSeconds) {
  Ground(0);
  CarGenerate* spawner = Spawner({3, 0.31f, -2}, 90, 2);
  Frame();
  const float interval = spawner->Interval();
  EXPECT_GE(interval, CarGenerate::MinInterval);
  EXPECT_LE(interval, CarGenerate::MaxInterval);
  std::vector<double> born;
  std::set<std::string> kinds;
  size_t seen = 0;
  for (int i = 0; i < 1500; ++i) {  // 30 s
    Frame();
    for (GameObject* car : Cars()) {
      // Ids grow with each object made, so anything at or below the last one seen has already been
      // counted.
      if (car->Id() <= seen) continue;
      seen = car->Id();
      born.push_back(engine::Time::GameTime());
      kinds.insert(car->Name());
      // The car may already have been pushed for a step, hence the margin; 1,000 N on 200 kg is 5
      // m/s², only millimetres in 0.02 s.
      ExpectNear(car->GetTransform().Position(), {3, 0.31f, -2}, 0.05f);
      EXPECT_LT(
          engine::AngleBetween(car->GetTransform().Rotation(), engine::EulerToQuat({0, 90, 0})),
          0.01f);
    }
  }
  // Even at the longest interval of 4 s, 30 s leave room for 7 cars.
  ASSERT_GE(born.size(), 7u);
  EXPECT_NEAR(born[0], 0.02 + interval, 0.021) << "the first car after one interval";
  // A car can only appear on a frame, so the tolerance is just over one frame of 0.02 s.
  for (size_t i = 1; i < born.size(); ++i) EXPECT_NEAR(born[i] - born[i - 1], interval, 0.021);
  EXPECT_EQ(kinds.size(), 2u) << "both templates are picked";
}

TEST_F(CarTest, ACarDrivesAlongItsForwardAxisAndIsGoneFiveSecondsAfterItStarted) {
  Ground(0);
  CarGenerate* spawner = Spawner({0, 0.31f, 0}, 90, 1);
  Frame();
  // The Ref turns false once the car is destroyed, so it can still be tested afterwards.
  engine::Ref<GameObject> car = spawner->Generate();
  ASSERT_TRUE(car);
  Run(CarItem::Lifetime - 0.04f);
  ASSERT_TRUE(car) << "still there just before its time";
  const Vec3 moved = car->GetTransform().Position();
  EXPECT_GT(moved.x, 5) << "forward is +x after a quarter turn";
  EXPECT_NEAR(moved.z, 0, 0.01f);
  // Stopped 0.04 s before the end of its life, three frames of 0.02 s carry the car past it.
  Frames(3);
  EXPECT_FALSE(car);
}

struct WallCase {
  const char* name;
  const char* tag;
  bool trigger;
  bool removed;
};

TEST_F(CarTest, ACarTouchingAnObjectTaggedDestoryObjectIsRemovedAtOnce) {
  const WallCase cases[] = {
      {"a solid remover", CarItem::RemoverTag, false, true},
      {"a remover trigger", CarItem::RemoverTag, true, true},
      {"an untagged wall", "Untagged", false, false},
      {"a killer wall", "Killer", false, false},
  };
  for (const WallCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* ground = Ground(0);
    GameObject* wall = GameObject::Create("End");
    wall->SetTag(c.tag);
    // The near face is at 4 - 0.25 = 3.75 and the car's nose starts at 1, which leaves 2.75 m.
    wall->GetTransform().SetPosition({0, 1, 4});
    auto* box = wall->AddComponent<engine::BoxCollider>();
    box->SetSize({4, 2, 0.5f});
    box->SetTrigger(c.trigger);
    CarGenerate* spawner = Spawner({0, 0.31f, 0}, 0, 1);
    Frame();
    engine::Ref<GameObject> car = spawner->Generate();
    Run(3);  // reaches the wall 2.75 m ahead well within its life
    // Three seconds is less than the car's lifetime of five, so a missing car was removed by the
    // wall and not by age.
    EXPECT_EQ(!car, c.removed);
    // The rows share one world, so ground, wall, spawner and any surviving car are cleared before
    // the next row builds its own.
    for (GameObject* o : {ground, wall, &spawner->Owner()}) GameObject::Destroy(o);
    if (car) GameObject::Destroy(car.Get());
    Frame();
  }
}

}  // namespace
}  // namespace gimmick_test
