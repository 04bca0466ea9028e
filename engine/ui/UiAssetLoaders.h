#pragma once
// The UI's kinds of store asset: fonts (.ttf, .otf, .ttc) as Font. The sprites of sheets are cut
// by UiSprite::CutSheet, which the app hands to the picture loader of engine/render.
#include <string>
#include <vector>

#include "engine/assets/ResourceStore.h"

namespace engine {

class UiAssetLoaders {
 public:
  static inline const std::vector<std::string> FontExtensions = {".ttf", ".otf", ".ttc"};

  static void Register(ResourceStore& store);
};

}  // namespace engine
