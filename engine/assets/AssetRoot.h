#pragma once
// Where the game's asset folder is when the app was not told: next to the executable
// ("<exe dir>/assets"), in an installed layout ("<exe dir>/../share/quorbelin/assets"), else
// the source tree's assets/ folder this build was made from.
#include <filesystem>

namespace engine {

class AssetRoot {
 public:
  // The first of those folders that exists; empty (logged) when none does.
  static std::filesystem::path Find();
};

}  // namespace engine
