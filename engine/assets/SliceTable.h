#pragma once
// The slices of a sprite sheet, read from the sidecar file next to the picture:
// "Coins.png" is described by "Coins.slices.json":
//   {"slices": [{"name": "coin_0", "x": 0, "y": 0, "w": 32, "h": 32, "pivot": [0.5, 0.5]}, ...]}
// Rectangles are in pixels from the picture's top-left corner; the pivot is a fraction of the
// slice (default the centre). The picture loaders of the renderer and UI build their sprites
// from this table, in its order.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct SpriteSlice {
  std::string name;
  int x = 0, y = 0;                    // pixels from the top-left corner
  int width = 0, height = 0;           // pixels, > 0
  float pivotX = 0.5f, pivotY = 0.5f;  // fraction of the slice, from its top-left corner
};

class SliceTable {
 public:
  static constexpr const char* SidecarSuffix = ".slices.json";

  // The sidecar of a picture file: same folder and stem, SidecarSuffix.
  static std::filesystem::path SidecarOf(const std::filesystem::path& picture);
  static bool HasSidecar(const std::filesystem::path& picture);

  // The slices in file order. A slice with a missing or unfit field is skipped, and a sidecar
  // that is not a JSON object with a "slices" list gives none; each is logged with the file.
  // Slices that reach outside a picture of the given size (pixels; 0 = unknown) are skipped.
  static std::vector<SpriteSlice> Read(const std::filesystem::path& sidecar, int pictureWidth = 0,
                                       int pictureHeight = 0);
};

}  // namespace engine
