/*
 * Registers a font file's face 0 with the UI's shared font library and keeps the number it gets in
 * a shared asset.
 */
#include "engine/ui/Font.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/ui/UiResources.h"

namespace engine {

LoadedAsset Font::Load(const AssetFile& file) {
  std::string error;
  const int face = UiResources::Get().Fonts().AddFace(file.file.string(), 0, error);
  if (face < 0) {
    Log::Warning("font " + file.file.string() + " cannot be used: " + error);
    return {};
  }
  return {std::make_shared<Font>(face, file.file.string()), {}};
}

}  // namespace engine
