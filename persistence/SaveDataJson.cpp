#include "persistence/SaveDataJson.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Thrown inside Read only, to unwind from a nested field to the single error answer.
struct BadField {
  std::string reason;
};

int ReadInt32(const Json& value, const std::string& field) {
  const bool integral = value.is_number_integer() || value.is_number_unsigned();
  if (!integral) throw BadField{field + " is not an integer"};
  if (value.is_number_unsigned()) {
    if (value.get<std::uint64_t>() >
        static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
      throw BadField{field + " is outside the 32-bit range"};
    }
    return static_cast<int>(value.get<std::uint64_t>());
  }
  const std::int64_t v = value.get<std::int64_t>();
  if (v < std::numeric_limits<std::int32_t>::min() ||
      v > std::numeric_limits<std::int32_t>::max()) {
    throw BadField{field + " is outside the 32-bit range"};
  }
  return static_cast<int>(v);
}

void ReadIntField(const Json& object, const char* key, int& target) {
  const auto it = object.find(key);
  if (it != object.end()) target = ReadInt32(*it, key);
}

StageData ReadStage(const Json& value, std::size_t index) {
  const std::string where = "Stages[" + std::to_string(index) + "]";
  if (!value.is_object()) throw BadField{where + " is not an object"};
  StageData stage;
  const auto name = value.find("StageName");
  if (name != value.end()) {
    if (!name->is_string()) throw BadField{where + ".StageName is not a string"};
    stage.StageName = name->get<std::string>();
  }
  const auto score = value.find("Score");
  if (score != value.end()) stage.Score = ReadInt32(*score, where + ".Score");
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
  return root.dump(4, ' ', false, Json::error_handler_t::replace);
}

std::optional<SaveData> SaveDataJson::Read(const std::string& text, std::string* error) {
  const Json root = Json::parse(text, nullptr, false);
  try {
    if (root.is_discarded()) throw BadField{"not JSON (or truncated)"};
    if (!root.is_object()) throw BadField{"the top level is not an object"};
    SaveData data;
    const auto stages = root.find("Stages");
    if (stages != root.end()) {
      if (!stages->is_array()) throw BadField{"Stages is not an array"};
      for (std::size_t i = 0; i < stages->size(); ++i)
        data.Stages.push_back(ReadStage((*stages)[i], i));
    }
    ReadIntField(root, "StageOrder", data.StageOrder);
    ReadIntField(root, "FailCount", data.FailCount);
    ReadIntField(root, "SuccessCount", data.SuccessCount);
    return data;
  } catch (const BadField& bad) {
    if (error) *error = bad.reason;
    return std::nullopt;
  }
}
