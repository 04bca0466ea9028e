/*
 * Builds a small physics playground: a checkered ground, a few boxes, a sprung pendulum and a
 * follow camera. Build sets up the scene once and hands the hinge and the virtual camera to
 * SandboxDirector. From then on the director reacts to input by dropping boxes through DropBox,
 * the same function that makes the starting ones, and reverses the pendulum on a timer.
 */
#include "content/sandbox/Sandbox.h"

#include <vector>

#include "content/widgets/Palette.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

const Color BoxColors[] = {widgets::Orange, widgets::Blue, widgets::Yellow, widgets::Green,
                           widgets::Red};

// Size goes to the collider and shape to the renderer, so callers must pass the same measures in
// both or the object will collide where it isn't drawn. No Rigidbody is added: the ground and the
// post stay fixed, and DropBox adds its own.
GameObject* Solid(const char* name, engine::ShapeDesc shape, Vec3 size, Vec3 position,
                  Color color) {
  GameObject* o = GameObject::Create(name);
  o->GetTransform().SetPosition(position);
  o->AddComponent<engine::MeshRenderer>(shape, color);
  o->AddComponent<engine::BoxCollider>()->SetSize(size);
  return o;
}

GameObject* DropBox(Vec3 position) {
  float side = engine::Random::Range(0.4f, 0.9f);
  // The 5 is the number of entries in BoxColors and has to change with it.
  Color color = BoxColors[engine::Random::Range(0, 5)];
  GameObject* box = Solid("Box", engine::ShapeDesc::Box(Vec3(side)), Vec3(side), position, color);
  // A quarter turn covers every orientation, since a box with equal sides looks the same after 90
  // degrees.
  box->GetTransform().SetEulerAngles({0, engine::Random::Range(0.f, 90.f), 0});
  // Mass grows with volume, so all boxes have the same density: a side of 0.5 weighs 2.5 and a
  // side of 0.9 weighs 14.58.
  box->AddComponent<engine::Rigidbody>()->SetMass(side * side * side * 20);
  return box;
}

// Drops boxes on input, swings the pendulum's spring target and keeps the camera on the
// newest box.
class SandboxDirector : public engine::Behaviour {
 public:
  SandboxDirector(engine::HingeJoint* pendulum, engine::VirtualCamera* camera)
      : pendulum_(pendulum), camera_(camera) {}

 protected:
  void OnStart() override {
    CallRepeating([this] { SwingPendulum(); }, 3, 3);
  }
  void OnUpdate() override {
    using engine::Input;
    // The count is tested first, so GetTouch is not called without a touch.
    bool touched = Input::TouchCount() > 0 && Input::GetTouch(0).phase == engine::TouchPhase::Began;
    // One condition for all inputs, so a press reported both as pointer and as touch in the same
    // frame drops one box, not two.
    if (Input::GetPointerDown(0) || Input::GetKeyDown("Space") || touched) {
      float x = engine::Random::Range(-1.5f, 1.5f);
      GameObject* box = DropBox({x, 6, engine::Random::Range(-1.f, 1.f)});
      // Changes just the aim; the camera's position still follows the Focus object.
      if (camera_) camera_->SetLookAt(&box->GetTransform());
    }
  }

 private:
  void SwingPendulum() {
    if (!pendulum_) return;
    engine::HingeSpring spring = pendulum_->Spring();
    // Flips between the two sides: a positive target becomes -50, while zero or a negative one
    // becomes 50. The spring is a copy, so it takes effect through SetSpring, and its other values
    // are kept.
    spring.targetAngle = spring.targetAngle > 0 ? -50.f : 50.f;
    pendulum_->SetSpring(spring);
  }
  engine::Ref<engine::HingeJoint> pendulum_;
  engine::Ref<engine::VirtualCamera> camera_;
};

// The starting boxes are 0.9 apart in height, the largest side DropBox can give, and the lowest
// centre is at 0.5, so they begin without overlapping each other or the ground.
void Build() {
  GameObject* sun = GameObject::Create("Sun");
  sun->GetTransform().SetEulerAngles({50, -30, 0});
  sun->AddComponent<engine::DirectionalLight>();

  // One unit thick and centred at -0.5, which puts the surface at height 0.
  GameObject* ground = Solid("Ground", engine::ShapeDesc::Box({30, 1, 30}), {30, 1, 30},
                             {0, -0.5f, 0}, Color::Hex(0xcfe8c4));
  auto& groundLook = ground->GetComponent<engine::MeshRenderer>()->GetMaterial();
  groundLook.pattern = engine::Pattern::Checker;
  groundLook.patternColor = Color::Hex(0xb7d9a8);
  groundLook.patternScale = 1;

  // A stack to start with.
  for (int i = 0; i < 6; ++i) DropBox({0.3f * (i % 2), 0.5f + 0.9f * i, 0});

  // The pendulum: a post, a beam and a bob hanging from a sprung hinge about the forward axis.
  Solid("Post", engine::ShapeDesc::Box({0.3f, 4, 0.3f}), {0.3f, 4, 0.3f}, {3.5f, 2, 0},
        Color::Hex(0x8d6e63));
  GameObject* bob = GameObject::Create("Bob");
  // The bob hangs 0.6 in front of the post. With a radius of 0.35 against the post's half depth of
  // 0.15 it swings past with 0.1 to spare.
  bob->GetTransform().SetPosition({3.5f, 2.2f, -0.6f});
  bob->AddComponent<engine::MeshRenderer>(engine::ShapeDesc::Sphere(0.35f), Color::Hex(0x3d8bfd));
  bob->AddComponent<engine::SphereCollider>()->SetRadius(0.35f);
  auto* bobBody = bob->AddComponent<engine::Rigidbody>();
  bobBody->SetMass(2);
  // The spring target changes while the bob may be at rest; a sleeping body might not respond to
  // it.
  bobBody->SetCanSleep(false);
  auto* rod = GameObject::Create("Rod", &bob->GetTransform());
  // The rod is 1.8 long, so its middle lies 0.9 above the bob and it reaches from the bob's centre
  // to the hinge.
  rod->GetTransform().SetLocalPosition({0, 0.9f, 0});
  rod->AddComponent<engine::MeshRenderer>(engine::ShapeDesc::Cylinder(0.05f, 1.8f),
                                          Color::Hex(0x546e7a));
  auto* hinge = bob->AddComponent<engine::HingeJoint>();
  // In the bob's own space: 2.2 + 1.8 puts the hinge at height 4, level with the top of the post.
  hinge->SetAnchor({0, 1.8f, 0});
  hinge->SetRotationAxis(engine::Axis::Forward);
  hinge->SetSpring({60, 2, 50});
  hinge->SetUseSpring(true);

  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->GetTransform().SetPosition({0, 4, -11});
  cameraObject->AddComponent<engine::Camera>();
  cameraObject->AddComponent<engine::CameraBrain>();
  GameObject* focus = GameObject::Create("Focus");
  focus->GetTransform().SetPosition({1.2f, 1.8f, 0});
  GameObject* rig = GameObject::Create("Follow Camera");
  auto* follow = rig->AddComponent<engine::VirtualCamera>();
  follow->SetPriority(10);
  follow->SetFollow(&focus->GetTransform());
  // Added to the focus point this gives (-0.8, 4.3, -9) as the place to settle at.
  follow->SetFollowOffset({-2, 2.5f, -9});
  follow->SetFollowDamping(0.5f);
  follow->SetLookAt(&focus->GetTransform());

  // Created last because it needs both the hinge and the virtual camera.
  GameObject::Create("Director")->AddComponent<SandboxDirector>(hinge, follow);
}

}  // namespace

void RegisterSandbox() {
  engine::SceneManager::Register("Sandbox", -1, Build);
}
