#include "engine/scene/JsonFile.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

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

namespace {

// Follows the parser through the document so that a problem can name its field
// ("objects[2].transform.position"), and notes the first key given twice in one object.
class FieldTracker {
 public:
  bool operator()(int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    switch (event) {
      case Event::object_start:
      case Event::array_start:
        frames_.emplace_back();
        frames_.back().array = event == Event::array_start;
        break;
      case Event::key: {
        Frame& frame = frames_.back();
        frame.key = parsed.get<std::string>();
        if (!frame.keys.insert(frame.key).second && duplicate_.empty())
          duplicate_ = Where() + ": given twice";
        break;
      }
      case Event::object_end:
      case Event::array_end:
        frames_.pop_back();
        [[fallthrough]];
      case Event::value:
        if (!frames_.empty() && frames_.back().array) ++frames_.back().count;
        break;
    }
    return true;
  }

  // The field being read: keys joined by ".", list positions as "[i]"; "" at the top.
  std::string Where() const {
    std::string where;
    for (const Frame& frame : frames_) {
      if (frame.array) {
        where += "[" + std::to_string(frame.count) + "]";
      } else if (!frame.key.empty()) {
        where += (where.empty() ? "" : ".") + frame.key;
      }
    }
    return where;
  }
  const std::string& Duplicate() const { return duplicate_; }

 private:
  struct Frame {
    bool array = false;
    size_t count = 0;  // elements read so far (lists)
    std::string key;   // the latest key (objects)
    std::set<std::string> keys;
  };
  std::vector<Frame> frames_;
  std::string duplicate_;
};

// The parser's message without its "[json.exception....] " tag.
std::string Untagged(const std::exception& e) {
  const std::string what = e.what();
  const size_t tag = what.find("] ");
  return tag == std::string::npos ? what : what.substr(tag + 2);
}

}  // namespace

bool JsonFile::Parse(const std::string& text, nlohmann::json& out, std::string& problem) {
  if (text.size() > MaxBytes) {
    problem = "larger than " + std::to_string(MaxBytes >> 20) + " MiB";
    return false;
  }
  if (NestingDepth(text) > MaxDepth) {
    problem = "nested deeper than " + std::to_string(MaxDepth) + " levels";
    return false;
  }
  FieldTracker tracker;
  try {
    out = nlohmann::json::parse(text, std::ref(tracker));
  } catch (const nlohmann::json::parse_error& e) {
    problem = "not valid JSON: " + Untagged(e);
    return false;
  } catch (const nlohmann::json::out_of_range&) {
    // A number beyond a double's range ("1e999"): named by its field, like any bad value.
    const std::string where = tracker.Where();
    problem = (where.empty() ? "" : where + ": ") + "a number too large for any field";
    return false;
  }
  if (!tracker.Duplicate().empty()) {
    problem = tracker.Duplicate();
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
