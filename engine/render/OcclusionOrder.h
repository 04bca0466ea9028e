#pragma once
// An order of large opaque items (grounds, walls, buildings) in which the depth test spares
// shading what one hides of another: each item goes before every item it may hide, judged
// by their world boxes. Items whose boxes overlap keep the order they came in, so of two faces
// flush with one another (equal depths keep the first drawn) the same one shows as before.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Frustum.h"

namespace engine {

class OcclusionOrder {
 public:
  // Whether, seen from `eye`, `front` may hide part of `back` while `back` can hide nothing
  // of `front`: an axis plane between the boxes has the eye on front's side, and none has it
  // on back's side.
  static bool Before(const BoundingBox& front, const BoundingBox& back, Vec3 eye);

  // Positions into `boxes` (0 to n - 1): of two overlapping boxes the earlier first, of two
  // others a box before the one it is Before; among the boxes free to go, the earliest first
  // (and the earliest of the rest should the relation loop). More than MaxItems boxes keep
  // their order (the work grows with the square).
  const std::vector<unsigned>& FrontToBack(const std::vector<BoundingBox>& boxes, Vec3 eye);
  static constexpr size_t MaxItems = 256;

 private:
  std::vector<std::uint8_t> before_;  // n x n: row a, column b: a goes before b
  std::vector<unsigned> waiting_;     // per box: boxes still to go that must precede it
  std::vector<std::uint8_t> placed_;
  std::vector<unsigned> order_;
};

}  // namespace engine
