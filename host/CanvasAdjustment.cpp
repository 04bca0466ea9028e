/*
 * Turns the host's size text into pixels, judges whether the proportions are plausible, and
 * computes the canvas match and camera size. The steps are independent: Compute checks only that
 * sizes are positive, so the aspect test is up to its caller.
 */
#include "host/CanvasAdjustment.h"

#include <cassert>
#include <charconv>

namespace {

std::optional<int> PositiveInt(std::string_view piece) {
  int value = 0;
  const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  // Comparing end with the piece's end refuses trailing characters such as "1080px"; an
  // overflowing number sets error.
  if (piece.empty() || error != std::errc() || end != piece.data() + piece.size() || value <= 0)
    return std::nullopt;
  return value;
}

}  // namespace

bool CanvasAdjustment::IsSaneAspect(ScreenPixels screen) {
  if (screen.width <= 0 || screen.height <= 0) return false;
  const double aspect = static_cast<double>(screen.width) / screen.height;
  return aspect >= MinAspect && aspect <= MaxAspect;
}

CanvasAdjustment CanvasAdjustment::Compute(ScreenPixels screen, ScreenPixels design,
                                           float recordedOrthographicSize) {
  assert(screen.width > 0 && screen.height > 0 && design.width > 0 && design.height > 0 &&
         "canvas adjustment needs positive screen and design sizes");
  const float r = static_cast<float>(screen.width) / static_cast<float>(screen.height);
  const float d = static_cast<float>(design.width) / static_cast<float>(design.height);
  CanvasAdjustment out;
  out.match = r < d ? 0.0f : 1.0f;
  // View width is proportional to size × ratio, so this size keeps the design's width visible.
  // With a 1080×1920 design, size 5 and a 1080×2340 screen it is 0.5625 * 5 / 0.4615, about 6.09;
  // a 3:4 screen gives 3.75 and keeps 5.
  const float s = d * recordedOrthographicSize / r;
  out.orthographicSize = s > recordedOrthographicSize ? s : recordedOrthographicSize;
  return out;
}

std::optional<ScreenPixels> CanvasAdjustment::ParseSize(std::string_view info) {
  const size_t first = info.find('_');
  if (first == std::string_view::npos) return std::nullopt;
  const std::string_view rest = info.substr(first + 1);
  const auto width = PositiveInt(info.substr(0, first));
  const auto height = PositiveInt(rest.substr(0, rest.find('_')));
  if (!width || !height) return std::nullopt;
  return ScreenPixels{*width, *height};
}
