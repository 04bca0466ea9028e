/*
 * Loads JSON under limits on size and nesting. Read fetches the text and hands it to Parse, which
 * checks both limits before the parser runs and reports failures as a short reason.
 */
#include "engine/scene/JsonFile.h"

#include <nlohmann/json.hpp>

#include "engine/core/FileReader.h"

namespace engine {

// Counts open brackets in one pass without recursion, skipping those inside strings: [{"a": "[["}]
// gives 2.
int JsonFile::NestingDepth(const std::string& text) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string.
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
      // Stray closing brackets may take the depth below zero; the balance is left for the parser
      // to judge.
      --depth;
    }
  }
  return deepest;
}

bool JsonFile::Parse(const std::string& text, nlohmann::json& out, std::string& problem) {
  if (text.size() > MaxBytes) {
    problem = "larger than " + std::to_string(MaxBytes >> 20) + " MiB";
    return false;
  }
  if (NestingDepth(text) > MaxDepth) {
    problem = "nested deeper than " + std::to_string(MaxDepth) + " levels";
    return false;
  }
  try {
    // Assigned only when parsing succeeds, so a syntax error leaves the caller's value as it was.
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
  std::string text;
  if (!FileReader::Read(file, text, problem, MaxBytes)) {
    // Drops the path plus the two characters of ": ", so "a.json: reason" loses 8 characters and
    // becomes "reason".
    problem.erase(0, file.string().size() + 2);  // the reason alone: the caller names the file
    return false;
  }
  return Parse(text, out, problem);
}

}  // namespace engine
