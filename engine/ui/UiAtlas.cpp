#include "engine/ui/UiAtlas.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace engine {

namespace {
constexpr int WhiteBlock = 4;
}

UiAtlas::UiAtlas() : pixels_(static_cast<size_t>(Size) * Size * 4, 0) {
  glyphs_ = {0, Size / 2, {}, WhiteBlock + Padding};
  pictures_ = {Size / 2, Size, {}, Size / 2};
  for (int y = 0; y < WhiteBlock; ++y)
    std::memset(&pixels_[static_cast<size_t>(y) * Size * 4], 255, WhiteBlock * 4);
}

std::optional<AtlasRect> UiAtlas::Allocate(Area& area, int width, int height) {
  assert(width > 0 && height > 0 && "atlas entries need a size");
  const int w = width + Padding, h = height + Padding;
  if (w > Size) return std::nullopt;
  // First shelf tall enough (and not more than a third taller, to keep shelves tight).
  for (Shelf& s : area.shelves)
    if (h <= s.height && h * 4 >= s.height * 3 && s.nextX + w <= Size) {
      AtlasRect r{s.nextX, s.y, width, height};
      s.nextX += w;
      return r;
    }
  if (area.nextY + h > area.bottom) return std::nullopt;
  area.shelves.push_back({area.nextY, h, w});
  AtlasRect r{0, area.nextY, width, height};
  area.nextY += h;
  return r;
}

std::optional<AtlasRect> UiAtlas::AllocateGlyph(int width, int height) {
  return Allocate(glyphs_, width, height);
}

std::optional<AtlasRect> UiAtlas::AllocatePicture(int width, int height) {
  return Allocate(pictures_, width, height);
}

void UiAtlas::Write(const AtlasRect& r, const uint8_t* rgba) {
  assert(r.x >= 0 && r.y >= 0 && r.x + r.width <= Size && r.y + r.height <= Size);
  for (int y = 0; y < r.height; ++y)
    std::memcpy(&pixels_[(static_cast<size_t>(r.y + y) * Size + r.x) * 4],
                rgba + static_cast<size_t>(y) * r.width * 4, static_cast<size_t>(r.width) * 4);
  MarkDirty(r.y, r.y + r.height);
}

void UiAtlas::ResetGlyphs() {
  glyphs_.shelves.clear();
  glyphs_.nextY = WhiteBlock + Padding;
  const size_t first = static_cast<size_t>(glyphs_.nextY) * Size * 4;
  std::memset(&pixels_[first], 0, static_cast<size_t>(glyphs_.bottom) * Size * 4 - first);
  MarkDirty(glyphs_.nextY, glyphs_.bottom);
  ++glyphGeneration_;
}

Vec2 UiAtlas::UvMin(const AtlasRect& r) const {
  return {static_cast<float>(r.x) / Size, static_cast<float>(r.y) / Size};
}

Vec2 UiAtlas::UvMax(const AtlasRect& r) const {
  return {static_cast<float>(r.x + r.width) / Size, static_cast<float>(r.y + r.height) / Size};
}

Vec2 UiAtlas::WhiteUv() const {
  return Vec2(WhiteBlock * 0.5f / Size);
}

void UiAtlas::MarkDirty(int first, int end) {
  if (dirtyFirst_ >= dirtyEnd_) {
    dirtyFirst_ = first;
    dirtyEnd_ = end;
  } else {
    dirtyFirst_ = std::min(dirtyFirst_, first);
    dirtyEnd_ = std::max(dirtyEnd_, end);
  }
}

void UiAtlas::MarkUploaded() {
  dirtyFirst_ = dirtyEnd_ = 0;
}

}  // namespace engine
