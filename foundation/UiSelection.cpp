/*
 * Forwards selection calls to the running UI system, looked up afresh on every call rather than
 * cached.
 */
#include "foundation/UiSelection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UiSystem.h"

namespace {

engine::UiSystem* System() {
  // Exists() is tested first, so Get() runs only while there is a runtime.
  return engine::Runtime::Exists() ? engine::Runtime::Get().GetSystem<engine::UiSystem>() : nullptr;
}

}  // namespace

namespace UiSelection {

engine::UiSelectable* Selected() {
  engine::UiSystem* ui = System();
  return ui ? ui->Selected() : nullptr;
}

void Select(engine::UiSelectable* control) {
  if (engine::UiSystem* ui = System()) ui->Select(control);
}

engine::UiSelectable* On(engine::GameObject* object) {
  return object ? object->GetComponent<engine::UiSelectable>() : nullptr;
}

}  // namespace UiSelection
