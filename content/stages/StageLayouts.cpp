#include "content/stages/StageLayouts.h"

#include "content/character/BossCharacter.h"
#include "content/character/Character.h"
#include "content/character/SpectatorFigure.h"
#include "content/stages/CreativeOverlay.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LayoutFields.h"
#include "engine/scene/LayoutLoader.h"
#include "engine/scene/LayoutRefs.h"
#include "ingame/CameraVM.h"
#include "ingame/InGameComponents.h"
#include "ingame/gimmicks/GimmickComponents.h"

namespace {

// Whether the sky in use is a night sky: its zenith is dark (the night sky's is #0b1d3a, the
// day's #7cc8ff). A runtime without a render system has the day.
bool UnderNightSky() {
  if (!engine::Runtime::Exists()) return false;
  const auto* render = engine::Runtime::Get().GetSystem<engine::RenderSystem>();
  if (!render) return false;
  const engine::Color top = render->Look().sky.top;
  return 0.2126f * top.r + 0.7152f * top.g + 0.0722f * top.b < 0.3f;
}

}  // namespace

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
  // Scenery of one time of day ("show": "day" or "night"): lit windows and lamp glows by
  // night, sunlit panes by day. Decided when the layout is built, under the sky set before it
  // (the in-game scene switches to the night sky before it builds the stage and background):
  // the object and its children are hidden under the other sky. It adds nothing to the object;
  // keep colliders off such scenery so that a stage plays the same by day and by night.
  registry.Register("TimeOfDay", [](engine::LayoutFields& fields) -> engine::ComponentRecipe {
    fields.Require("show");
    const bool night = fields.Choice("show", {"day", "night"}, 0) == 1;
    return [night](engine::GameObject& owner, engine::LayoutRefs&) {
      if (UnderNightSky() != night) owner.SetActive(false);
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
