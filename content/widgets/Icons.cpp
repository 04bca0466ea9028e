/*
 * Turns a shape described by a point test into a tinted picture. GlyphImage asks GlyphSprite for
 * the sprite; on the first request for a glyph, that takes a test from GlyphShape, has Rasterise
 * sample it over the pixel grid, and keeps the result for later requests. The tests work in a unit
 * square with y down, so they do not depend on the pixel size.
 */
#include "content/widgets/Icons.h"

#include "content/widgets/ShapeMath.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"

namespace widgets {

using engine::Vec2;

namespace {

constexpr int Side = 96;
constexpr float Pi = 3.14159265f;

bool InRect(Vec2 p, Vec2 min, Vec2 max) {
  return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y;
}

using Inside = std::function<bool(Vec2)>;

Inside GlyphShape(Glyph glyph) {
  const Vec2 c{0.5f, 0.5f};
  switch (glyph) {
    case Glyph::Gear:
      return [c](Vec2 p) {
        const Vec2 d = p - c;
        const float r = Length(d);
        const float angle = std::atan2(d.y, d.x);
        // The cosine peaks eight times per turn, giving eight teeth 45 degrees apart. At radius
        // 0.4 a point at angle 0 is inside a tooth, while one at 22.5 degrees has cosine -1 and is
        // outside.
        const bool tooth = std::cos(angle * 8) > 0.25f;
        return r > 0.15f && (r < 0.32f || (tooth && r < 0.44f));
      };
    case Glyph::Home:
      return [](Vec2 p) {
        static const std::vector<Vec2> roof = {{0.5f, 0.1f}, {0.92f, 0.5f}, {0.08f, 0.5f}};
        const bool body = InRect(p, {0.2f, 0.45f}, {0.8f, 0.88f});
        const bool door = InRect(p, {0.42f, 0.62f}, {0.58f, 0.88f});
        return (InPolygon(roof, p) || body) && !door;
      };
    case Glyph::Retry:
      return [c](Vec2 p) {
        const Vec2 d = p - c;
        const float r = Length(d);
        // y is negated because it runs down; without that the gap between 50 and 110 degrees would
        // open at the bottom, away from the arrow head.
        float angle = std::atan2(-d.y, d.x) * 180 / Pi;  // 0 right, counter-clockwise, y up
        if (angle < 0) angle += 360;
        const bool arc = r > 0.24f && r < 0.36f && !(angle > 50 && angle < 110);
        static const std::vector<Vec2> head = {{0.5f, 0.06f}, {0.74f, 0.2f}, {0.5f, 0.34f}};
        return arc || InPolygon(head, p);
      };
    case Glyph::Next:
      return [](Vec2 p) {
        // Distance to a segment gives a stroke with round ends, here 0.2 thick; the shared end
        // point joins the two strokes into a corner.
        return SegmentDistance(p, {0.34f, 0.18f}, {0.68f, 0.5f}) < 0.1f ||
               SegmentDistance(p, {0.68f, 0.5f}, {0.34f, 0.82f}) < 0.1f;
      };
    case Glyph::Pause:
      return [](Vec2 p) {
        return InRect(p, {0.24f, 0.18f}, {0.42f, 0.82f}) ||
               InRect(p, {0.58f, 0.18f}, {0.76f, 0.82f});
      };
    case Glyph::Play:
      return [](Vec2 p) {
        static const std::vector<Vec2> tri = {{0.3f, 0.18f}, {0.82f, 0.5f}, {0.3f, 0.82f}};
        return InPolygon(tri, p);
      };
    case Glyph::Check:
      return [](Vec2 p) {
        return SegmentDistance(p, {0.2f, 0.52f}, {0.42f, 0.74f}) < 0.09f ||
               SegmentDistance(p, {0.42f, 0.74f}, {0.8f, 0.28f}) < 0.09f;
      };
    case Glyph::Cross:
      return [](Vec2 p) {
        return SegmentDistance(p, {0.24f, 0.24f}, {0.76f, 0.76f}) < 0.09f ||
               SegmentDistance(p, {0.76f, 0.24f}, {0.24f, 0.76f}) < 0.09f;
      };
    case Glyph::Bolt:
      return [](Vec2 p) {
        static const std::vector<Vec2> bolt = {{0.60f, 0.04f}, {0.18f, 0.56f}, {0.46f, 0.56f},
                                               {0.36f, 0.96f}, {0.84f, 0.40f}, {0.55f, 0.40f},
                                               {0.72f, 0.04f}};
        return InPolygon(bolt, p);
      };
  }
  // A value outside the enum gets an empty shape, hence a fully transparent sprite.
  return [](Vec2) { return false; };
}

std::shared_ptr<const engine::UiSprite> Rasterise(const Inside& inside) {
  // Starts all white; the loop rewrites alpha alone, so edge pixels fade without darkening.
  std::vector<uint8_t> rgba(Side * Side * 4, 255);
  for (int y = 0; y < Side; ++y)
    for (int x = 0; x < Side; ++x) {
      int hits = 0;
      // s % 4 picks the column and s / 4 the row, sampling at 0.125, 0.375, 0.625 and 0.875 of the
      // pixel.
      for (int s = 0; s < 16; ++s)
        hits += inside({(x + (s % 4 + 0.5f) / 4) / Side, (y + (s / 4 + 0.5f) / 4) / Side});
      // Multiplies first to keep the fraction: 8 of 16 hits give 127, and 16 give 255.
      rgba[(y * Side + x) * 4 + 3] = static_cast<uint8_t>(hits * 255 / 16);
    }
  return engine::UiSprite::FromPixels(Side, Side, rgba.data());
}

}  // namespace

std::shared_ptr<const engine::UiSprite> GlyphSprite(Glyph glyph) {
  static std::map<Glyph, std::shared_ptr<const engine::UiSprite>> cache;
  auto& sprite = cache[glyph];
  if (!sprite) sprite = Rasterise(GlyphShape(glyph));
  return sprite;
}

engine::UiImage* GlyphImage(engine::UiRect* rect, Glyph glyph, engine::Color color) {
  auto* image = rect->Owner().AddComponent<engine::UiImage>();
  image->sprite = GlyphSprite(glyph);
  image->color = color;
  image->preserveAspect = true;
  image->acceptsPointer = false;
  return image;
}

}  // namespace widgets
