/*
 * Hands the stored look to the RenderSystem, after making sure that a runtime exists to ask for
 * it.
 */
#include "engine/scene/SkyMaterial.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void SkyMaterial::Apply() const {
  if (!Runtime::Exists()) return;
  if (RenderSystem* render = Runtime::Get().GetSystem<RenderSystem>()) render->SetSkyLook(look_);
}

}  // namespace engine
