#pragma once
// The process-wide text and picture resources of the UI: the fonts, the atlas texture's
// pixels and the glyph cache. Made on first use; lives until the process ends.
#include "engine/ui/FontLibrary.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/UiAtlas.h"

namespace engine {

class UiResources {
 public:
  static UiResources& Get();
  FontLibrary& Fonts() { return fonts_; }
  UiAtlas& Atlas() { return atlas_; }
  GlyphCache& Glyphs() { return glyphs_; }

 private:
  UiResources() : glyphs_(fonts_, atlas_) {}
  FontLibrary fonts_;
  UiAtlas atlas_;
  GlyphCache glyphs_;
};

}  // namespace engine
