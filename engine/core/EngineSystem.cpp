/*
 * Takes a destroyed system off the Runtime's list while one exists.
 */
#include "engine/core/EngineSystem.h"

#include "engine/core/Runtime.h"

namespace engine {

EngineSystem::~EngineSystem() {
  if (Runtime::Exists()) Runtime::Get().RemoveSystem(this);
}

}  // namespace engine
