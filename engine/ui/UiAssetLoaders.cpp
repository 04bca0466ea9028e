/*
 * Has the store load files with font extensions through Font::Load.
 */
#include "engine/ui/UiAssetLoaders.h"

#include "engine/ui/Font.h"

namespace engine {

void UiAssetLoaders::Register(ResourceStore& store) {
  store.RegisterLoader(FontExtensions, &Font::Load);
}

}  // namespace engine
