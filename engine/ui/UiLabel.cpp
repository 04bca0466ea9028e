/*
 * Lays a text out into glyphs when its inputs change and adds one quad per glyph to the batch on
 * each draw. Draw compares the current inputs with those kept in cache_, rebuilds the block when
 * one differs, and then places the glyphs through the rectangle's screen transform. PreferredSize
 * measures on its own and neither reads nor fills the cache.
 */
#include "engine/ui/UiLabel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiResources.h"

namespace engine {

Vec2 UiLabel::PreferredSize() const {
  const Canvas* canvas = Owner().GetComponentInParent<Canvas>();
  const float ppu = canvas ? canvas->ScaleFactor() : 1;
  const UiRect* rect = Owner().GetComponent<UiRect>();
  const float width = style.wrap && rect ? rect->Size().x : 0;
  return TextLayout::Measure(UiResources::Get().Glyphs(), text_, style, width, ppu);
}

void UiLabel::Draw(const UiDrawContext& ctx) {
  if (text_.empty()) return;
  const UiBox& box = ctx.rect.Box();
  GlyphCache& glyphs = ctx.resources.Glyphs();
  TextStyle s = style;
  s.color = Color(1, 1, 1, 1);  // untagged glyphs take the label colour when drawn
  const uint64_t generation = ctx.resources.Atlas().GlyphGeneration();
  if (cache_.text != text_ || !(cache_.style == s) || cache_.minFontSize != minFontSize ||
      cache_.box != box.size || cache_.pixelsPerUnit != ctx.pixelsPerUnit ||
      cache_.generation != generation) {
    // Keeps the style as it was before shrinking. The loop below lowers s.fontSize, and storing
    // the lowered size would make the comparison above fail on the next draw.
    cache_.style = s;
    cache_.block = TextLayout::Build(glyphs, text_, s, box.size, ctx.pixelsPerUnit);
    // Shrinks in steps of a tenth until the text fits its box (or the smallest size is reached).
    auto overflows = [&box](const TextBlock& block) {
      return block.size.x > box.size.x + 0.5f || block.size.y > box.size.y + 0.5f;
    };
    // From size 40 with a minimum of 30 the steps are 36, 32.4 and 30, the last one clamped up
    // from 29.16. The loop ends there even if the text still overflows.
    while (minFontSize > 0 && s.fontSize > minFontSize && overflows(cache_.block)) {
      s.fontSize = std::max(minFontSize, s.fontSize * 0.9f);
      cache_.block = TextLayout::Build(glyphs, text_, s, box.size, ctx.pixelsPerUnit);
    }
    cache_.minFontSize = minFontSize;
    cache_.text = text_;
    cache_.box = box.size;
    cache_.pixelsPerUnit = ctx.pixelsPerUnit;
    cache_.generation = ctx.resources.Atlas().GlyphGeneration();
  }

  // The box's corner on whole pixels keeps glyph texels on screen pixels.
  const UiAffine& m = ctx.rect.ToScreen();
  UiAffine snapped = m;
  if (m.IsAxisAligned()) {
    const Vec2 corner = m.Apply(box.min);
    snapped.origin += glm::round(corner) - corner;
  }
  Vec4 clip = ctx.clip;
  if (clipToBox) {
    Vec2 c[4];
    ctx.rect.ScreenCorners(c);
    const Vec2 lo = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
    const Vec2 hi = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
    // A glyph's outline and descender may reach a pixel past the box; allow for it.
    clip = Vec4(std::max(clip.x, lo.x - 2), std::max(clip.y, lo.y - 2), std::min(clip.z, hi.x + 2),
                std::min(clip.w, hi.y + 2));
  }
  const Color base = DrawColor();
  for (const PlacedGlyph& g : cache_.block.glyphs) {
    UiQuad q;
    const Vec2 lo = box.min + g.min, hi = box.min + g.max;
    const Vec2 corners[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    const Color own = g.tagged ? g.color : base;
    // An untagged glyph uses 1 here because base.a already holds its alpha. A tag alpha of 0.5 on
    // a label at 0.8 gives 0.4 before the group alpha.
    const Color c = own.WithAlpha((g.tagged ? g.color.a : 1.f) * base.a * ctx.alpha);
    for (int i = 0; i < 4; ++i) {
      q.corners[i] = snapped.Apply(corners[i]);
      q.colors[i] = c;
      q.locals[i] = Vec2(0);
    }
    q.uvMin = g.uvMin;
    q.uvMax = g.uvMax;
    q.clip = clip;
    ctx.batch.Add(q);
  }
}

}  // namespace engine
