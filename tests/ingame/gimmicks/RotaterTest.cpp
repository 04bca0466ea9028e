// Turning props in a real physics world.
#include "engine/core/Math.h"
#include "ingame/gimmicks/Rotater.h"
#include "tests/ingame/gimmicks/GimmickFixture.h"

namespace gimmick_test {
namespace {

class RotaterTest : public GimmickFixture {};

struct TurnCase {
  const char* name;
  float speed;   // degrees per second
  Quat perStep;  // the expected turn of one step on the object's own side
};

TEST_F(RotaterTest, EachStepTurnsAboutItsOwnAxesAndTheSpinWheelRollsFourDegreesWhateverItsSpeed) {
  const float s = 90 * Step;  // degrees in one step at 90 °/s
  const TurnCase cases[] = {
      {"Bar", 90, engine::AngleAxis(s, engine::Axis::Right)},
      {"SpinWheel", 0, engine::AngleAxis(4, engine::Axis::Forward)},
      {"SpinWheel", 90,
       engine::AngleAxis(s, engine::Axis::Right) * engine::AngleAxis(-s, engine::Axis::Up) *
           engine::AngleAxis(4, engine::Axis::Forward)},
      {"spinwheel", 0, Quat{1, 0, 0, 0}},  // names are compared exactly
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.speed));
    GameObject* stand = GameObject::Create("Stand");
    stand->GetTransform().SetEulerAngles({10, 30, 0});
    GameObject* prop = Kinematic(c.name, {0.2f, 2, 0.2f}, &stand->GetTransform());
    const Quat start = engine::EulerToQuat({0, 0, 20});
    prop->GetTransform().SetLocalRotation(start);
    prop->AddComponent<Rotater>()->speed = c.speed;
    Frame();  // start
    Quat expected = start;
    for (int i = 0; i < 20; ++i) {
      Frame();
      expected = expected * c.perStep;
    }
    EXPECT_LT(engine::AngleBetween(prop->GetTransform().LocalRotation(), expected), 0.05f);
    GameObject::Destroy(stand);
    Frame();
  }
}

TEST_F(RotaterTest, ATurningBarKnocksABallThatLiesInItsWay) {
  Ground();
  // A 3 m bar about a horizontal axle 1.6 m up, turning about its own X axis at 180 °/s.
  GameObject* bar = Kinematic("Bar", {0.3f, 3, 0.3f});
  bar->GetTransform().SetPosition({0, 1.6f, 0});
  bar->AddComponent<Rotater>()->speed = 180;
  engine::Rigidbody* ball = Ball({0, 0.2f, 0.8f});
  Run(0.3f);
  EXPECT_LT(glm::length(ball->Velocity()), 0.05f) << "lying still before the bar comes round";
  float fastest = 0;
  for (int i = 0; i < 75; ++i) {
    Frame();
    fastest = std::max(fastest, glm::length(ball->Velocity()));
  }
  EXPECT_GT(fastest, 1.f) << "struck by the sweeping bar, not passed through";
}

}  // namespace
}  // namespace gimmick_test
