/*
 * Finds the HUD by testing the components of the "Scripts" object for the interface, passing over
 * those already marked for destruction.
 */
#include "shell/panels/IInGameUI.h"

#include "engine/core/GameObject.h"

IInGameUI* IInGameUI::Find() {
  engine::GameObject* scripts = engine::GameObject::FindByName(ScriptsObject);
  if (!scripts) return nullptr;
  for (const auto& component : scripts->Components())
    if (auto* ui = dynamic_cast<IInGameUI*>(component.get());
        ui && !component->IsDestroyRequested())
      return ui;
  return nullptr;
}
