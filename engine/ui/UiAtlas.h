#pragma once
// The one texture of the UI pass: an RGBA page holding glyphs and pictures, so a whole
// canvas draws with a single texture bind. The upper half holds glyphs and is emptied when
// full (they are re-rasterised on demand); the lower half holds pictures, which UiSprite
// packs anew from its own copies when it is full (sprites no longer used then give their room
// back). A 4x4 white block at the origin serves plain-colour quads.
#include <cstdint>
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

  const uint8_t* Pixels() const { return pixels_.data(); }
  // Rows changed since the last MarkUploaded, as [first, end); empty when first >= end.
  int DirtyFirstRow() const { return dirtyFirst_; }
  int DirtyEndRow() const { return dirtyEnd_; }
  void MarkUploaded();
  void MarkAllDirty() { MarkDirty(0, Size); }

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
  };
  static void Empty(Area& area);
  std::vector<uint8_t> pixels_;
  Area glyphs_;
  Area pictures_;
  uint64_t glyphGeneration_ = 1;
  int dirtyFirst_ = 0, dirtyEnd_ = Size;

  std::optional<AtlasRect> Allocate(Area& area, int width, int height);
  void MarkDirty(int first, int end);
};

}  // namespace engine
