// Layouts read from files and built into a scene with a real physics world.
#include <gtest/gtest.h>

#include "engine/assets/TextAsset.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "tests/engine/scene/LayoutFixture.h"

namespace scene_test {
namespace {

using engine::GameObject;
using engine::Vec3;

// Ten top-level objects that between them use the parts the tests look at. Camera and component
// references are paths from the layout's root, and "Player/Figure/Head" reaches into the prefab
// placed under Player. Values left out on purpose, such as Finish's priority or the sizes of the
// colliders, check the defaults.
constexpr const char* Room = R"({
  "name": "Room",
  "comment": "one of every part",
  "objects": [
    {"name": "Ground", "position": [0, -0.5, 0], "shape": {"type": "box", "size": [10, 1, 10]},
     "material": {"base": "Material/Tiles", "patternScale": 0.5}, "collider": {"friction": 0.9}},
    {"name": "Pillar", "tag": "Killer", "position": [2, 1, 0], "rotation": [0, 90, 0], "scale": 2,
     "shape": {"type": "cylinder", "radius": 0.25, "height": 1}, "material": "Material/Tiles",
     "collider": {}},
    {"name": "Rug", "shape": {"type": "plane", "width": 2, "depth": 3}, "collider": {},
     "shadows": false},
    {"name": "Ball", "position": [0, 3, 0], "shape": {"type": "sphere", "radius": 0.5},
     "collider": {"bounciness": 0.2},
     "body": {"mass": 2, "drag": 0.1, "lockRotation": ["x", "z"]}},
    {"name": "Player", "position": [0, 0.5, 1], "children": [{"prefab": "Props/Figure"}]},
    {"name": "Hidden", "active": false, "shape": {"type": "box"}},
    {"name": "Cameras", "children": [
      {"name": "Normal", "camera": {"priority": 1, "follow": "Player/Figure/Head",
       "offset": [6, 1, 0], "damping": 0.2, "fieldOfView": 45}},
      {"name": "Finish", "camera": {"follow": "Player/Figure/Head", "lookAt": "Player/Figure/Head"}}
    ]},
    {"name": "Main Camera", "lens": {"fieldOfView": 40, "near": 0.1, "far": 300, "blend": 0.5}},
    {"name": "Sun", "rotation": [50, -60, 0],
     "light": {"color": "#ffeecc", "intensity": 0.9, "shadows": false}},
    {"name": "Turntable", "components": [{"type": "Spinner", "speed": 45, "target": "Ball"}]}
  ]
})";

// Has no name of its own, so an instance is called Figure after the last part of its path.
constexpr const char* Figure = R"({"objects": [
  {"name": "Body", "position": [0, 0.8, 0], "shape": {"type": "capsule", "radius": 0.3, "height": 1.6}},
  {"name": "Head", "position": [0, 1.7, 0], "shape": {"type": "sphere", "radius": 0.15}}
]})";

// Leaves out patternScale, so Ground can set its own value and Pillar shows the default.
constexpr const char* Tiles =
    R"({"color": "#cfe8c4", "pattern": "checker", "patternColor": "#b7d9a8"})";

class LayoutBuild : public LayoutFixture {
 protected:
  // The files are written again for each test, and a test may add more before it loads them. The
  // material needs its own extension; the layouts use the default one.
  void SetUp() override {
    LayoutFixture::SetUp();
    Write("Stage/Room", Room);
    Write("Props/Figure", Figure);
    Write("Material/Tiles", Tiles, ".material");
  }
};

// Compares each axis within 0.0001, since rotations and parent transforms leave small rounding
// errors. A failure is reported at these lines and not at the caller's.
void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(LayoutBuild, EveryPartOfTheFormatBecomesItsComponentWithTheWrittenValues) {
  GameObject* room = Instantiate("Stage/Room");
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->Name(), "Room");
  // One child for each entry at the top of "objects"; nested children and prefabs are not counted
  // here.
  EXPECT_EQ(room->GetTransform().ChildCount(), 10);

  GameObject* ground = At(room, "Ground");
  ASSERT_NE(ground, nullptr);
  ExpectNear(ground->GetTransform().LocalPosition(), {0, -0.5f, 0});
  // The layout gives this collider just a friction, so its size has to come from the box shape.
  ExpectNear(ground->GetComponent<engine::BoxCollider>()->Size(), {10, 1, 10});
  EXPECT_FLOAT_EQ(ground->GetComponent<engine::BoxCollider>()->Friction(), 0.9f);
  const engine::Material& groundLook = ground->GetComponent<engine::MeshRenderer>()->GetMaterial();
  EXPECT_EQ(groundLook.color, engine::Color::Hex(0xcfe8c4)) << "taken from the base material";
  EXPECT_EQ(groundLook.pattern, engine::Pattern::Checker);
  EXPECT_FLOAT_EQ(groundLook.patternScale, 0.5f) << "the layout's own value over the base's";

  GameObject* pillar = At(room, "Pillar");
  EXPECT_EQ(pillar->Tag(), "Killer");
  ExpectNear(pillar->GetTransform().LocalEulerAngles(), {0, 90, 0});
  // A single number for scale applies to the three axes.
  ExpectNear(pillar->GetTransform().LocalScale(), {2, 2, 2});
  EXPECT_NE(pillar->GetComponent<engine::MeshCollider>(), nullptr)
      << "a cylinder collides as a prism";
  // The default, as the base sets no scale. It also shows that Ground's 0.5 was not written into
  // the material both objects share.
  EXPECT_EQ(pillar->GetComponent<engine::MeshRenderer>()->GetMaterial().patternScale, 1);

  GameObject* rug = At(room, "Rug");
  // A plane has no thickness, so it collides as a slab 0.1 m deep. Centred at -0.05 it reaches
  // from -0.1 to 0, which puts its top exactly on the visible surface.
  ExpectNear(rug->GetComponent<engine::BoxCollider>()->Size(), {2, 0.1f, 3});
  ExpectNear(rug->GetComponent<engine::BoxCollider>()->Center(), {0, -0.05f, 0});
  EXPECT_FALSE(rug->GetComponent<engine::MeshRenderer>()->CastsShadows());

  GameObject* ball = At(room, "Ball");
  auto* body = ball->GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_FLOAT_EQ(body->Mass(), 2);
  EXPECT_FLOAT_EQ(body->Drag(), 0.1f);
  // The written list names x and z, so the y axis stays free to turn.
  EXPECT_EQ(body->RotationLocks(), (engine::AxisLocks{true, false, true}));
  EXPECT_FLOAT_EQ(ball->GetComponent<engine::SphereCollider>()->Radius(), 0.5f);
  EXPECT_FLOAT_EQ(ball->GetComponent<engine::SphereCollider>()->Bounciness(), 0.2f);

  GameObject* head = At(room, "Player/Figure/Head");
  ASSERT_NE(head, nullptr) << "the prefab is the first child of Player, under its own name";
  EXPECT_EQ(At(room, "Player")->GetTransform().Child(0)->Owner().Name(), "Figure");
  // Player at (0, 0.5, 1) plus Head at (0, 1.7, 0) gives (0, 2.2, 1), so the Figure object between
  // them adds no offset of its own.
  ExpectNear(head->GetTransform().Position(), {0, 2.2f, 1});
  EXPECT_FALSE(At(room, "Hidden")->ActiveSelf());

  auto* normal = At(room, "Cameras/Normal")->GetComponent<engine::VirtualCamera>();
  auto* finish = At(room, "Cameras/Finish")->GetComponent<engine::VirtualCamera>();
  EXPECT_EQ(normal->Priority(), 1);
  // Finish writes no priority and gets 0, which ranks it below Normal's 1.
  EXPECT_EQ(finish->Priority(), 0);
  EXPECT_EQ(normal->Follow(), &head->GetTransform());
  // Normal names nothing to look at, so this stays null and does not fall back to the follow
  // target.
  EXPECT_EQ(normal->LookAt(), nullptr);
  EXPECT_EQ(finish->LookAt(), &head->GetTransform());
  ExpectNear(normal->FollowOffset(), {6, 1, 0});
  EXPECT_FLOAT_EQ(normal->FollowDamping(), 0.2f);
  EXPECT_FLOAT_EQ(normal->FieldOfView(), 45);

  GameObject* lens = At(room, "Main Camera");
  EXPECT_FLOAT_EQ(lens->GetComponent<engine::Camera>()->FieldOfView(), 40);
  EXPECT_FLOAT_EQ(lens->GetComponent<engine::Camera>()->FarClip(), 300);
  EXPECT_FLOAT_EQ(lens->GetComponent<engine::CameraBrain>()->BlendSeconds(), 0.5f);
  auto* sun = At(room, "Sun")->GetComponent<engine::DirectionalLight>();
  EXPECT_EQ(sun->GetColor(), engine::Color::Hex(0xffeecc));
  EXPECT_FLOAT_EQ(sun->Intensity(), 0.9f);
  EXPECT_FALSE(sun->Shadows());

  auto* spinner = At(room, "Turntable")->GetComponent<Spinner>();
  ASSERT_NE(spinner, nullptr);
  // The path "Ball" in the component's data has become a reference to the object built in this
  // same tree.
  EXPECT_EQ(spinner->target.Get(), ball);
  EXPECT_TRUE(spinner->sawTargetAtWake) << "components wake once the whole tree is built";
  EXPECT_FLOAT_EQ(spinner->speedAtWake, 45);
  // The message is evaluated just when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

TEST_F(LayoutBuild, ABallFromTheLayoutFallsAndComesToRestOnTheGroundFromTheLayout) {
  GameObject* room = Instantiate("Stage/Room");
  ASSERT_NE(room, nullptr);
  // The ball's centre starts at 3 and has 2.5 m to fall; the frame count also leaves time for its
  // small bounces to die out.
  Frames(150);
  // The ground's top is at 0, the rug's slab top too; the ball's radius is 0.5 m.
  EXPECT_NEAR(At(room, "Ball")->GetTransform().Position().y, 0.5f, 0.02f);
}

TEST_F(LayoutBuild, TheStoreServesLayoutFoldersAsPrefabsAndEachInstanceIsItsOwnTree) {
  auto prefab = store_.Load<engine::Prefab>("Stage/Room");
  ASSERT_NE(prefab, nullptr);
  EXPECT_EQ(store_.Load<engine::Prefab>("Stage/Room"), prefab) << "read once, shared";
  // The same path asked for as text gives null: files under Stage are served as prefabs, while
  // those under masterdata are served as text.
  EXPECT_EQ(store_.Load<engine::TextAsset>("Stage/Room"), nullptr);
  Write("masterdata/Table", R"({"Values": []})");
  EXPECT_NE(store_.Load<engine::TextAsset>("masterdata/Table"), nullptr);

  GameObject* holder = GameObject::Create("Holder");
  // Moved far from the origin so that the position of a's Ball tells whether the instance really
  // hangs under the holder.
  holder->GetTransform().SetPosition({100, 0, 0});
  GameObject* a = prefab->Instantiate(&holder->GetTransform());
  GameObject* b = prefab->Instantiate();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->GetTransform().Parent(), &holder->GetTransform());
  // Ball is written at x = 0, so its world x is the holder's 100.
  EXPECT_NEAR(At(a, "Ball")->GetTransform().Position().x, 100, 1e-4f);
  // Both instances contain a Player/Figure/Head; a's camera must follow the one in its own tree
  // and not the one in b.
  auto* cameraOfA = At(a, "Cameras/Normal")->GetComponent<engine::VirtualCamera>();
  EXPECT_EQ(cameraOfA->Follow(), &At(a, "Player/Figure/Head")->GetTransform())
      << "references resolve inside their own instance";
  EXPECT_NE(At(a, "Ball"), At(b, "Ball"));
}

TEST_F(LayoutBuild, AComponentFieldCanListPrefabsAndPoints) {
  // The same prefab is listed twice to show that the entries are kept as written and not merged.
  Write("Stage/Spawn", R"({"objects": [{"name": "Spawner", "components": [
    {"type": "Spawner", "templates": ["Props/Figure", "Props/Figure"], "points": [[0, 1, 2], [3, 4, 5]]}
  ]}]})");
  GameObject* root = Instantiate("Stage/Spawn");
  ASSERT_NE(root, nullptr);
  auto* spawner = At(root, "Spawner")->GetComponent<Spawner>();
  ASSERT_EQ(spawner->templates.size(), 2u);
  // The field holds the store's shared prefab, the same pointer that a later Load returns.
  EXPECT_EQ(spawner->templates[0], store_.Load<engine::Prefab>("Props/Figure"));
  ASSERT_EQ(spawner->points.size(), 2u);
  ExpectNear(spawner->points[1], {3, 4, 5});
}

TEST_F(LayoutBuild, AReferenceThatMissesInsideAPrefabBuildsNothingAndLogsOneLine) {
  // Figure has a Body and a Head but no Nose, so the path fails at its last part, after the prefab
  // has already been found.
  Write("Stage/Lost", R"({"objects": [
    {"name": "Player", "children": [{"prefab": "Props/Figure"}]},
    {"name": "Cam", "camera": {"follow": "Player/Figure/Nose"}}
  ]})");
  EXPECT_EQ(Instantiate("Stage/Lost"), nullptr);
  // Must hold before errors_[0] is read below, and it fails the test if one bad reference logs
  // several lines.
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("Stage/Lost"), std::string::npos) << errors_[0];
  // The log line has to lead the author to the exact field: the layout's path, the place within
  // its JSON, and the path that was not found.
  EXPECT_NE(errors_[0].find("objects[1].camera.follow"), std::string::npos) << errors_[0];
  EXPECT_NE(errors_[0].find("Player/Figure/Nose"), std::string::npos) << errors_[0];
  // Objects are freed at the end of a frame, so the searches by name come after one has run.
  Frames(1);
  EXPECT_EQ(GameObject::FindByName("Lost"), nullptr);
  EXPECT_EQ(GameObject::FindByName("Head"), nullptr) << "the half-built tree never woke";
}

}  // namespace
}  // namespace scene_test
