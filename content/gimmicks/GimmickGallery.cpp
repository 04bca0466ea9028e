#include "content/gimmicks/GimmickGallery.h"

#include <memory>

#include "content/stages/FlipSandbox.h"
#include "content/stages/FlipSandboxHud.h"
#include "content/stages/StageLayouts.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "host/audio/BKMusic.h"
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
  RegisterStageLayouts();
  engine::SceneManager::Register(GimmickGalleryScene, -1, Build);
}
