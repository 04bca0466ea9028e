// The camera switch with real virtual cameras and the camera brain that shows them.
#include "ingame/CameraVM.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/VirtualCamera.h"
#include "ingame/CameraModel.h"

namespace {

using engine::GameObject;
using engine::VirtualCamera;

// A stage's two cameras as authored (both at priority 5, so the switch's own values show),
// the scene's main camera with its brain, and the switch bound to a fresh model.
class CameraSwitch : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime_.AddSystem(&render_);
    GameObject* main = GameObject::Create("Main Camera");
    main->AddComponent<engine::Camera>();
    brain_ = main->AddComponent<engine::CameraBrain>();
    normal_ = Shot("Normal", {0, 1, 0});
    finish_ = Shot("Finish", {10, 1, 0});
    switch_ = GameObject::Create("CameraVM")->AddComponent<CameraVM>();
    switch_->SetCameras(normal_, finish_);
    switch_->Init(model_);
  }
  void TearDown() override {
    runtime_.DestroyAllObjects();
    runtime_.RemoveSystem(&render_);
  }

  VirtualCamera* Shot(const char* name, engine::Vec3 at) {
    GameObject* o = GameObject::Create(name);
    o->GetTransform().SetPosition(at);
    auto* camera = o->AddComponent<VirtualCamera>();
    camera->SetPriority(5);
    return camera;
  }
  // Long enough for the brain's one-second blend to finish.
  void Settle() {
    for (int i = 0; i < 40; ++i) runtime_.Frame(0.05);
  }
  float CameraX() const { return brain_->OwnerTransform().Position().x; }

  engine::Runtime runtime_;
  engine::RenderSystem render_{nullptr};
  engine::CameraBrain* brain_ = nullptr;
  VirtualCamera* normal_ = nullptr;
  VirtualCamera* finish_ = nullptr;
  CameraVM* switch_ = nullptr;
  std::shared_ptr<CameraModel> model_ = std::make_shared<CameraModel>();
};

TEST_F(CameraSwitch, TheValueAtInitMakesTheNormalCameraLive) {
  EXPECT_EQ(normal_->Priority(), 1);
  EXPECT_EQ(finish_->Priority(), 0);
  Settle();
  EXPECT_EQ(brain_->Live(), normal_);
  EXPECT_FLOAT_EQ(CameraX(), 0);
}

TEST_F(CameraSwitch, TheCountdownHandsTheShotToTheFinishCameraAndBackWithABlend) {
  Settle();
  const struct {
    bool countDown;
    int normal, finish;
    float x;  // where the main camera ends up
  } steps[] = {{true, 0, 1, 10}, {false, 1, 0, 0}, {true, 0, 1, 10}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.countDown);
    model_->SetCountDown(step.countDown);
    EXPECT_EQ(normal_->Priority(), step.normal);
    EXPECT_EQ(finish_->Priority(), step.finish);
    runtime_.Frame(0.05);
    EXPECT_EQ(brain_->Live(), step.countDown ? finish_ : normal_);
    EXPECT_TRUE(brain_->IsBlending());
    EXPECT_GT(CameraX(), 0);
    EXPECT_LT(CameraX(), 10) << "the camera travels, it does not cut";
    Settle();
    EXPECT_FALSE(brain_->IsBlending());
    EXPECT_FLOAT_EQ(CameraX(), step.x);
  }
}

TEST_F(CameraSwitch, SettingTheSameCountdownTwiceSetsThePrioritiesOnce) {
  model_->SetCountDown(true);
  finish_->SetPriority(7);  // changed by someone else after the switch
  model_->SetCountDown(true);
  EXPECT_EQ(finish_->Priority(), 7) << "no change, no second write";
  model_->SetCountDown(false);
  EXPECT_EQ(normal_->Priority(), 1);
  EXPECT_EQ(finish_->Priority(), 0);
}

TEST_F(CameraSwitch, TheSwitchStopsListeningOnceItsObjectIsGone) {
  GameObject::Destroy(&switch_->Owner());
  runtime_.Frame(0.05);
  model_->SetCountDown(true);
  EXPECT_EQ(normal_->Priority(), 1);
  EXPECT_EQ(finish_->Priority(), 0);
}

}  // namespace
