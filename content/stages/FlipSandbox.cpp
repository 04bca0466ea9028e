/*
 * Builds the stage once per jump style as a prefab, and a scene around each. Loading a scene
 * instantiates the prefab, adds light and cameras, creates the sound player, starts the run and,
 * if that gave a model, adds the overlay. View, run and overlay all find the character through
 * FindStageCharacter, so the name "Player" and the character's place as its first child must hold.
 * A prefab that fails to load gives a null stage: the scene then has its view but no run and no
 * overlay.
 */
#include "content/stages/FlipSandbox.h"

#include "content/stages/FlipSandboxHud.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "host/audio/BKMusic.h"
#include "player/PlayerModel.h"
#include "player/PlayerViewModel.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using L = FlipSandboxLayout;

// Mesh and collider share one size, so the prop is touched where it is seen. The position is the
// box's centre in the parent's space: a prop standing on the ground needs half its height as y.
GameObject* Prop(const char* name, engine::Transform* parent, Vec3 size, Vec3 position,
                 const engine::Material& look, const char* tag = nullptr) {
  GameObject* o = GameObject::Create(name, parent);
  o->GetTransform().SetLocalPosition(position);
  auto* renderer = o->AddComponent<engine::MeshRenderer>(engine::ShapeDesc::Box(size));
  renderer->SetMaterial(look);
  o->AddComponent<engine::BoxCollider>()->SetSize(size);
  o->GetComponent<engine::BoxCollider>()->SetMaterial(0.7f, 0);
  if (tag) o->SetTag(tag);
  return o;
}

engine::Material Patterned(Color color, engine::Pattern pattern, Color second, float scale,
                           float emission = 0) {
  engine::Material m;
  m.color = color;
  m.pattern = pattern;
  m.patternColor = second;
  m.patternScale = scale;
  m.emission = emission;
  return m;
}

// Keeps a focus point on the character's hips, smoothed so the side camera does not shake
// with every tumble, and restarts the scene on R at any time.
class FlipSandboxDirector : public engine::Behaviour {
 public:
  FlipSandboxDirector(engine::Transform* focus, engine::Transform* hips)
      : focus_(focus), hips_(hips) {}

 protected:
  void OnUpdate() override {
    // Loads the active scene by name, so the same director serves both the backflip and the gainer
    // scene.
    if (engine::Input::GetKeyDown("R"))
      engine::SceneManager::Load(engine::SceneManager::ActiveScene().Name());
  }
  void OnLateUpdate() override {
    // The hips are null when the stage has no character; the focus then stays where the view put
    // it.
    if (!focus_ || !hips_) return;
    const Vec3 target = hips_->Position();
    const Vec3 now = focus_->Position();
    // Closes 12 % of the remaining gap on each call: a gap of 1 m shrinks to 0.88 m, then to about
    // 0.77 m. Quick jolts of the hips are thus mostly lost while a steady move is followed.
    focus_->SetPosition(now + (target - now) * 0.12f);
  }

 private:
  engine::Ref<engine::Transform> focus_;
  engine::Ref<engine::Transform> hips_;
};

void BuildScene(const char* stagePath) {
  auto prefab = engine::ResourceStore::Default().Load<engine::Prefab>(stagePath);
  GameObject* stage = prefab ? prefab->Instantiate() : nullptr;
  BuildFlipSandboxView(stage);
  // The sound player the jump plays through (kept across reloads; a second one removes itself).
  GameObject::Create("BKMusic")->AddComponent<BKMusic>();
  // The overlay shares this model with the character, so it is created only when a run has
  // started.
  if (std::shared_ptr<PlayerModel> model = StartFlipSandboxRun(stage))
    GameObject::Create("Hud")->AddComponent<FlipSandboxHud>(model, FindStageCharacter(stage));
}

}  // namespace

GameObject* BuildFlipSandboxStage(engine::Transform* parent, JumpStyle style,
                                  const RigTuning& tuning) {
  GameObject* stage = GameObject::Create("FlipSandbox", parent);
  engine::Transform* root = &stage->GetTransform();

  // A box 1 m thick centred at -0.5 has its top at y = 0, the level from which the other heights
  // are counted.
  Prop("Ground", root, {12, 1, 40}, {0, -0.5f, 0},
       Patterned(Color::Hex(0xcfe8c4), engine::Pattern::Checker, Color::Hex(0xb7d9a8), 1));
  // 1.5 - (-4.5) gives a platform 6 m long, and the mean of both ends puts its centre at z = -1.5.
  // Moving either end in the layout keeps the two in step.
  const float platformLength = L::PlatformFront - L::PlatformBack;
  Prop("Platform", root, {1.8f, L::PlatformTop, platformLength},
       {0, L::PlatformTop / 2, (L::PlatformFront + L::PlatformBack) / 2},
       Patterned(Color::Hex(0xffc53d), engine::Pattern::Checker, Color::Hex(0xf0b020), 0.5f));
  // 0.8 m deep around z = -6.2, so its near face is at -5.8, leaving 1.3 m of open ground behind
  // the platform's back edge at -4.5.
  Prop("Killer", root, {1.8f, 0.7f, 0.8f}, {0, 0.35f, L::KillerZ},
       Patterned(Color::Hex(0xff4d4f), engine::Pattern::Stripes, Color::Hex(0x5a1416), 0.15f),
       "Killer");
  Prop("ClearPad", root, {1.8f, 0.06f, 1.2f}, {0, 0.03f, L::ClearZ},
       Patterned(Color::Hex(0x37d67a), engine::Pattern::None, Color::Hex(0x37d67a), 1, 0.35f),
       "Clear");
  Prop("Goal", root, {0.5f, 0.5f, 0.5f}, {0, L::GoalY, L::GoalZ},
       Patterned(Color::Hex(0x37d67a), engine::Pattern::None, Color::Hex(0x37d67a), 1, 0.6f),
       "Goal");

  // An empty holder raised to the platform's top; the character is built under it, where
  // FindStageCharacter looks.
  GameObject* player = GameObject::Create("Player", root);
  player->GetTransform().SetLocalPosition({0, L::PlatformTop, 0});
  BuildCharacter(&player->GetTransform(), style, tuning);
  return stage;
}

GameObject* BuildFlipSandboxStage(engine::Transform* parent, JumpStyle style) {
  return BuildFlipSandboxStage(parent, style, ShippedMakeUp(style));
}

PlayerViewModel* FindStageCharacter(GameObject* stage) {
  engine::Transform* player = stage ? stage->GetTransform().FindChild("Player") : nullptr;
  // Also guards Child(0), which needs at least one child. A first child without a PlayerViewModel
  // gives null as well.
  if (!player || player->ChildCount() == 0) return nullptr;
  return player->Child(0)->Owner().GetComponent<PlayerViewModel>();
}

void BuildFlipSandboxView(GameObject* stage) {
  GameObject* sun = GameObject::Create("Sun");
  sun->GetTransform().SetEulerAngles({50, -60, 0});
  sun->AddComponent<engine::DirectionalLight>();

  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->GetTransform().SetPosition({7, 1.6f, 0});
  cameraObject->AddComponent<engine::Camera>()->SetFieldOfView(45);
  cameraObject->AddComponent<engine::CameraBrain>();

  PlayerViewModel* character = FindStageCharacter(stage);
  engine::Transform* hips =
      character && character->hips_rb ? &character->hips_rb->OwnerTransform() : nullptr;
  GameObject* focus = GameObject::Create("CameraFocus");
  // Starting on the hips spares the camera a glide from the origin when the scene opens. Without a
  // character it looks at a point 1 m up.
  focus->GetTransform().SetPosition(hips ? hips->Position() : Vec3{0, 1, 0});
  GameObject* rig = GameObject::Create("Follow Camera");
  auto* follow = rig->AddComponent<engine::VirtualCamera>();
  follow->SetPriority(10);
  // Follow and look-at both use the focus, not the hips, so the director's smoothing steadies the
  // camera's place as well as its aim. The offset is mainly along x, across the z axis on which
  // the props are laid out.
  follow->SetFollow(&focus->GetTransform());
  follow->SetFollowOffset({5.5f, 0.8f, 0.3f});
  follow->SetFollowDamping(0.2f);
  follow->SetLookAt(&focus->GetTransform());
  follow->SetFieldOfView(45);
  GameObject::Create("Director")->AddComponent<FlipSandboxDirector>(&focus->GetTransform(), hips);
}

std::shared_ptr<PlayerModel> StartFlipSandboxRun(GameObject* stage) {
  PlayerViewModel* character = FindStageCharacter(stage);
  if (!character) {
    engine::Log::Warning("FlipSandbox: no character under \"Player\"; nothing to play");
    return nullptr;
  }
  // A new model for each run, so no score or result carries over. Character and caller both
  // receive it.
  auto model = std::make_shared<PlayerModel>("FlipSandbox", 0);
  character->Init(model);
  return model;
}

bool RunHasEnded(const PlayerModel& model) {
  // Reaching the goal alone is not the end: with IsClear true and IsStop false the run goes on
  // until the body rests. IsFinish ends it by itself.
  return model.IsFinish().Value() || (model.IsClear().Value() && model.IsStop().Value());
}

void RegisterFlipSandbox() {
  RegisterCharacters();
  engine::ResourceStore& store = engine::ResourceStore::Default();
  // Only the builder is stored here; the stage is made when the prefab is instantiated. BuildScene
  // looks it up by this same path.
  store.RegisterPrefab(FlipSandboxStagePath, [](engine::Transform* parent) {
    return BuildFlipSandboxStage(parent, JumpStyle::Backflip);
  });
  store.RegisterPrefab(GainerSandboxStagePath, [](engine::Transform* parent) {
    return BuildFlipSandboxStage(parent, JumpStyle::Gainer);
  });
  engine::SceneManager::Register(FlipSandboxScene, -1, [] { BuildScene(FlipSandboxStagePath); });
  engine::SceneManager::Register(GainerSandboxScene, -1,
                                 [] { BuildScene(GainerSandboxStagePath); });
}
