/*
 * Registers a scene whose builder instantiates the gallery stage, adds music, starts a sandbox run
 * and gives its model to a HUD.
 */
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

namespace {

void Build() {
  auto stage = engine::ResourceStore::Default().Load<engine::Prefab>(GimmickGalleryStagePath);
  // A failed load and a failed instantiation both leave a null root, so one check covers both.
  engine::GameObject* root = stage ? stage->Instantiate() : nullptr;
  if (!root) {
    engine::Log::Error(std::string(GimmickGalleryScene) + ": \"" + GimmickGalleryStagePath +
                       "\" could not be built; the scene is empty");
    return;
  }
  engine::GameObject::Create("BKMusic")->AddComponent<BKMusic>();
  std::shared_ptr<PlayerModel> model = StartFlipSandboxRun(root);
  // Without a model the stage and music stay; just the HUD is left out.
  if (!model) return;
  engine::GameObject::Create("Hud")->AddComponent<FlipSandboxHud>(model, FindStageCharacter(root));
}

}  // namespace

void RegisterGimmickGallery() {
  RegisterStageLayouts();
  // Passes Build as a callback, so the stage path is looked up when Build runs.
  engine::SceneManager::Register(GimmickGalleryScene, -1, Build);
}
