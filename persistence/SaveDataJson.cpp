/*
 * Converts the progress record to JSON text and back, tolerating damage below the root object.
 * While reading, the helpers start from default values, overwrite only what reads, and add each
 * complaint to one shared Problems list that becomes the caller's error text. A returned record
 * therefore does not mean a clean read; the caller has to look at the error as well. Writing uses
 * the ordered JSON type, so the order of the assignments is the order of the keys in the text.
 */
#include "persistence/SaveDataJson.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Collects the fields that did not read; each keeps its default.
class Problems {
 public:
  void Add(const std::string& reason) {
    if (!text_.empty()) text_ += "; ";
    text_ += reason;
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// A JSON integer in the 32-bit range; nothing otherwise (floats, texts, null, too large).
std::optional<int> AsInt32(const Json& value) {
  // Unsigned values are tested before any signed read: 18446744073709551615 fetched as a signed
  // 64-bit number would turn into -1 and pass the range check.
  if (value.is_number_unsigned()) {
    if (value.get<std::uint64_t>() >
        static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
      return std::nullopt;
    }
    return static_cast<int>(value.get<std::uint64_t>());
  }
  // Refuses floats even when they are whole, so 3.0 does not read as 3.
  if (!value.is_number_integer()) return std::nullopt;
  const std::int64_t v = value.get<std::int64_t>();
  if (v < std::numeric_limits<std::int32_t>::min() ||
      v > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(v);
}

// `target` must already hold its default. An absent key leaves it alone without a complaint, so a
// file written before a field existed still reads cleanly. `where` only prefixes the message, as
// in "Stages[2].Score is not a 32-bit integer".
void ReadIntField(const Json& object, const char* key, const std::string& where, int& target,
                  Problems& problems) {
  const auto it = object.find(key);
  if (it == object.end()) return;
  if (const std::optional<int> value = AsInt32(*it)) {
    target = *value;
  } else {
    problems.Add(where + key + " is not a 32-bit integer");
  }
}

// Any object yields a stage, with an empty name or score 0 for what did not read; only a
// non-object is dropped. `index` is the position in the file, so it also counts dropped entries.
std::optional<StageData> ReadStage(const Json& value, std::size_t index, Problems& problems) {
  const std::string where = "Stages[" + std::to_string(index) + "].";
  if (!value.is_object()) {
    problems.Add("Stages[" + std::to_string(index) + "] is not an object");
    return std::nullopt;
  }
  StageData stage;
  const auto name = value.find("StageName");
  if (name != value.end()) {
    if (name->is_string()) {
      stage.StageName = name->get<std::string>();
    } else {
      problems.Add(where + "StageName is not a string");
    }
  }
  ReadIntField(value, "Score", where, stage.Score, problems);
  return stage;
}

}  // namespace

std::string SaveDataJson::Write(const SaveData& data) {
  Json stages = Json::array();
  for (const StageData& stage : data.Stages) {
    Json entry = Json::object();
    entry["StageName"] = stage.StageName;
    entry["Score"] = stage.Score;
    stages.push_back(std::move(entry));
  }
  Json root = Json::object();
  root["Stages"] = std::move(stages);
  root["StageOrder"] = data.StageOrder;
  root["FailCount"] = data.FailCount;
  root["SuccessCount"] = data.SuccessCount;
  // Leaving the key out at -1 loses nothing, because Read then keeps the same default.
  if (data.ClearedOrder >= 0) root["ClearedOrder"] = data.ClearedOrder;
  // Bytes that are not valid UTF-8 are written as the replacement character; the library's default
  // handler would throw and the record would not be written.
  return root.dump(4, ' ', false, Json::error_handler_t::replace);
}

std::optional<SaveData> SaveDataJson::Read(const std::string& text, std::string* error) {
  if (error) error->clear();
  // With exceptions turned off, text that does not parse comes back as a discarded value, tested
  // next.
  const Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    if (error) *error = root.is_discarded() ? "not JSON (or truncated)" : "not a JSON object";
    return std::nullopt;
  }
  Problems problems;
  SaveData data;
  const auto stages = root.find("Stages");
  if (stages != root.end()) {
    if (stages->is_array()) {
      for (std::size_t i = 0; i < stages->size(); ++i) {
        if (std::optional<StageData> stage = ReadStage((*stages)[i], i, problems)) {
          data.Stages.push_back(std::move(*stage));
        }
      }
    } else {
      problems.Add("Stages is not an array");
    }
  }
  ReadIntField(root, "StageOrder", "", data.StageOrder, problems);
  ReadIntField(root, "FailCount", "", data.FailCount, problems);
  ReadIntField(root, "SuccessCount", "", data.SuccessCount, problems);
  ReadIntField(root, "ClearedOrder", "", data.ClearedOrder, problems);
  // Set on success too: a record with a non-empty error was read only in part.
  if (error) *error = problems.Text();
  return data;
}
