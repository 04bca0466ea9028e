#pragma once
// Where a night sky's stars can show, so that only those few patches of the sky pay for the
// star field: the sky program marks a star in a cell of directions scaled by CellsPerRadian
// when the cell's hash is under the density, glowing StarGlow around a centre jittered by
// further hashes, above StarsAbove of height. Quads drawn here cover every such glow.
#include <vector>

#include "engine/render/MeshData.h"

namespace engine {

class StarField {
 public:
  static constexpr float CellsPerRadian = 90, StarGlow = 0.22f, StarsAbove = 0.08f;

  // The sky shader's hash of a cell (the same arithmetic; a driver may round it a little
  // differently, hence the slack below).
  static float Hash(Vec3 cell);
  // One quad per cell that may hold a star at `density`: corners are directions from the eye
  // 5 m out (inside a 0.1 to 10 m lens), around the star's centre with room for its glow.
  static MeshData Quads(float density);
};

}  // namespace engine
