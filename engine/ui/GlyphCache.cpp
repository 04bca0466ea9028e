/*
 * Serves glyph entries from a map and fills it on a miss: Get rasterises the glyph, or builds a
 * placeholder, and Place writes it to the atlas. Entries hold atlas coordinates, so they are valid
 * for one atlas generation only and are dropped when it changes. Font metrics do not depend on the
 * atlas and are kept.
 */
#include "engine/ui/GlyphCache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"

namespace engine {

// Size 48 gives 2, and size 10 rounds to 0 and is raised to 1.
int GlyphCache::OutlinePixels(int pixelSize) {
  return std::max(1, static_cast<int>(std::lround(pixelSize / 24.0)));
}

FontMetrics GlyphCache::Metrics(int pixelSize, FontWeight weight, int face) {
  const auto key = std::make_tuple(pixelSize, static_cast<int>(weight), face);
  if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
  return metrics_[key] = fonts_.Metrics(pixelSize, weight, face);
}

// Size 32 gives a box 16 wide and 22 high with a stroke of 2 and an advance of 19.2.
GlyphBitmap GlyphCache::Placeholder(int pixelSize, bool outline) {
  GlyphBitmap b;
  b.width = std::max(3, pixelSize / 2);
  b.height = std::max(4, pixelSize * 7 / 10);
  b.advance = b.width + std::max(1.f, pixelSize * 0.1f);
  b.bearingX = 0;
  b.bearingTop = b.height;
  const int stroke = std::max(1, pixelSize / 16);
  b.rgba.assign(static_cast<size_t>(b.width) * b.height * 4, 0);
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x) {
      const bool edge = x < stroke || y < stroke || x >= b.width - stroke || y >= b.height - stroke;
      if (!edge) continue;
      uint8_t* p = &b.rgba[(static_cast<size_t>(y) * b.width + x) * 4];
      const uint8_t shade = outline ? 40 : 255;  // on coloured buttons the box reads dark
      p[0] = p[1] = p[2] = shade;
      p[3] = 255;
    }
  return b;
}

GlyphEntry GlyphCache::Place(const GlyphBitmap& b) {
  GlyphEntry e;
  e.advance = b.advance;
  // A glyph without ink takes no atlas space but still moves the pen.
  if (b.width <= 0 || b.height <= 0) return e;
  std::optional<AtlasRect> rect = atlas_.AllocateGlyph(b.width, b.height);
  if (!rect) {
    Log::Warning("UI text: glyph atlas full, starting it over");
    atlas_.ResetGlyphs();
    entries_.clear();
    // Taken over here so that the next Get does not throw away the entry about to be stored.
    generation_ = atlas_.GlyphGeneration();
    rect = atlas_.AllocateGlyph(b.width, b.height);
    // Even an emptied atlas has no room: the glyph keeps its advance and is not drawn.
    if (!rect) return e;
  }
  atlas_.Write(*rect, b.rgba.data());
  e.uvMin = atlas_.UvMin(*rect);
  e.uvMax = atlas_.UvMax(*rect);
  e.left = static_cast<float>(b.bearingX);
  e.top = static_cast<float>(b.bearingTop);
  e.right = e.left + b.width;
  e.bottom = e.top - b.height;
  e.hasInk = true;
  return e;
}

// The reference points into entries_, which a later Get may clear; copy the entry to keep it
// longer.
const GlyphEntry& GlyphCache::Get(char32_t cp, int pixelSize, FontWeight weight, bool outline,
                                  int face) {
  if (generation_ != atlas_.GlyphGeneration()) {
    entries_.clear();
    generation_ = atlas_.GlyphGeneration();
  }
  const Key key{cp, pixelSize, static_cast<int>(weight), outline, face};
  if (auto it = entries_.find(key); it != entries_.end()) return it->second;
  GlyphBitmap bitmap;
  const bool found = fonts_.Rasterize(cp, pixelSize, weight, outline ? OutlinePixels(pixelSize) : 0,
                                      &bitmap, face);
  GlyphEntry entry;
  if (found) {
    entry = Place(bitmap);
  } else {
    if (loggedMissing_.insert(cp).second) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
      Log::Warning(std::string("UI text: no font has ") + code + ", drawing a box");
    }
    entry = Place(Placeholder(pixelSize, outline));
    entry.missing = true;
  }
  return entries_[key] = entry;
}

}  // namespace engine
