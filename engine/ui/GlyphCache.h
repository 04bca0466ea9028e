#pragma once
// Glyphs rasterised on first use into the UI atlas, keyed by code point, pixel size, weight,
// outline and first face (a Font asset's, -1 for the game's faces). A code point that no font has
// draws a hollow placeholder box, and is logged once per process so a missing glyph is noticed
// without flooding the log.
#include <cstdint>
#include <map>
#include <set>
#include <tuple>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/UiAtlas.h"

namespace engine {

struct GlyphEntry {
  Vec2 uvMin{0}, uvMax{0};
  // Quad relative to the pen on the baseline, pixels, y up: left, bottom, right, top.
  float left = 0, bottom = 0, right = 0, top = 0;
  float advance = 0;
  bool hasInk = false;
  bool missing = false;  // drawn as the placeholder box
};

class GlyphCache {
 public:
  GlyphCache(FontLibrary& fonts, UiAtlas& atlas) : fonts_(fonts), atlas_(atlas) {}

  const GlyphEntry& Get(char32_t codePoint, int pixelSize, FontWeight weight, bool outline,
                        int face = -1);
  FontMetrics Metrics(int pixelSize, FontWeight weight, int face = -1);
  // Width of the dark outline at a pixel size: thin, about 1/24 of the size, at least 1.
  static int OutlinePixels(int pixelSize);
  // Code points that were drawn as placeholders so far.
  const std::set<char32_t>& MissingCodePoints() const { return loggedMissing_; }
  UiAtlas& Atlas() { return atlas_; }

 private:
  using Key = std::tuple<char32_t, int, int, bool, int>;
  FontLibrary& fonts_;
  UiAtlas& atlas_;
  std::map<Key, GlyphEntry> entries_;
  std::map<std::tuple<int, int, int>, FontMetrics> metrics_;
  std::set<char32_t> loggedMissing_;
  uint64_t generation_ = 0;

  GlyphEntry Place(const GlyphBitmap& bitmap);
  static GlyphBitmap Placeholder(int pixelSize, bool outline);
};

}  // namespace engine
