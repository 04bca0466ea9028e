#pragma once
// A runtime with a real physics world and the input system, stepped one physics step
// (0.02 s) per frame, and a log sink that keeps warnings. `Bare` builds a rig of free bodies
// (no gravity, no joints) whose velocities change only through the player's own impulses and
// forces; the character tests build the real ragdoll on the flip sandbox.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/stages/FlipSandbox.h"
#include "content/stages/StagePhysics.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "player/PlayerModel.h"
#include "player/PlayerViewModel.h"

namespace player_test {

inline constexpr float Step = 0.02f;  // s

// The jump style of a bare rig; None: no Flips script at all.
enum class Style { None, Backflip, Gainer, Both };

class PlayerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Input::Reset();
    runtime.AddSystem(&input);
    runtime.AddSystem(&physics);
    sink = engine::Log::AddSink([this](engine::LogLevel level, const std::string& line) {
      if (level != engine::LogLevel::Info) warnings.push_back(line);
    });
    engine::Log::SetConsoleEnabled(false);
  }
  void TearDown() override {
    engine::Log::RemoveSink(sink);
    engine::Log::SetConsoleEnabled(true);
    runtime.RemoveSystem(&physics);
    runtime.RemoveSystem(&input);
    engine::Input::Reset();
  }

  // One frame holding exactly one physics step.
  void Frame() { runtime.Frame(engine::Clock::FixedStep); }
  void Run(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds / Step + 0.5f); i < n; ++i) Frame();
  }
  void Feed(engine::InputEvent::Kind kind, const std::string& name = "Space") {
    engine::Input::Feed({.kind = kind, .name = name});
  }

  engine::Rigidbody* FreeBody(const char* name, engine::Transform* parent, engine::Vec3 position,
                              float mass) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    o->GetTransform().SetPosition(position);
    auto* body = o->AddComponent<engine::Rigidbody>();
    body->SetMass(mass);
    body->SetUseGravity(false);
    body->SetDrag(0);
    body->SetCanSleep(false);
    o->AddComponent<engine::SphereCollider>()->SetRadius(0.05f);
    return body;
  }

  // A rig of free bodies: hips (2 kg) at 1 m, feet (1 kg) at ±0.4 m on x, a head marker 0.8 m
  // above the hips, far apart so they never touch. Style None: no Flips script at all.
  PlayerViewModel* Bare(Style style = Style::None) {
    engine::GameObject* player = engine::GameObject::Create("Player");
    engine::GameObject* main = engine::GameObject::Create("Character", &player->GetTransform());
    engine::Transform* root = &main->GetTransform();
    auto* p = main->AddComponent<PlayerViewModel>();
    if (style != Style::None) {
      auto* flips = main->AddComponent<Flips>();
      flips->backflip = style == Style::Backflip || style == Style::Both;
      flips->gainer = style == Style::Gainer || style == Style::Both;
    }
    p->hips_rb = FreeBody("hips", root, {0, 1, 0}, 2);
    p->foot_rb_R = FreeBody("foot_R", root, {0.4f, 0, 0}, 1);
    p->foot_rb_L = FreeBody("foot_L", root, {-0.4f, 0, 0}, 1);
    engine::GameObject* head = engine::GameObject::Create("head", root);
    head->GetTransform().SetPosition({0, 1.8f, 0});
    p->head = &head->GetTransform();
    return p;
  }

  std::shared_ptr<PlayerModel> Start(PlayerViewModel* p) {
    auto model = std::make_shared<PlayerModel>("Park", 0);
    p->Init(model);
    return model;
  }

  // The flip sandbox with the real character; returns its controller.
  PlayerViewModel* Sandbox(JumpStyle style = JumpStyle::Backflip) {
    stage = BuildFlipSandboxStage(nullptr, style);
    return engine::GameObject::FindComponent<PlayerViewModel>();
  }

  engine::PhysicsSystem physics{StagePhysics()};
  engine::InputSystem input;
  engine::Runtime runtime;
  engine::GameObject* stage = nullptr;
  std::vector<std::string> warnings;
  int sink = 0;
};

}  // namespace player_test
