// The figure animator against the geometry of its turns: a body bone at the origin facing +z
// with a head bone above it, and look points placed at known angles.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/FigureAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

using engine::Vec3;

// Degrees between a bone's facing and the way to `point`.
float AngleTo(const engine::Transform& bone, Vec3 point) {
  const Vec3 to = glm::normalize(point - bone.Position());
  return std::acos(std::clamp(glm::dot(bone.Forward(), to), -1.f, 1.f)) * engine::RadToDeg;
}

// A point `degrees` to the figure's right of straight ahead, level with its head, far away.
Vec3 PointAt(float degrees) {
  const float a = degrees * engine::DegToRad;
  return Vec3{std::sin(a), 0, std::cos(a)} * 1000.f + Vec3{0, 0.5f, 0};
}

class FigureAnimatorTest : public ::testing::Test {
 protected:
  FigureAnimatorTest() {
    figure = engine::GameObject::Create("Figure");
    spine = engine::GameObject::Create("Spine", &figure->GetTransform());
    neck = engine::GameObject::Create("Neck", &spine->GetTransform());
    neck->GetTransform().SetLocalPosition({0, 0.5f, 0});
    animator = figure->AddComponent<engine::FigureAnimator>();
    animator->SetBodyBone(&spine->GetTransform(), 30);
    animator->SetHeadBone(&neck->GetTransform(), 70);
  }
  ~FigureAnimatorTest() override { runtime.DestroyAllObjects(); }

  engine::Runtime runtime;
  engine::GameObject* figure;
  engine::GameObject* spine;
  engine::GameObject* neck;
  engine::FigureAnimator* animator;
};

struct TurnCase {
  const char* what;
  engine::LookWeights weights;
  float pointDegrees;  // to the right of ahead
  float body;          // degrees the spine turns
  float head;          // degrees the head faces away from the point afterwards
};

TEST_F(FigureAnimatorTest, TheBodyTurnsItsShareThenTheHeadItsShareOfWhatIsLeftEachWithinReach) {
  for (const TurnCase c : {
           TurnCase{"the spectator's look", {1, 0.1f, 0.8f, 0, 0}, 50, 5, 9},
           TurnCase{"half the look", {0.5f, 0.1f, 0.8f, 0, 0}, 50, 2.5f, 28.5f},
           TurnCase{"the body beyond its reach", {1, 1, 0, 0, 0}, 50, 30, 20},
           TurnCase{"the head beyond its reach", {1, 0, 1, 0, 0}, 100, 0, 30},
           TurnCase{"a clamp halves the reach", {1, 1, 0, 0, 0.5f}, 50, 15, 35},
           TurnCase{"no weight", {0, 1, 1, 0, 0}, 50, 0, 50},
       }) {
    SCOPED_TRACE(c.what);
    animator->SetLookWeights(c.weights);
    animator->SetLookPosition(PointAt(c.pointDegrees));
    animator->Pose();
    const float spineTurn = engine::AngleBetween(spine->GetTransform().Rotation(), engine::Quat{});
    EXPECT_NEAR(spineTurn, c.body, 0.05f);
    EXPECT_NEAR(AngleTo(neck->GetTransform(), PointAt(c.pointDegrees)), c.head, 0.05f);
  }
}

TEST_F(FigureAnimatorTest, EveryPoseStartsFromRestSoALookThatStopsLeavesTheFigureAtRest) {
  const engine::Quat neckRest = neck->GetTransform().LocalRotation();
  animator->SetLookWeights({1, 0.1f, 0.8f, 0, 0});
  animator->SetLookPosition(PointAt(40));
  animator->Pose();
  const engine::Quat once = neck->GetTransform().Rotation();
  animator->Pose();
  EXPECT_LT(engine::AngleBetween(neck->GetTransform().Rotation(), once), 1e-3f) << "no build-up";
  animator->SetLookWeights({});
  animator->Pose();
  EXPECT_LT(engine::AngleBetween(neck->GetTransform().LocalRotation(), neckRest), 1e-4f);
  EXPECT_LT(engine::AngleBetween(spine->GetTransform().LocalRotation(), engine::Quat{}), 1e-4f);
}

// Sets the look in the animator's pass, as a figure's script does.
class Looker : public engine::Behaviour, public engine::LookPass {
 public:
  Vec3 point{0};
  int passes = 0;
  void OnLookPass(engine::FigureAnimator& a) override {
    ++passes;
    a.SetLookWeights({1, 0, 1, 0, 0});
    a.SetLookPosition(point);
  }
};

TEST_F(FigureAnimatorTest, EachFrameTheObjectsLookPassesSetTheLookBeforeItIsApplied) {
  auto* looker = figure->AddComponent<Looker>();
  looker->point = PointAt(30);
  runtime.Frame(1.0 / 60);
  runtime.Frame(1.0 / 60);
  EXPECT_EQ(looker->passes, 2);
  EXPECT_NEAR(AngleTo(neck->GetTransform(), looker->point), 0, 0.05f);
}

TEST_F(FigureAnimatorTest, ABoneThatIsGoneIsSkipped) {
  engine::GameObject::Destroy(neck);
  runtime.Frame(1.0 / 60);
  animator->SetLookWeights({1, 0.1f, 0.8f, 0, 0});
  animator->SetLookPosition(PointAt(50));
  animator->Pose();
  EXPECT_NEAR(engine::AngleBetween(spine->GetTransform().Rotation(), engine::Quat{}), 5, 0.05f);
}

}  // namespace
