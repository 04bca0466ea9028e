/*
 * Computes small RGBA pictures pixel by pixel and hands them out as shared sprites, each made on
 * first request and then reused. The prizes go through Draw, which samples a colour function over
 * the unit square and averages the samples. AgeMark instead works in pixels with signed distances,
 * taking its lettering from Strokes by way of TextSegments.
 */
#include "content/panels/PanelSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/widgets/Palette.h"
#include "content/widgets/ShapeMath.h"
#include "engine/core/Math.h"

namespace panels {

using engine::Color;
using engine::Vec2;

namespace {

// A colour per pixel (unit square, y down; alpha 0: nothing), 4 x 4 samples per pixel.
using Paint = std::function<Color(Vec2)>;

// Averages 16 samples per pixel, with colour weighted by alpha. If 8 samples are opaque red and 8
// are clear, r and a both reach 8: the colour is 8 / 8, full red, and the alpha is 8 / 16 * 255,
// stored as 127. Without the weighting, clear samples would darken the edges.
std::shared_ptr<const engine::UiSprite> Draw(int width, int height, const Paint& paint) {
  constexpr int n = 4;
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int s = 0; s < n * n; ++s) {
        // s % n picks the column and s / n the row of the 4 x 4 grid; the 0.5 centres each sample
        // in its sub-cell, so the first one lies 0.125 pixel in from the left and top.
        const Color c =
            paint({(x + (s % n + 0.5f) / n) / width, (y + (s / n + 0.5f) / n) / height});
        r += c.r * c.a;
        g += c.g * c.a;
        b += c.b * c.a;
        a += c.a;
      }
      uint8_t* px = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      // A pixel with no coverage keeps the zeros it was filled with, which also avoids dividing by
      // zero.
      if (a > 0) {
        px[0] = static_cast<uint8_t>(r / a * 255);
        px[1] = static_cast<uint8_t>(g / a * 255);
        px[2] = static_cast<uint8_t>(b / a * 255);
      }
      px[3] = static_cast<uint8_t>(a / (n * n) * 255);
    }
  return engine::UiSprite::FromPixels(width, height, rgba.data());
}

// Seven-segment strokes of a digit in a cell of 1 x 2 units: a top, b upper right, c lower
// right, d bottom, e lower left, f upper left, g middle.
std::vector<std::array<Vec2, 2>> Strokes(char digit) {
  // y grows downward, so the bottom corners have y = 2. Letters in `on` index `seg` from 'a': '1'
  // gives "bc", entries 1 and 2, which join into the full right side.
  const Vec2 tl{0, 0}, tr{1, 0}, ml{0, 1}, mr{1, 1}, bl{0, 2}, br{1, 2};
  const std::array<std::array<Vec2, 2>, 7> seg = {
      {{tl, tr}, {tr, mr}, {mr, br}, {bl, br}, {ml, bl}, {tl, ml}, {ml, mr}}};
  const char* on = "";
  switch (digit) {
    case '1':
      on = "bc";
      break;
    case '2':
      on = "abged";
      break;
    case '6':
      on = "afedcg";
      break;
    case '8':
      on = "abcdefg";
      break;
    case '+':
      // The plus has no segment letters; it is two strokes crossing at the cell's centre (0.5, 1).
      return {{Vec2{0, 1}, Vec2{1, 1}}, {Vec2{0.5f, 0.5f}, Vec2{0.5f, 1.5f}}};
  }
  std::vector<std::array<Vec2, 2>> out;
  for (const char* s = on; *s; ++s) out.push_back(seg[*s - 'a']);
  return out;
}

// The strokes of `text` as segments, its first cell's top-left at `origin`, cells `cell` wide.
std::vector<std::array<Vec2, 2>> TextSegments(const std::string& text, Vec2 origin, float cell) {
  std::vector<std::array<Vec2, 2>> out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Each character advances 1.45 cells, leaving a gap of 0.45 cell. Strokes are 2 units tall, so
    // a line of text is 2 * cell high.
    const Vec2 at = origin + Vec2(i * cell * 1.45f, 0);
    for (const auto& s : Strokes(text[i])) out.push_back({at + s[0] * cell, at + s[1] * cell});
  }
  return out;
}

}  // namespace

std::shared_ptr<const engine::UiSprite> AgeMark(int rating) {
  static const char* texts[4] = {"8+", "12+", "16+", "18+"};
  static const unsigned colours[4] = {0x37d67a, 0x3d8bfd, 0xffc53d, 0xff5a5f};
  // The range test must come before the cache lookup, which indexes with rating - 1.
  if (rating < 1 || rating > 4) return nullptr;
  static std::array<std::shared_ptr<const engine::UiSprite>, 4> cache;
  // A reference into the cache, so the assignment at the end also stores the sprite for later
  // calls.
  auto& sprite = cache[rating - 1];
  if (sprite) return sprite;
  // Drawn at every launch (the health page holds all four), so one distance sample per pixel
  // with its edge smoothed over a pixel, instead of supersampling: about 1 ms for the four.
  constexpr int W = 128, H = 160;
  const std::string text = texts[rating - 1];
  const Color face = Color::Hex(colours[rating - 1]);
  const float cell = 0.2f * W;
  // The last character adds a cell but no gap. With cell = 25.6, "8+" is 62.72 wide and "12+" is
  // 99.84, both within the 117.76 left between the insets.
  const float width = (text.size() - 1) * cell * 1.45f + cell;
  const auto segments = TextSegments(text, {W / 2.f - width / 2, H / 2.f - cell}, cell);
  const float weight = 0.03f * W, radius = 0.16f * W, inset = 0.04f * W;
  std::vector<uint8_t> rgba(W * H * 4, 0);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const Vec2 p{x + 0.5f, y + 0.5f};
      // Signed distance to the rounded box (pixels, negative inside).
      const Vec2 half{W / 2.f - inset - radius, H / 2.f - inset - radius};
      const Vec2 q{std::fabs(p.x - W / 2.f) - half.x, std::fabs(p.y - H / 2.f) - half.y};
      const float box = widgets::Length({std::fmax(q.x, 0.f), std::fmax(q.y, 0.f)}) +
                        std::fmin(std::fmax(q.x, q.y), 0.f) - radius;
      float stroke = 1e9f;
      for (const auto& seg : segments)
        stroke = std::fmin(stroke, widgets::SegmentDistance(p, seg[0], seg[1]) - weight);
      // Coverage is 1 from half a pixel inside the edge, 0.5 on it and 0 from half a pixel
      // outside.
      const float cover = std::clamp(0.5f - box, 0.f, 1.f);
      const float ink = std::clamp(0.5f - stroke, 0.f, 1.f);
      uint8_t* px = &rgba[(y * W + x) * 4];
      // Ink blends the face colour towards white. Colour is written even where cover is 0, so soft
      // edge pixels keep the face colour.
      px[0] = static_cast<uint8_t>((face.r + (1 - face.r) * ink) * 255);
      px[1] = static_cast<uint8_t>((face.g + (1 - face.g) * ink) * 255);
      px[2] = static_cast<uint8_t>((face.b + (1 - face.b) * ink) * 255);
      px[3] = static_cast<uint8_t>(cover * 255);
    }
  sprite = engine::UiSprite::FromPixels(W, H, rgba.data());
  return sprite;
}

std::shared_ptr<const engine::UiSprite> CoinPrize() {
  static auto sprite = Draw(160, 160, [](Vec2 p) {
    const Vec2 d = p - Vec2(0.5f);
    const float r = std::sqrt(d.x * d.x + d.y * d.y);
    if (r > 0.48f) return Color(0, 0, 0, 0);
    if (r > 0.3f && r < 0.36f) return widgets::CoinRing;
    return p.y < 0.5f ? widgets::Yellow : widgets::CoinShade;
  });
  return sprite;
}

std::shared_ptr<const engine::UiSprite> EnergyPrize() {
  // Static so that the lambda below can use it without a capture.
  static const std::vector<Vec2> bolt = {{0.60f, 0.10f}, {0.26f, 0.55f}, {0.47f, 0.55f},
                                         {0.40f, 0.90f}, {0.76f, 0.43f}, {0.54f, 0.43f},
                                         {0.68f, 0.10f}};
  static auto sprite = Draw(160, 160, [](Vec2 p) {
    const Vec2 d = p - Vec2(0.5f);
    if (d.x * d.x + d.y * d.y > 0.48f * 0.48f) return Color(0, 0, 0, 0);
    return widgets::InPolygon(bolt, p) ? widgets::BoltYellow : widgets::Orange;
  });
  return sprite;
}

std::shared_ptr<const engine::UiSprite> GiftPrize() {
  static auto sprite = Draw(160, 160, [](Vec2 p) {
    const bool ribbon = std::fabs(p.x - 0.5f) < 0.07f;
    if (p.y > 0.38f && p.y < 0.92f && p.x > 0.14f && p.x < 0.86f)
      return ribbon ? widgets::Yellow : widgets::Red;  // the box
    if (p.y > 0.26f && p.y <= 0.38f && p.x > 0.08f && p.x < 0.92f)
      return ribbon ? widgets::Yellow : Color::Hex(0xe03e44);  // the lid
    // The bow: two loops above the lid.
    const Vec2 l = p - Vec2(0.38f, 0.18f), r = p - Vec2(0.62f, 0.18f);
    // Tested after the lid, which therefore hides the bottom of the loops: they reach down to
    // about y = 0.29, while the lid starts at 0.26.
    if (l.x * l.x + l.y * l.y < 0.012f || r.x * r.x + r.y * r.y < 0.012f) return widgets::Yellow;
    return Color(0, 0, 0, 0);
  });
  return sprite;
}

}  // namespace panels
