#pragma once
// The gimmick suites' fixture: the player suites' runtime (the stages' real physics world and
// the input system, stepped one physics step of 0.02 s per frame, a log sink that keeps
// warnings) with a seeded random source, and builders for the props the gimmicks move: a
// ground whose top is at y = 0, balls, crates, kinematic blocks and an escalator over a fixed
// loop of corners.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "ingame/gimmicks/CarItem.h"
#include "ingame/gimmicks/EscalatorPro.h"
#include "ingame/gimmicks/Stair.h"
#include "tests/player/PlayerFixture.h"

namespace gimmick_test {

using engine::GameObject;
using engine::Quat;
using engine::Vec3;
using Destination = EscalatorPro::Destination;

using player_test::Step;
// How far a stair of the default speed (0.15) travels in one step: 0.15 × 0.02 × 3 m.
inline constexpr float StairStep = 0.15f * Step * 3;

// A loop of corners, in Destination order: a flat metre, a slope up one metre over one, a
// flat metre on top; then 0.4 m down and back underneath.
inline const std::vector<Vec3> Loop = {
    {0, 0, 1},      // ToSlopeStartPoint
    {0, 1, 2},      // ToSlopeEndPoint
    {0, 1, 3},      // ToEndPoint
    {0, 0.6f, 3},   // ToEndPointDown
    {0, 0.6f, 2},   // ToSlopeEndPointReturn
    {0, -0.4f, 1},  // ToSlopeStartPointReturn
    {0, -0.4f, 0},  // ToStartPointDown
    {0, 0, 0},      // ToSartPoint
};

inline Vec3 Corner(Destination d) {
  return Loop[static_cast<size_t>(d)];
}

class GimmickFixture : public player_test::PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    engine::Random::Seed(7);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  GameObject* Ground(float friction = 0.8f) {
    GameObject* ground = GameObject::Create("Ground");
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    auto* box = ground->AddComponent<engine::BoxCollider>();
    box->SetSize({40, 1, 40});
    box->SetMaterial(friction, 0);
    return ground;
  }

  engine::Rigidbody* Ball(Vec3 position, float radius = 0.2f, float mass = 1) {
    GameObject* ball = GameObject::Create("Ball");
    ball->GetTransform().SetPosition(position);
    auto* body = ball->AddComponent<engine::Rigidbody>();
    body->SetMass(mass);
    body->SetCanSleep(false);
    ball->AddComponent<engine::SphereCollider>()->SetRadius(radius);
    return body;
  }

  // A 40 cm, 5 kg box that never sleeps.
  engine::Rigidbody* Crate(Vec3 position) {
    GameObject* crate = GameObject::Create("Crate");
    crate->GetTransform().SetPosition(position);
    auto* body = crate->AddComponent<engine::Rigidbody>();
    body->SetMass(5);
    body->SetCanSleep(false);
    crate->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
    return body;
  }

  // A block with a kinematic body, a box collider and a drawn box.
  static GameObject* Kinematic(const std::string& name, Vec3 size,
                               engine::Transform* parent = nullptr) {
    GameObject* block = GameObject::Create(name, parent);
    block->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    block->AddComponent<engine::BoxCollider>()->SetSize(size);
    block->AddComponent<engine::MeshRenderer>(engine::ShapeDesc::Box(size));
    return block;
  }

  // An escalator at `place` over Loop, with one stair per entry of `stairs`: where it stands
  // (local) and the corner it heads for.
  struct StairAt {
    Vec3 point;
    Destination next;
  };
  EscalatorPro* Escalator(const std::vector<StairAt>& stairs, Vec3 place = Vec3(0),
                          Vec3 stairSize = {1, 0.1f, 0.4f}) {
    GameObject* root = GameObject::Create("Escalator");
    root->GetTransform().SetPosition(place);
    auto* escalator = root->AddComponent<EscalatorPro>();
    escalator->destPoints = Loop;
    for (size_t i = 0; i < stairs.size(); ++i) {
      GameObject* stair = Kinematic("Stair" + std::to_string(i), stairSize, &root->GetTransform());
      stair->GetTransform().SetLocalPosition(stairs[i].point);
      stair->AddComponent<Stair>()->nextDestination = stairs[i].next;
    }
    return escalator;
  }
  static Stair* StairOf(EscalatorPro* escalator, int index) {
    return escalator->Owner().GetTransform().Child(index)->Owner().GetComponent<Stair>();
  }

  // Live cars (objects with a CarItem), in creation order.
  std::vector<GameObject*> Cars() const {
    std::vector<GameObject*> cars;
    for (GameObject* o : runtime.Objects())
      if (!o->IsDestroyRequested() && o->GetComponent<CarItem>()) cars.push_back(o);
    return cars;
  }

  // Warnings logged that hold `text`.
  int WarningsWith(const std::string& text) const {
    int n = 0;
    for (const std::string& line : warnings) n += line.find(text) != std::string::npos;
    return n;
  }
};

inline void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace gimmick_test
