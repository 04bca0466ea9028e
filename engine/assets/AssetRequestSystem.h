#pragma once
// Completes a resource store's asynchronous loads at the start of every frame, so a request
// made during one frame is answered before the next frame's updates. The app adds one to the
// runtime for the game's store.
#include "engine/assets/ResourceStore.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class AssetRequestSystem : public EngineSystem {
 public:
  explicit AssetRequestSystem(ResourceStore& store = ResourceStore::Default()) : store_(store) {}
  void BeginFrame() override { store_.Tick(); }

 private:
  ResourceStore& store_;
};

}  // namespace engine
