/*
 * Get returns one function-local static, whose initialisation C++ makes thread-safe.
 */
#include "engine/ui/UiResources.h"

namespace engine {

UiResources& UiResources::Get() {
  static UiResources resources;
  return resources;
}

}  // namespace engine
