// The camera-side scripts of a stage: the orbiting camera's circle, and the spectator whose
// upper body and head follow the player's head (the real spectator prefab and the real
// character under "Player").
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/character/Character.h"
#include "content/character/SpectatorFigure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "ingame/CameraOrbit.h"
#include "ingame/LookAtController.h"
#include "player/PlayerViewModel.h"

namespace {

using engine::Vec3;

constexpr double Frame = 1.0 / 60;  // s

// Rounding can push the dot product of two unit vectors just past 1 or -1, where acos gives NaN,
// so it is clamped first. The result is unsigned, 0 to 180 degrees, and neither vector may have
// zero length.
float Degrees(Vec3 a, Vec3 b) {
  return std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.f, 1.f)) *
         engine::RadToDeg;
}

class CameraScriptsTest : public ::testing::Test {
 protected:
  // Runs before the runtime member itself is destroyed, so the objects go while their runtime
  // still exists.
  ~CameraScriptsTest() override { runtime.DestroyAllObjects(); }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) runtime.Frame(Frame);
  }
  engine::Runtime runtime;
};

TEST_F(CameraScriptsTest, TheOrbitGoesRoundOnceIn2PiOverItsSpeedAtItsOwnHeightLookingAtTheTarget) {
  engine::GameObject* target = engine::GameObject::Create("Target");
  target->GetTransform().SetPosition({1, 0.5f, -2});
  engine::GameObject* eye = engine::GameObject::Create("OrbitCamera");
  eye->GetTransform().SetPosition({0, 3, 0});
  auto* orbit = eye->AddComponent<CameraOrbit>();
  orbit->target.Reset(&target->GetTransform());  // distance 10, 10 rad/s
  Run(1);                                        // the start pass, then the first step of 1/60 s
  std::vector<Vec3> path;
  // One turn takes 2 pi / 10 = 0.628 s, which is 37.7 frames and rounds to 38.
  const int circle = static_cast<int>(std::lround(2 * M_PI / 10 / Frame));  // 38 frames
  for (int i = 0; i < circle; ++i) {
    Run(1);
    const Vec3 at = eye->GetTransform().Position();
    const float angle = orbit->CurrentAngle();
    // The position is checked against the component's own angle, which shows only that the two
    // agree. The speed is checked separately after the loop.
    EXPECT_NEAR(at.x, 1 + 10 * std::cos(angle), 1e-3f);
    EXPECT_NEAR(at.z, -2 + 10 * std::sin(angle), 1e-3f);
    EXPECT_FLOAT_EQ(at.y, 3) << "the height never changes";
    EXPECT_LT(Degrees(eye->GetTransform().Forward(), target->GetTransform().Position() - at), 0.1f);
    path.push_back(at);
  }
  // The frame before the loop counts too: 39 steps of 10/60 rad make 6.5 rad. That is more than 2
  // pi, so the angle must not wrap after a full turn.
  EXPECT_NEAR(orbit->CurrentAngle(), (circle + 1) * 10 * Frame, 1e-4);
  // The first stored point lies at step 2 and the last at step 39, so they are 37 steps or 6.167
  // rad apart. That is 0.117 rad short of a turn, about 1.2 units on a radius of 10, against a
  // limit of 2.5.
  EXPECT_LT(glm::length(path.back() - path.front()), 10 * 10 * Frame * 1.5)
      << "back where it started, within a frame's travel";
}

TEST_F(CameraScriptsTest, AnOrbitWithoutATargetStaysPut) {
  engine::GameObject* eye = engine::GameObject::Create("OrbitCamera");
  eye->GetTransform().SetPosition({2, 3, 4});
  auto* orbit = eye->AddComponent<CameraOrbit>();
  Run(30);
  EXPECT_EQ(eye->GetTransform().Position(), (Vec3{2, 3, 4}));
  EXPECT_EQ(orbit->CurrentAngle(), 0.f);
}

class SpectatorTest : public CameraScriptsTest {
 protected:
  SpectatorTest() {
    engine::GameObject* lens = engine::GameObject::Create("Lens");
    lens->GetTransform().SetPosition({8, 1.5f, 0});
    lens->AddComponent<engine::Camera>();
    spectator = BuildSpectator(nullptr);  // at the origin, facing +z
  }
  // The character under "Player", standing `degrees` to the spectator's right, 50 m away, so
  // that the spine, the neck and the head all see it at the same angle.
  void PlacePlayer(float degrees) {
    // Zero degrees is straight ahead on +z and positive angles go toward +x: 40 gives about (32.1,
    // 0, 38.3), and -60 gives (-43.3, 0, 25).
    const float a = degrees * engine::DegToRad;
    // The character is built on the first call only; later calls move the same one.
    if (!player) {
      player = engine::GameObject::Create("Player");
      BuildCharacter(&player->GetTransform(), JumpStyle::Backflip);
    }
    player->GetTransform().SetPosition(Vec3{std::sin(a), 0, std::cos(a)} * 50.f);
  }
  engine::Transform& Bone(const char* name) const {
    return *spectator->GetTransform().FindChild(name);
  }
  // Needs an earlier PlacePlayer, since player is null until then.
  Vec3 Head() const { return player->GetComponentInChildren<PlayerViewModel>()->head->Position(); }

  engine::GameObject* spectator = nullptr;
  engine::GameObject* player = nullptr;
};

TEST_F(SpectatorTest, TheUpperBodyTurnsATenthAndTheHeadFourFifthsOfTheRestTowardThePlayersHead) {
  for (const float degrees : {40.f, -60.f}) {
    SCOPED_TRACE(degrees);
    PlacePlayer(degrees);
    Run(1);
    const float spine = Degrees(Bone("Spine").Forward(), engine::Axis::Forward);
    // At 40 degrees the spine turns 4 and leaves 36; the head takes four fifths of that, 28.8, so
    // the neck still misses by 7.2, which is 0.9 * 0.2 * 40. At -60 the figures are 6 and 10.8.
    EXPECT_NEAR(spine, 0.1f * std::abs(degrees), 0.3f);
    EXPECT_NEAR(Degrees(Bone("Neck").Forward(), Head() - Bone("Neck").Position()),
                0.9f * 0.2f * std::abs(degrees), 0.3f);
    EXPECT_GT(glm::dot(Bone("Neck").Forward(), Head() - Bone("Neck").Position()), 0)
        << "toward the player, not away";
  }
}

TEST_F(SpectatorTest, WithoutAPlayerTheSpectatorSaysSoOnceAndLooksAtTheCamera) {
  std::vector<std::string> warnings;
  const int sink = engine::Log::AddSink([&](engine::LogLevel level, const std::string& line) {
    if (level != engine::LogLevel::Info) warnings.push_back(line);
  });
  // Two frames, so that a warning repeated on each frame would be counted twice.
  Run(2);
  // Removed before the first ASSERT, which can leave the test early: the sink writes to a local
  // vector that ends with this function.
  engine::Log::RemoveSink(sink);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Player"), std::string::npos) << warnings[0];
  auto* look = spectator->GetComponent<LookAtController>();
  EXPECT_EQ(look->TargetPosition(), (Vec3{8, 1.5f, 0}));
  // The lens stands 90 degrees to the side. The shares above would leave about 16 degrees, and the
  // limit is 22.5 because at 8 units the spine and the neck no longer see the lens at the same
  // angle.
  EXPECT_LT(Degrees(Bone("Neck").Forward(), Vec3{8, 1.5f, 0} - Bone("Neck").Position()),
            0.25f * 90);
}

}  // namespace
