/*
 * Turns the JSON sidecar of a sprite sheet into a list of checked slices. Read loads and parses
 * the file, then passes each list item to ReadSlice, which checks its integer fields through
 * ReadInt. A bad item costs only that slice, while an unreadable or misshapen document gives an
 * empty list.
 */
#include "engine/assets/SliceTable.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/FileReader.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Accepts whole numbers from 0 to 65536; 32.0 is refused because JSON holds it as a float.
// Checking the range before narrowing keeps large values from wrapping, and keeps sums such as x +
// width within int.
bool ReadInt(const nlohmann::json& slice, const char* field, int& out) {
  auto it = slice.find(field);
  if (it == slice.end() || !it->is_number_integer()) return false;
  const auto value = it->get<long long>();
  if (value < 0 || value > 1 << 16) return false;
  out = static_cast<int>(value);
  return true;
}

bool ReadSlice(const nlohmann::json& item, SpriteSlice& slice) {
  if (!item.is_object()) return false;
  auto name = item.find("name");
  if (name == item.end() || !name->is_string()) return false;
  slice.name = name->get<std::string>();
  if (!ReadInt(item, "x", slice.x) || !ReadInt(item, "y", slice.y) ||
      !ReadInt(item, "w", slice.width) || !ReadInt(item, "h", slice.height)) {
    return false;
  }
  if (slice.width == 0 || slice.height == 0) return false;
  auto pivot = item.find("pivot");
  // A missing pivot keeps the centre default, but a malformed one rejects the whole slice.
  if (pivot == item.end()) return true;
  if (!pivot->is_array() || pivot->size() != 2 || !(*pivot)[0].is_number() ||
      !(*pivot)[1].is_number()) {
    return false;
  }
  slice.pivotX = (*pivot)[0].get<float>();
  slice.pivotY = (*pivot)[1].get<float>();
  return true;
}

}  // namespace

std::filesystem::path SliceTable::SidecarOf(const std::filesystem::path& picture) {
  std::filesystem::path sidecar = picture;
  // The suffix starts with its own dot, so "Coins.png" becomes "Coins.slices.json".
  sidecar.replace_extension(SidecarSuffix);
  return sidecar;
}

bool SliceTable::HasSidecar(const std::filesystem::path& picture) {
  std::error_code ec;
  return std::filesystem::is_regular_file(SidecarOf(picture), ec);
}

std::vector<SpriteSlice> SliceTable::Read(const std::filesystem::path& sidecar, int pictureWidth,
                                          int pictureHeight) {
  std::vector<SpriteSlice> slices;
  std::string text, error;
  if (!FileReader::Read(sidecar, text, error)) {
    Log::Warning("slice table " + error);
    return slices;
  }
  // With exceptions off, invalid JSON gives a discarded value, which is not an object and so meets
  // the warning below.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  auto list = doc.is_object() ? doc.find("slices") : doc.end();
  if (!doc.is_object() || list == doc.end() || !list->is_array()) {
    Log::Warning("slice table " + sidecar.string() + " needs an object with a \"slices\" list");
    return slices;
  }
  for (size_t i = 0; i < list->size(); ++i) {
    SpriteSlice slice;
    bool ok = ReadSlice((*list)[i], slice);
    if (ok && pictureWidth > 0 && pictureHeight > 0) {
      // Touching the edge is allowed: in a picture 128 wide, x 96 with width 32 fits, x 97 does
      // not.
      ok = slice.x + slice.width <= pictureWidth && slice.y + slice.height <= pictureHeight;
    }
    if (!ok) {
      Log::Warning("slice table " + sidecar.string() + ": slice " + std::to_string(i) +
                   " skipped (needs name, x, y, w > 0, h > 0 inside the picture, pivot [x, y])");
      continue;
    }
    slices.push_back(std::move(slice));
  }
  return slices;
}

}  // namespace engine
