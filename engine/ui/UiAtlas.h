#pragma once
// The one texture of the UI pass: an RGBA page holding glyphs and pictures, so a whole
// canvas draws with a single texture bind. The upper half holds glyphs and is emptied when
// full (they are re-rasterised on demand); the lower half holds pictures, which UiSprite
// packs anew from its own copies when it is full (sprites no longer used then give their room
// back). A 4x4 white block at the origin serves plain-colour quads. Only rows that entries
// took (and the row above each entry, which a filtered edge reads) ever go to the texture;
// the others are never sampled, cost no memory here and need no upload.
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
  // Empties the picture half; what was placed there must be placed again.
  void ResetPictures();
  // The largest picture the picture half takes, texels (without padding).
  static constexpr int MaxPictureWidth = Size - Padding;
  static constexpr int MaxPictureHeight = Size / 2 - Padding;
  uint64_t GlyphGeneration() const { return glyphGeneration_; }

  // Texture coordinates of a rect's corners (u right, v down).
  static Vec2 UvMin(const AtlasRect& r);
  static Vec2 UvMax(const AtlasRect& r);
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
  // A skyline: the first free row under each run of columns, left to right, covering every
  // column once. Entries go where they leave the skyline lowest, so small pictures fill the
  // room beside tall ones.
  struct Span {
    int x, y, width;
  };
  struct Area {
    int start, bottom;  // the rows [start, bottom) entries may use
    std::vector<Span> skyline;
    RowRange dirty;
    // The rows entries took: [start, UsedEnd()).
    int UsedEnd() const;
  };
  struct Free {
    void operator()(uint8_t* p) const { std::free(p); }
  };
  // Emptied: the rows entries took are zeroed and go to the texture with the next upload.
  void Empty(Area& area);
  static void MarkDirty(Area& area, int first, int end);
  // Zeroed by the allocator: pages no entry has touched cost no memory.
  std::unique_ptr<uint8_t[], Free> pixels_;
  Area glyphs_;
  Area pictures_;
  uint64_t glyphGeneration_ = 1;

  std::optional<AtlasRect> Allocate(Area& area, int width, int height);
};

}  // namespace engine
