#include "engine/scene/JsonFile.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>

namespace engine {

int JsonFile::NestingDepth(const std::string& text) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) deepest = depth;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

bool JsonFile::Parse(const std::string& text, nlohmann::json& out, std::string& problem) {
  if (text.size() > MaxBytes) {
    problem = "larger than " + std::to_string(MaxBytes / 1024) + " KiB";
    return false;
  }
  if (NestingDepth(text) > MaxDepth) {
    problem = "nested deeper than " + std::to_string(MaxDepth) + " levels";
    return false;
  }
  try {
    out = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." without the tag.
    std::string what = e.what();
    const size_t tag = what.find("] ");
    problem = "not valid JSON: " + (tag == std::string::npos ? what : what.substr(tag + 2));
    return false;
  }
  return true;
}

bool JsonFile::Read(const std::filesystem::path& file, nlohmann::json& out, std::string& problem) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (!ec && size > MaxBytes) {
    problem = "larger than " + std::to_string(MaxBytes / 1024) + " KiB";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (ec || !in.is_open()) {
    problem = "cannot be read";
    return false;
  }
  std::string text(std::istreambuf_iterator<char>(in), {});
  if (in.bad()) {
    problem = "cannot be read";
    return false;
  }
  return Parse(text, out, problem);
}

}  // namespace engine
