#include "content/boss/BossArena.h"

#include <cstdlib>
#include <memory>

#include "content/character/BossCharacter.h"
#include "content/character/Character.h"
#include "content/stages/FlipSandbox.h"
#include "content/stages/FlipSandboxHud.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "host/audio/BKMusic.h"
#include "player/PlayerModel.h"
#include "player/PlayerViewModel.h"

namespace {
using engine::GameObject;
using engine::Vec3;

GameObject* Prop(const char* name, engine::Transform* parent, Vec3 size, Vec3 position,
                 engine::Color color) {
  GameObject* o = GameObject::Create(name, parent);
  o->GetTransform().SetLocalPosition(position);
  o->AddComponent<engine::MeshRenderer>(engine::ShapeDesc::Box(size), color);
  o->AddComponent<engine::BoxCollider>()->SetSize(size);
  o->GetComponent<engine::BoxCollider>()->SetMaterial(0.7f, 0);
  return o;
}

float Env(const char* name, float fallback) {
  const char* v = std::getenv(name);
  return v ? std::strtof(v, nullptr) : fallback;
}

GameObject* BuildStage(engine::Transform* parent) {
  GameObject* stage = GameObject::Create("BossArena", parent);
  engine::Transform* root = &stage->GetTransform();
  const float top = Env("BA_TOP", 1.0f), back = Env("BA_BACK", -0.6f);
  Prop("Ground", root, {12, 1, 40}, {0, -0.5f, 0}, engine::Color::Hex(0xcfe8c4));
  Prop("Crate", root, {1.8f, top, 3}, {0, top / 2, back + 1.5f}, engine::Color::Hex(0xffc53d));
  GameObject* player = GameObject::Create("Player", root);
  player->GetTransform().SetLocalPosition({0, top, 0});
  BuildCharacter(&player->GetTransform(), JumpStyle::Backflip);
  GameObject* spot = GameObject::Create("BossSpot", root);
  spot->GetTransform().SetLocalPosition({0, 0, Env("BA_BOSS", -1.6f)});
  BuildBossCharacter(&spot->GetTransform());
  return stage;
}

void BuildScene() {
  auto prefab = engine::ResourceStore::Default().Load<engine::Prefab>(BossArenaStagePath);
  GameObject* stage = prefab ? prefab->Instantiate() : nullptr;
  BuildFlipSandboxView(stage);
  GameObject::Create("BKMusic")->AddComponent<BKMusic>();
  if (std::shared_ptr<PlayerModel> model = StartFlipSandboxRun(stage)) {
    engine::Transform* p = stage->GetTransform().FindChild("Player");
    GameObject::Create("Hud")->AddComponent<FlipSandboxHud>(
        model, p->Child(0)->Owner().GetComponent<PlayerViewModel>());
  }
}
}  // namespace

void RegisterBossArena() {
  RegisterBossCharacter();
  engine::ResourceStore::Default().RegisterPrefab(BossArenaStagePath, BuildStage);
  engine::SceneManager::Register(BossArenaScene, -1, BuildScene);
}
