#pragma once
// The one texture of the UI pass: an RGBA page holding glyphs and pictures, so a whole
// canvas draws with a single texture bind. The upper half holds glyphs and is emptied when
// full (they are re-rasterised on demand); the lower half holds pictures, which stay for the
// life of the process. A 4x4 white block at the origin serves plain-colour quads. Each half
// starts with a padding row. Only rows of shelves (and the row above each, which a filtered
// edge reads) ever go to the texture; the others are never sampled, cost no memory here and
// need no upload.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct AtlasRect {
  int x = 0, y = 0, width = 0, height = 0;  // texels, y down from the texture's first row
};

class UiAtlas {
 public:
  static constexpr int Size = 2048;  // texels per side
  static constexpr int Padding = 1;  // empty texels around each entry (no filter bleeding)

  UiAtlas();

  std::optional<AtlasRect> AllocateGlyph(int width, int height);
  std::optional<AtlasRect> AllocatePicture(int width, int height);
  // Copies tightly packed RGBA rows into `rect`.
  void Write(const AtlasRect& rect, const uint8_t* rgba);
  // Empties the glyph half; GlyphGeneration() changes so caches drop their entries.
  void ResetGlyphs();
  uint64_t GlyphGeneration() const { return glyphGeneration_; }

  // Texture coordinates of a rect's corners (u right, v down).
  Vec2 UvMin(const AtlasRect& r) const;
  Vec2 UvMax(const AtlasRect& r) const;
  Vec2 WhiteUv() const;

  const uint8_t* Pixels() const { return pixels_.get(); }
  // Rows [first, end) changed since the last MarkUploaded; empty when first >= end.
  struct RowRange {
    int first = 0, end = 0;
    bool Empty() const { return first >= end; }
  };
  // One range per half (glyphs, pictures), so an upload never carries the rows between them.
  std::array<RowRange, 2> DirtyRows() const { return {glyphs_.dirty, pictures_.dirty}; }
  void MarkUploaded();
  // Marks every row in use, for a texture that has none of them yet.
  void MarkUsedDirty();

 private:
  struct Shelf {
    int y, height, nextX;
  };
  struct Area {
    int top, bottom;  // rows [top, bottom)
    std::vector<Shelf> shelves;
    int nextY;
    RowRange dirty;
  };
  struct Free {
    void operator()(uint8_t* p) const { std::free(p); }
  };
  // Zeroed by the allocator: pages no entry has touched cost no memory.
  std::unique_ptr<uint8_t[], Free> pixels_;
  Area glyphs_;
  Area pictures_;
  uint64_t glyphGeneration_ = 1;

  std::optional<AtlasRect> Allocate(Area& area, int width, int height);
  static void MarkDirty(Area& area, int first, int end);
};

}  // namespace engine
