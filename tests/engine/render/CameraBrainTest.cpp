/*
 * Checks how a CameraBrain chooses the live shot among VirtualCameras and carries the main camera
 * to it, cutting or blending. The CameraRig fixture drives a Runtime with a RenderSystem that has
 * no renderer. Most tests create shots, change priorities, activity or targets, and then run
 * frames, because those changes reach the camera when a frame is stepped. Frames are 0.1 s long by
 * default, so the expected poses can be worked out by hand from the ease curve.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/VirtualCamera.h"

namespace engine {
namespace {

// A runtime with the render system (no renderer: camera logic only) and a main camera.
class CameraRig : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime_.AddSystem(&system_);
    GameObject* main = GameObject::Create("Main Camera");
    main->AddComponent<Camera>();
    brain_ = main->AddComponent<CameraBrain>();
  }
  // The runtime was given the address of system_, which is destroyed before runtime_ because
  // members go in reverse order, so it is taken out here first.
  void TearDown() override { runtime_.RemoveSystem(&system_); }

  // Creation order matters as well as priority: among equal priorities the shot enabled last wins.
  VirtualCamera* Shot(const char* name, Vec3 position, int priority) {
    GameObject* o = GameObject::Create(name);
    o->GetTransform().SetPosition(position);
    auto* c = o->AddComponent<VirtualCamera>();
    c->SetPriority(priority);
    return c;
  }
  void Frames(int count, double seconds = 0.1) {
    for (int i = 0; i < count; ++i) runtime_.Frame(seconds);
  }
  Vec3 CameraPosition() const { return brain_->OwnerTransform().Position(); }

  Runtime runtime_;
  RenderSystem system_{nullptr};
  CameraBrain* brain_ = nullptr;
};

TEST_F(CameraRig, TheHighestPriorityIsLiveTiesGoToTheLatestAndDisabledShotsDoNotCount) {
  VirtualCamera* a = Shot("a", {0, 0, 0}, 1);
  VirtualCamera* b = Shot("b", {10, 0, 0}, 0);
  Frames(1);
  EXPECT_EQ(brain_->Live(), a);
  EXPECT_FALSE(brain_->IsBlending()) << "the first shot is taken without a blend";
  EXPECT_EQ(CameraPosition(), Vec3(0, 0, 0));

  b->SetPriority(1);
  Frames(1);
  EXPECT_EQ(brain_->Live(), b) << "equal priority: the one enabled last";
  a->SetPriority(5);
  Frames(1);
  EXPECT_EQ(brain_->Live(), a);
  // Deactivating the owner takes a out of the choice despite its priority of 5, which leaves b
  // with 1.
  a->Owner().SetActive(false);
  Frames(1);
  EXPECT_EQ(brain_->Live(), b);
}

TEST_F(CameraRig, ASwitchBlendsWithAnEaseInOutOverTheBlendTime) {
  for (float blendSeconds : {1.f, 2.f}) {
    SCOPED_TRACE(blendSeconds);
    brain_->SetBlendSeconds(blendSeconds);
    VirtualCamera* normal = Shot("normal", {0, 0, 0}, 1);
    VirtualCamera* finish = Shot("finish", {10, 0, 0}, 0);
    finish->SetFieldOfView(40);
    // 25 frames are 2.5 s, longer than the longest blend of 2 s.
    Frames(25);  // settle on the normal shot (the second round blends back to it first)
    ASSERT_FALSE(brain_->IsBlending());
    // The finish camera takes over: priorities swap as the in-game camera model does.
    normal->SetPriority(0);
    // Both priorities change before the next frame, so the brain sees one switch and not an
    // intermediate state.
    finish->SetPriority(1);
    Frames(1);  // the blend starts and advances by this frame
    ASSERT_TRUE(brain_->IsBlending());
    double elapsed = 0.1;
    // Ten additions of 0.1 give slightly less than 1, so without the margin the loop would run one
    // round too many.
    while (elapsed < blendSeconds - 1e-6) {
      float t = static_cast<float>(elapsed / blendSeconds);
      // At 0.2 s of a 1 s blend, t = 0.2 and eased = 0.04 * 2.6 = 0.104: the camera stands at x =
      // 1.04 with a field of view of 57.92.
      float eased = t * t * (3 - 2 * t);
      EXPECT_NEAR(CameraPosition().x, 10 * eased, 1e-4f) << "at " << elapsed << " s";
      EXPECT_NEAR(brain_->Owner().GetComponent<Camera>()->FieldOfView(), 60 - 20 * eased, 1e-3f);
      Frames(1);
      elapsed += 0.1;
    }
    EXPECT_FALSE(brain_->IsBlending());
    EXPECT_NEAR(CameraPosition().x, 10, 1e-5f);
    // The next round creates its own pair, so these leave the choice first; the old finish shot
    // still has priority 1.
    GameObject::Destroy(&normal->Owner());
    GameObject::Destroy(&finish->Owner());
    Frames(1);
  }
}

TEST_F(CameraRig, SwitchingBackMidBlendStartsFromWhereTheCameraIsWithoutAJump) {
  VirtualCamera* a = Shot("a", {0, 0, 0}, 1);
  VirtualCamera* b = Shot("b", {10, 0, 0}, 0);
  Frames(1);
  b->SetPriority(2);
  Frames(5);
  Vec3 before = CameraPosition();
  b->SetPriority(0);
  Frames(1);
  EXPECT_EQ(brain_->Live(), a);
  // The new blend eases in, so its first frame is short. With a 1 s blend, for example, the camera
  // would be at x = 5 and move back by 5 * 0.028 = 0.14.
  EXPECT_LT(glm::length(CameraPosition() - before), 0.2f);
  EXPECT_LT(CameraPosition().x, before.x);
}

TEST_F(CameraRig, FollowDampingClosesTheGapExponentiallyWhateverTheFrameRate) {
  GameObject* target = GameObject::Create("target");
  auto follow = [&](VirtualCamera* c) {
    c->SetFollow(&target->GetTransform());
    c->SetFollowOffset({0, 2, -5});
    c->SetFollowDamping(0.5f);
  };
  VirtualCamera* slow = Shot("slow frames", {0, 0, 0}, 1);
  VirtualCamera* fast = Shot("fast frames", {0, 0, 0}, 0);
  follow(slow);
  follow(fast);
  Frames(1);
  EXPECT_EQ(slow->OwnerTransform().Position(), Vec3(0, 2, -5)) << "the first step jumps";

  target->GetTransform().SetPosition({10, 0, 0});
  // Step the cameras by hand at two frame rates over the same 0.5 s.
  for (int i = 0; i < 5; ++i) slow->Step(0.1f);
  // Both loops cover 0.5 s. Five factors of e^-0.2 and 25 factors of e^-0.04 both multiply to
  // e^-1, so each shot should reach x = 6.32.
  for (int i = 0; i < 25; ++i) fast->Step(0.02f);
  float expected = 10 - 10 * std::exp(-1.f);  // one damping time: 1/e of the gap remains
  EXPECT_NEAR(slow->OwnerTransform().Position().x, expected, 1e-4f);
  EXPECT_NEAR(fast->OwnerTransform().Position().x, expected, 1e-4f);
}

TEST_F(CameraRig, LookAtTurnsTheShotToItsTargetAndADestroyedTargetIsLetGo) {
  GameObject* target = GameObject::Create("target");
  target->GetTransform().SetPosition({5, 0, 5});
  VirtualCamera* c = Shot("c", {0, 0, 0}, 1);
  c->SetLookAt(&target->GetTransform());
  c->SetFollow(&target->GetTransform());
  c->SetFollowOffset({0, 0, -5});
  Frames(1);
  // The target at (5, 0, 5) with an offset of -5 in z puts the shot at (5, 0, 0), looking straight
  // along +z.
  Vec3 forward = brain_->OwnerTransform().Forward();
  EXPECT_NEAR(forward.z, 1, 1e-4f);
  EXPECT_EQ(CameraPosition(), Vec3(5, 0, 0));

  GameObject::Destroy(target);
  // The shot held pointers to the target's transform, so it has to drop them when the target goes;
  // otherwise later frames would follow a destroyed object.
  Frames(2);
  EXPECT_EQ(c->LookAt(), nullptr);
  EXPECT_EQ(c->Follow(), nullptr);
  EXPECT_EQ(CameraPosition(), Vec3(5, 0, 0)) << "without targets the shot stays put";
}

TEST(CameraPose, EaseInOutIsSymmetricFlatAtTheEndsAndClamped) {
  EXPECT_EQ(EaseInOut(0), 0);
  EXPECT_EQ(EaseInOut(1), 1);
  EXPECT_FLOAT_EQ(EaseInOut(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(EaseInOut(0.2f), 1 - EaseInOut(0.8f));
  // The curve starts flat: 0.01 eases to about 0.0003, where a linear blend would give 0.01.
  EXPECT_LT(EaseInOut(0.01f), 0.001f);
  EXPECT_EQ(EaseInOut(-1), 0);
  EXPECT_EQ(EaseInOut(3), 1);
}

TEST_F(CameraRig, ACameraStartedFromAPoseBlendsFromItToTheShot) {
  brain_->SetBlendSeconds(1);
  // The pose applies at once, before any frame runs, and counts as a place to blend from. Without
  // it the first shot is a cut.
  brain_->StartFrom({.position = {0, 5, 0}, .fieldOfView = 30});
  EXPECT_EQ(CameraPosition(), Vec3(0, 5, 0));
  EXPECT_FLOAT_EQ(brain_->Owner().GetComponent<Camera>()->FieldOfView(), 30);
  Shot("shot", {10, 0, 0}, 1);
  Frames(1);
  EXPECT_TRUE(brain_->IsBlending()) << "no cut to the first shot";
  // One frame into the 1 s blend, eased is 0.028, so x is about 0.28.
  EXPECT_LT(CameraPosition().x, 1.f);
  Frames(10);
  EXPECT_FALSE(brain_->IsBlending());
  EXPECT_EQ(CameraPosition(), Vec3(10, 0, 0));
}

}  // namespace
}  // namespace engine
