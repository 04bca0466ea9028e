#pragma once
// A sky read from data ("Material/Skybox Night"): the backdrop with the light, ambient and fog
// tones that go with it.
#include "engine/assets/Asset.h"
#include "engine/render/Sky.h"

namespace engine {

class SkyMaterial : public Asset {
 public:
  explicit SkyMaterial(const SkyLookSettings& look) : look_(look) {}
  const SkyLookSettings& Look() const { return look_; }
  // Makes this the sky of the running scene and refreshes the light, ambient and fog from it
  // (through the runtime's RenderSystem; nothing happens without one). It holds until the
  // next sky is set, across scene loads.
  void Apply() const;

 private:
  SkyLookSettings look_;
};

}  // namespace engine
