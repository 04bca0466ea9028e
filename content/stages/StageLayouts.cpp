#include "content/stages/StageLayouts.h"

#include "content/character/BossCharacter.h"
#include "content/character/Character.h"
#include "content/character/SpectatorFigure.h"
#include "content/stages/CreativeOverlay.h"
#include "engine/assets/ResourceStore.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LayoutFields.h"
#include "engine/scene/LayoutLoader.h"
#include "engine/scene/LayoutRefs.h"
#include "ingame/CameraVM.h"
#include "ingame/InGameComponents.h"
#include "ingame/gimmicks/GimmickComponents.h"

void RegisterStageComponents(engine::ComponentRegistry& registry) {
  // The moving and reacting props (ingame/gimmicks/README.md).
  RegisterGimmickComponents(registry);
  // The stage's camera switch: "normalCamera" and "finishCamera", the object paths of its two
  // virtual cameras.
  registry.Register("CameraVM", [](engine::LayoutFields& fields) -> engine::ComponentRecipe {
    const engine::ObjectRef normal = fields.Path("normalCamera");
    const engine::ObjectRef finish = fields.Path("finishCamera");
    return [normal, finish](engine::GameObject& owner, engine::LayoutRefs& refs) {
      owner.AddComponent<CameraVM>()->SetCameras(
          refs.Get<engine::VirtualCamera>(normal, "VirtualCamera"),
          refs.Get<engine::VirtualCamera>(finish, "VirtualCamera"));
    };
  });
  // The boss, the camera scripts and the spectators' look-at (ingame/InGameComponents.h).
  RegisterInGameComponents(registry);
}

void RegisterStageLayouts() {
  RegisterCharacters();
  RegisterBossCharacter();
  RegisterSpectator();
  engine::ResourceStore::Default().RegisterPrefab(CreativeOverlayPath, BuildCreativeOverlay);
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Default();
  RegisterStageComponents(registry);
  engine::ResourceStore& store = engine::ResourceStore::Default();
  for (const char* folder : {StageFolder, BgFolder, PropsFolder})
    engine::LayoutLoader::RegisterLayoutFolder(store, folder, registry);
  engine::LayoutLoader::RegisterSkyLoader(store);
}
