/*
 * Parses sizes and rectangles from text. ParseInts splits and converts strictly, and the two
 * public functions then check the number of values and their ranges, answering nullopt instead of
 * correcting bad input.
 */
#include "engine/platform/PlatformSettings.h"

#include <charconv>
#include <vector>

namespace engine {

namespace {

constexpr int MaxPixels = 16384;

// Splits on `separator` and reads each part as a whole number; nullopt on any junk.
std::optional<std::vector<int>> ParseInts(const std::string& text, char separator) {
  std::vector<int> values;
  size_t start = 0;
  while (true) {
    size_t end = text.find(separator, start);
    if (end == std::string::npos) end = text.size();
    int value = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + end;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // Refuses an empty part, a number too big for int, and leftover characters as in "54a".
    // from_chars skips no spaces and takes no plus sign, so those fail as well.
    if (first == last || ec != std::errc() || ptr != last) return std::nullopt;
    values.push_back(value);
    // For "540x960" the first part ends at 3 and the second at 7, the text's size, which finishes
    // the list. A trailing separator leaves an empty last part, which is refused above.
    if (end == text.size()) return values;
    start = end + 1;
  }
}

}  // namespace

std::optional<PixelSize> ParsePixelSize(const std::string& text) {
  auto values = ParseInts(text, 'x');
  if (!values || values->size() != 2) return std::nullopt;
  PixelSize size{(*values)[0], (*values)[1]};
  if (size.width < 1 || size.height < 1 || size.width > MaxPixels || size.height > MaxPixels)
    return std::nullopt;
  return size;
}

std::optional<PixelRect> ParsePixelRect(const std::string& text) {
  auto values = ParseInts(text, ',');
  if (!values || values->size() != 4) return std::nullopt;
  const std::vector<int>& v = *values;
  if (v[0] < 0 || v[1] < 0 || v[2] < 1 || v[3] < 1) return std::nullopt;
  if (v[0] + v[2] > MaxPixels || v[1] + v[3] > MaxPixels) return std::nullopt;
  return PixelRect{static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]),
                   static_cast<float>(v[3])};
}

}  // namespace engine
