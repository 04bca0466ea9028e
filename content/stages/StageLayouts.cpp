#include "content/stages/StageLayouts.h"

#include "content/character/Character.h"
#include "engine/assets/ResourceStore.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LayoutFields.h"
#include "engine/scene/LayoutLoader.h"
#include "engine/scene/LayoutRefs.h"
#include "ingame/BossPuppet.h"
#include "ingame/CameraVM.h"

void RegisterStageComponents(engine::ComponentRegistry& registry) {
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
  // A boss's balance watch: "body", the object path of its torso's body; "maxTiltDegrees", the
  // lean past which it has fallen. The component's object is the boss's grandchild: its
  // grandparent is hidden until the run plays.
  registry.Register("BossPuppet", [](engine::LayoutFields& fields) -> engine::ComponentRecipe {
    const engine::ObjectRef body = fields.Path("body");
    const float maxTilt = fields.Float("maxTiltDegrees", BossPuppet::DefaultMaxTiltDegrees, 5, 175);
    return [body, maxTilt](engine::GameObject& owner, engine::LayoutRefs& refs) {
      auto* puppet = owner.AddComponent<BossPuppet>();
      puppet->body = refs.Get<engine::Rigidbody>(body, "body");
      puppet->MaxTiltDegrees = maxTilt;
    };
  });
}

void RegisterStageLayouts() {
  RegisterCharacters();
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Default();
  RegisterStageComponents(registry);
  engine::ResourceStore& store = engine::ResourceStore::Default();
  for (const char* folder : {StageFolder, BgFolder, PropsFolder})
    engine::LayoutLoader::RegisterLayoutFolder(store, folder, registry);
  engine::LayoutLoader::RegisterSkyLoader(store);
}
