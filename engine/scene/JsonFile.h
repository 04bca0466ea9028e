#pragma once
// Reads a data file as JSON with bounds, so that hostile files are refused before they cost
// memory or stack: at most MaxBytes long and at most MaxDepth nested lists and objects. A key
// given twice in one object, or a number beyond any field's range ("1e999"), is refused
// with the field it was found at ("objects[2].name: given twice").
#include <cstddef>
#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class JsonFile {
 public:
  static constexpr size_t MaxBytes = 4 * 1024 * 1024;
  static constexpr int MaxDepth = 64;

  // The file's JSON in `out`; false with a one-line reason in `problem`.
  static bool Read(const std::filesystem::path& file, nlohmann::json& out, std::string& problem);
  // The same for text already in memory.
  static bool Parse(const std::string& text, nlohmann::json& out, std::string& problem);
  // The deepest nesting of lists and objects in a JSON text (outside strings).
  static int NestingDepth(const std::string& text);
};

}  // namespace engine
