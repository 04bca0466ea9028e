// The swinging prop in a real physics world.
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Math.h"
#include "ingame/gimmicks/Swing.h"
#include "tests/ingame/gimmicks/GimmickFixture.h"

namespace gimmick_test {
namespace {

class SwingTest : public GimmickFixture {};

TEST_F(SwingTest, SwingsToItsTargetInTwoSecondsAtAnEvenPaceAndBackForEver) {
  GameObject* crane = GameObject::Create("Crane");
  crane->GetTransform().SetEulerAngles({0, 45, 0});
  GameObject* hook = Kinematic("Hook", {0.5f, 0.5f, 2}, &crane->GetTransform());
  const Quat start = engine::EulerToQuat({0, 20, 0});
  hook->GetTransform().SetLocalRotation(start);
  hook->AddComponent<Swing>();
  const Quat target = engine::EulerToQuat(Swing::Target);
  Frame();  // start
  struct Sample {
    int steps;
    float along;  // share of the way from the start to the target
  };
  int done = 0;
  for (Sample s : {Sample{25, 0.25f}, {50, 0.5f}, {100, 1}, {150, 0.5f}, {200, 0}, {250, 0.5f}}) {
    Frames(s.steps - done);
    done = s.steps;
    SCOPED_TRACE(s.steps);
    const Quat expected = glm::slerp(start, target, s.along);
    EXPECT_LT(engine::AngleBetween(hook->GetTransform().LocalRotation(), expected), 0.05f);
    // The body is swept to the swing's latest value in the step after.
    const float perStep = engine::AngleBetween(start, target) / 100;
    EXPECT_LT(engine::AngleBetween(hook->GetComponent<engine::Rigidbody>()->Rotation(),
                                   hook->GetTransform().Rotation()),
              perStep + 0.05f);
  }
}

}  // namespace
}  // namespace gimmick_test
