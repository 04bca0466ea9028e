#pragma once
// The vertices of one UI pass, built on the CPU each frame and drawn with one draw call per
// batch by UiRenderer. Every quad carries what the shader needs to draw its shape (a rounded
// box by signed distance, an outline ring, a soft shadow edge, a radial fill) and its clip
// rectangle, so shapes, pictures and glyphs all share one texture and one draw call.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct UiVertex {
  Vec2 position;  // screen pixels, y up
  Vec2 uv;        // atlas
  uint8_t color[4];
  Vec2 local;  // pixels from the shape's centre along its own axes
  Vec4 shape;  // half width, half height, corner radius, outline width (pixels; 0: filled)
  Vec4 extra;  // edge softness (pixels), shaped (0/1), radial fill amount 0..1, start (rad)
  Vec4 clip;   // screen-pixel clip box: min x, min y, max x, max y
};

// How a quad is shaded beyond texture x colour.
struct UiQuadShape {
  bool shaped = false;    // evaluate the rounded box below (else a plain textured quad)
  Vec2 halfSize{0};       // pixels
  float radius = 0;       // pixels
  float outline = 0;      // pixels; > 0 draws only a ring of this width
  float softness = 0;     // pixels; > 0 blurs the edge (soft shadow)
  float radialFill = 1;   // 0..1 of a clockwise sweep starting at the top
  float radialStart = 0;  // radians clockwise from the top
};

struct UiQuad {
  Vec2 corners[4];          // screen pixels: bottom-left, bottom-right, top-right, top-left
  Vec2 uvMin{0}, uvMax{0};  // uvMin at the top-left texel
  Color colors[4];          // per corner, same order as corners
  Vec2 locals[4];           // per corner, pixels from the shape centre
  UiQuadShape shape;
  Vec4 clip{-1e9f, -1e9f, 1e9f, 1e9f};
};

class UiBatch {
 public:
  void Clear() {
    vertices_.clear();
    indices_.clear();
  }
  void Add(const UiQuad& quad);
  const std::vector<UiVertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  size_t QuadCount() const { return vertices_.size() / 4; }

 private:
  std::vector<UiVertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace engine
