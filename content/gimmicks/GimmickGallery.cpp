#include "content/gimmicks/GimmickGallery.h"

#include <memory>

#include "content/gimmicks/CreativeOverlay.h"
#include "content/stages/FlipSandbox.h"
#include "content/stages/FlipSandboxHud.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LayoutLoader.h"
#include "host/audio/BKMusic.h"
#include "ingame/gimmicks/GimmickComponents.h"
#include "player/PlayerModel.h"
#include "player/PlayerViewModel.h"

namespace {

void Build() {
  auto stage = engine::ResourceStore::Default().Load<engine::Prefab>(GimmickGalleryStagePath);
  engine::GameObject* root = stage ? stage->Instantiate() : nullptr;
  if (!root) {
    engine::Log::Error(std::string(GimmickGalleryScene) + ": \"" + GimmickGalleryStagePath +
                       "\" could not be built; the scene is empty");
    return;
  }
  engine::GameObject::Create("BKMusic")->AddComponent<BKMusic>();
  std::shared_ptr<PlayerModel> model = StartFlipSandboxRun(root);
  if (!model) return;
  engine::Transform* player = root->GetTransform().FindChild("Player");
  auto* character = player && player->ChildCount() > 0
                        ? player->Child(0)->Owner().GetComponent<PlayerViewModel>()
                        : nullptr;
  engine::GameObject::Create("Hud")->AddComponent<FlipSandboxHud>(model, character);
}

}  // namespace

void RegisterGimmickGallery() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Default();
  RegisterGimmickComponents(registry);
  engine::ResourceStore& store = engine::ResourceStore::Default();
  engine::LayoutLoader::RegisterLayoutFolder(store, "Stage", registry);
  engine::LayoutLoader::RegisterLayoutFolder(store, "Props", registry);
  engine::LayoutLoader::RegisterMaterialFolder(store, "Material");
  store.RegisterPrefab(CreativeOverlayPath, BuildCreativeOverlay);
  engine::SceneManager::Register(GimmickGalleryScene, -1, Build);
}
