/*
 * Draws the key and pad button pictures in code and keeps each one for the rest of the process.
 * PromptSprite looks in its cache and calls Rasterise on a miss; that takes the colours and
 * proportions from LookOf and the letter's lines from LetterStrokes, then asks Sample for the
 * colour at 16 points in each pixel. Shapes are worked out in pixels with y pointing down, while
 * letters and their boxes are given as fractions and scaled up in Sample.
 */
#include "content/ingame/PromptSprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "content/widgets/Palette.h"
#include "content/widgets/ShapeMath.h"
#include "engine/core/Math.h"

namespace ingame_content {

using engine::Color;
using engine::Vec2;
using widgets::SegmentDistance;
using widgets::Slate;

namespace {

// Letters as strokes in a unit box (y down), drawn with round ends.
using Strokes = std::vector<std::pair<Vec2, Vec2>>;

// The letters here span 0 to 0.8 across and 0 to 1 down, and the bracket takes the full width. Any
// character without a case gets the bracket, which is how the ' ' of KeySpace reaches it.
Strokes LetterStrokes(char letter) {
  switch (letter) {
    case 'R':
      return {{{0.f, 0.f}, {0.f, 1.f}},       {{0.f, 0.f}, {0.55f, 0.f}},
              {{0.55f, 0.f}, {0.8f, 0.12f}},  {{0.8f, 0.12f}, {0.8f, 0.38f}},
              {{0.8f, 0.38f}, {0.55f, 0.5f}}, {{0.55f, 0.5f}, {0.f, 0.5f}},
              {{0.42f, 0.5f}, {0.85f, 1.f}}};
    case 'N':
      return {{{0.f, 1.f}, {0.f, 0.f}}, {{0.f, 0.f}, {0.8f, 1.f}}, {{0.8f, 1.f}, {0.8f, 0.f}}};
    case 'Y':
      return {{{0.f, 0.f}, {0.4f, 0.5f}}, {{0.8f, 0.f}, {0.4f, 0.5f}}, {{0.4f, 0.5f}, {0.4f, 1.f}}};
    case 'A':
      return {
          {{0.f, 1.f}, {0.4f, 0.f}}, {{0.4f, 0.f}, {0.8f, 1.f}}, {{0.15f, 0.62f}, {0.65f, 0.62f}}};
    case 'X':
      return {{{0.f, 0.f}, {0.8f, 1.f}}, {{0.8f, 0.f}, {0.f, 1.f}}};
    default:  // the Space bar's bracket
      return {{{0.f, 0.35f}, {0.f, 1.f}}, {{0.f, 1.f}, {1.f, 1.f}}, {{1.f, 1.f}, {1.f, 0.35f}}};
  }
}

struct Look {
  char letter;
  bool disc;  // a pad button; else a key cap
  Color face, letterColour;
  Vec2 size;                  // pixels
  Vec2 letterMin, letterMax;  // the letter's box, 0..1 of the sprite
};

Look LookOf(Prompt prompt) {
  const Color white(1, 1, 1, 1);
  const Vec2 square{96, 96};
  const Vec2 letterMin{0.32f, 0.24f}, letterMax{0.68f, 0.66f};
  switch (prompt) {
    case Prompt::KeyR:
      return {'R', false, white, Slate, square, letterMin, letterMax};
    case Prompt::KeyN:
      return {'N', false, white, Slate, square, letterMin, letterMax};
    case Prompt::KeySpace:
      return {' ', false, white, Slate, {192, 96}, {0.3f, 0.36f}, {0.7f, 0.58f}};
    case Prompt::PadY:
      return {'Y', true, widgets::Yellow, white, square, {0.32f, 0.28f}, {0.68f, 0.72f}};
    case Prompt::PadA:
      return {'A', true, widgets::Green, white, square, {0.32f, 0.28f}, {0.68f, 0.72f}};
    case Prompt::PadX:
      return {'X', true, widgets::Blue, white, square, {0.32f, 0.28f}, {0.68f, 0.72f}};
    case Prompt::None:
      break;
  }
  // None ends up with the same look as KeyR; PromptSprite makes a clear picture for it before it
  // would come here.
  return {'R', false, white, Slate, square, letterMin, letterMax};
}

// Signed distance (pixels) to a rounded rectangle centred at c with half size h, radius r.
float RoundedBox(Vec2 p, Vec2 c, Vec2 h, float r) {
  // Negative inside, zero on the outline. For h = (44, 40.16) and r = 19.2 the centre gives q =
  // (-24.8, -20.96), so 0 - 20.96 - 19.2 = -40.16, the distance to the nearest side.
  const Vec2 q = glm::abs(p - c) - h + Vec2(r);
  return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.f) - r;
}

// The colour of one sample point (pixels, y down).
Color Sample(const Look& look, const Strokes& strokes, Vec2 p) {
  const Vec2 size = look.size;
  const float edge = size.y * 0.08f;  // the darker bottom edge that makes it read as pressable
  const Vec2 centre = size * 0.5f;
  // Face and edge are the same shape moved up and down by half of `edge`, so only a strip along
  // the bottom of the lower one shows. At 96 pixels high `edge` is 7.68: the disc (r = 44.16) then
  // fills 0 to 96 exactly, and a key cap runs from 4 to 92.
  bool onFace, onEdge;
  if (look.disc) {
    const float r = size.y * 0.46f;
    onFace = glm::length(p - (centre - Vec2(0, edge * 0.5f))) < r;
    onEdge = !onFace && glm::length(p - (centre + Vec2(0, edge * 0.5f))) < r;
  } else {
    const Vec2 half = size * 0.5f - Vec2(4) - Vec2(0, edge * 0.5f);
    onFace = RoundedBox(p, centre - Vec2(0, edge * 0.5f), half, size.y * 0.2f) < 0;
    onEdge = !onFace && RoundedBox(p, centre + Vec2(0, edge * 0.5f), half, size.y * 0.2f) < 0;
  }
  if (onEdge)
    return look.disc ? Color(look.face.r * 0.78f, look.face.g * 0.78f, look.face.b * 0.78f, 1)
                     : widgets::Grey;
  if (!onFace) return Color(0, 0, 0, 0);
  const Vec2 box = (look.letterMax - look.letterMin) * size;
  const Vec2 local = (p - look.letterMin * size) / box;
  const float width = 0.075f * size.y;  // stroke half width, pixels
  // Both the point and the stroke ends are scaled to pixels before measuring, so a line is equally
  // thick in every direction. The Space bar's box is 76.8 x 21.12 pixels; measured in unit space
  // its strokes would come out stretched. Lines reach 7.2 pixels past the box, which the box must
  // leave room for.
  for (const auto& [a, b] : strokes)
    if (SegmentDistance(local * box, a * box, b * box) < width) return look.letterColour;
  return look.face;
}

std::shared_ptr<const engine::UiSprite> Rasterise(Prompt prompt) {
  const Look look = LookOf(prompt);
  const Strokes strokes = LetterStrokes(look.letter);
  const int w = static_cast<int>(look.size.x), h = static_cast<int>(look.size.y);
  std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float sum[4] = {0, 0, 0, 0};  // premultiplied, to average
      for (int s = 0; s < 16; ++s) {
        // s runs over a 4 x 4 grid of cell centres: s = 6 is column 2, row 1, so the point (x +
        // 0.625, y + 0.375).
        const Color c = Sample(look, strokes, {x + (s % 4 + 0.5f) / 4, y + (s / 4 + 0.5f) / 4});
        sum[0] += c.r * c.a;
        sum[1] += c.g * c.a;
        sum[2] += c.b * c.a;
        sum[3] += c.a;
      }
      uint8_t* px = &rgba[static_cast<size_t>((y * w + x) * 4)];
      // Dividing by the summed alpha keeps clear samples from darkening the rim: 4 white samples
      // of 16 give colour 255 with alpha 63. A pixel with no covered sample has a sum of 0 and is
      // written as black instead of being divided.
      for (int i = 0; i < 3; ++i)
        px[i] = static_cast<uint8_t>(sum[3] > 0 ? std::clamp(sum[i] / sum[3], 0.f, 1.f) * 255 : 0);
      px[3] = static_cast<uint8_t>(std::clamp(sum[3] / 16, 0.f, 1.f) * 255);
    }
  return engine::UiSprite::FromPixels(w, h, rgba.data());
}

}  // namespace

std::shared_ptr<const engine::UiSprite> PromptSprite(Prompt prompt) {
  static std::map<Prompt, std::shared_ptr<const engine::UiSprite>> cache;
  // A first request inserts an empty pointer, which the code below fills through this reference.
  auto& sprite = cache[prompt];
  if (!sprite && prompt == Prompt::None) {
    const uint8_t clear[4] = {0, 0, 0, 0};
    sprite = engine::UiSprite::FromPixels(1, 1, clear);
  }
  if (!sprite) sprite = Rasterise(prompt);
  return sprite;
}

}  // namespace ingame_content
