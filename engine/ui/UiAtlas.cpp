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
  glyphs_ = {WhiteBlock + Padding, Size / 2, {{0, WhiteBlock + Padding, Size}}, {}};
  pictures_ = {Size / 2, Size, {{0, Size / 2, Size}}, {}};
  for (int y = 0; y < WhiteBlock; ++y)
    std::memset(&pixels_[static_cast<size_t>(y) * Size * 4], 255, WhiteBlock * 4);
  MarkDirty(glyphs_, 0, WhiteBlock + Padding);
}

int UiAtlas::Area::UsedEnd() const {
  int end = start;
  for (const Span& s : skyline) end = std::max(end, s.y);
  return end;
}

void UiAtlas::Empty(Area& area) {
  // Rows below the skyline's highest point were never written.
  const int used = area.UsedEnd();
  const size_t first = static_cast<size_t>(area.start) * Size * 4;
  std::memset(&pixels_[first], 0, static_cast<size_t>(used) * Size * 4 - first);
  MarkDirty(area, area.start, used);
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
  // The entry's rows, padding included, and the row above it (read by a filtered top edge)
  // reach the texture with the next upload, so all the texels it may read are defined there.
  MarkDirty(area, std::max(bestY - 1, 0), bestY + h);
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
  MarkDirty(r.y < glyphs_.bottom ? glyphs_ : pictures_, r.y, r.y + r.height);
}

void UiAtlas::ResetGlyphs() {
  Empty(glyphs_);
  ++glyphGeneration_;
}

void UiAtlas::ResetPictures() {
  Empty(pictures_);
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
  MarkDirty(glyphs_, 0, glyphs_.UsedEnd());  // the white block at least
  if (pictures_.UsedEnd() > pictures_.start)
    MarkDirty(pictures_, pictures_.start - 1, pictures_.UsedEnd());
}

void UiAtlas::MarkUploaded() {
  glyphs_.dirty = pictures_.dirty = {};
}

}  // namespace engine
