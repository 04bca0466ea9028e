#include "engine/ui/UiAtlas.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <new>

namespace engine {

namespace {
constexpr int WhiteBlock = 4;
}

UiAtlas::UiAtlas()
    : pixels_(static_cast<uint8_t*>(std::calloc(static_cast<size_t>(Size) * Size * 4, 1))) {
  if (!pixels_) throw std::bad_alloc();
  glyphs_ = {0, Size / 2, {}, WhiteBlock + Padding, {}};
  pictures_ = {Size / 2, Size, {}, Size / 2 + Padding, {}};
  for (int y = 0; y < WhiteBlock; ++y)
    std::memset(&pixels_[static_cast<size_t>(y) * Size * 4], 255, WhiteBlock * 4);
  MarkDirty(glyphs_, 0, WhiteBlock + Padding);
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
  // A new shelf's rows (and the one above, read by a filtered top edge) reach the texture
  // with the next upload, so the padding around every entry is transparent there too.
  MarkDirty(area, area.nextY - 1, area.nextY + h);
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
  MarkDirty(r.y < glyphs_.bottom ? glyphs_ : pictures_, r.y, r.y + r.height);
}

void UiAtlas::ResetGlyphs() {
  // Only the rows shelves took hold anything; the rest were never written.
  const int used = glyphs_.nextY;
  glyphs_.shelves.clear();
  glyphs_.nextY = WhiteBlock + Padding;
  const size_t first = static_cast<size_t>(glyphs_.nextY) * Size * 4;
  std::memset(&pixels_[first], 0, static_cast<size_t>(used) * Size * 4 - first);
  MarkDirty(glyphs_, glyphs_.nextY, used);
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

void UiAtlas::MarkDirty(Area& area, int first, int end) {
  RowRange& d = area.dirty;
  if (d.Empty()) {
    d = {first, end};
  } else {
    d.first = std::min(d.first, first);
    d.end = std::max(d.end, end);
  }
}

void UiAtlas::MarkUsedDirty() {
  MarkDirty(glyphs_, glyphs_.top, glyphs_.nextY);  // the white block at least
  if (!pictures_.shelves.empty()) MarkDirty(pictures_, pictures_.top, pictures_.nextY);
}

void UiAtlas::MarkUploaded() {
  glyphs_.dirty = pictures_.dirty = {};
}

}  // namespace engine
