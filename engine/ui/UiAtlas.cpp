#include "engine/ui/UiAtlas.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace engine {

namespace {
constexpr int WhiteBlock = 4;
}

UiAtlas::UiAtlas() : pixels_(static_cast<size_t>(Size) * Size * 4, 0) {
  glyphs_ = {WhiteBlock + Padding, Size / 2, {}};
  pictures_ = {Size / 2, Size, {}};
  Empty(glyphs_);
  Empty(pictures_);
  for (int y = 0; y < WhiteBlock; ++y)
    std::memset(&pixels_[static_cast<size_t>(y) * Size * 4], 255, WhiteBlock * 4);
}

void UiAtlas::Empty(Area& area) {
  area.skyline = {{0, area.start, Size}};
}

std::optional<AtlasRect> UiAtlas::Allocate(Area& area, int width, int height) {
  assert(width > 0 && height > 0 && "atlas entries need a size");
  const int w = width + Padding, h = height + Padding;
  if (w > Size) return std::nullopt;
  std::vector<Span>& line = area.skyline;
  // The span to start at whose columns [x, x + w) leave the lowest top row.
  size_t best = line.size();
  int bestY = area.bottom;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i].x + w > Size) break;
    int y = 0;
    for (size_t j = i; j < line.size() && line[j].x < line[i].x + w; ++j)
      y = std::max(y, line[j].y);
    if (y + h <= area.bottom && y < bestY) {
      best = i;
      bestY = y;
    }
  }
  if (best == line.size()) return std::nullopt;
  const int x = line[best].x;
  // The new span covers [x, x + w); spans it covers shrink or go.
  size_t end = best;
  while (end < line.size() && line[end].x + line[end].width <= x + w) ++end;
  if (end < line.size() && line[end].x < x + w) {
    line[end].width -= x + w - line[end].x;
    line[end].x = x + w;
  }
  line.erase(line.begin() + static_cast<std::ptrdiff_t>(best),
             line.begin() + static_cast<std::ptrdiff_t>(end));
  line.insert(line.begin() + static_cast<std::ptrdiff_t>(best), Span{x, bestY + h, w});
  // Neighbours at the same height become one span.
  for (size_t i = 0; i + 1 < line.size();)
    if (line[i].y == line[i + 1].y) {
      line[i].width += line[i + 1].width;
      line.erase(line.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    } else {
      ++i;
    }
  return AtlasRect{x, bestY, width, height};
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
  Empty(glyphs_);
  const size_t first = static_cast<size_t>(glyphs_.start) * Size * 4;
  std::memset(&pixels_[first], 0, static_cast<size_t>(glyphs_.bottom) * Size * 4 - first);
  MarkDirty(glyphs_.start, glyphs_.bottom);
  ++glyphGeneration_;
}

void UiAtlas::ResetPictures() {
  Empty(pictures_);
  const size_t first = static_cast<size_t>(pictures_.start) * Size * 4;
  std::memset(&pixels_[first], 0, static_cast<size_t>(pictures_.bottom) * Size * 4 - first);
  MarkDirty(pictures_.start, pictures_.bottom);
}

Vec2 UiAtlas::UvMin(const AtlasRect& r) {
  return {static_cast<float>(r.x) / Size, static_cast<float>(r.y) / Size};
}

Vec2 UiAtlas::UvMax(const AtlasRect& r) {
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
