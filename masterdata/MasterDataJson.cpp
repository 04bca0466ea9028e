/*
 * Turns parsed JSON documents into typed record tables, replacing bad input with defaults instead
 * of rejecting the whole document. ReadTable walks the "Values" list and gives each object in it,
 * wrapped in a RecordReader, to a callback together with a freshly built record. The public
 * readers supply those callbacks, which pair field names with members. A RecordReader method
 * writes its output only once the value has passed its check, so the "default" is whatever the
 * member held before the call.
 */
#include "masterdata/MasterDataJson.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

using namespace Shared::Database::Game;

namespace {

// Reads the fields of one record, logging each problem once with its place.
class RecordReader {
 public:
  // Both arguments are kept as references, so they must outlive the reader. ReadTable meets this
  // by using the reader only within the loop pass that owns them.
  RecordReader(const nlohmann::json& record, const std::string& place)
      : record_(record), place_(place) {}

  void Int(const char* field, int& out) const {
    const nlohmann::json* value = Find(field);
    if (!value) return;
    // A float without a fraction counts as an integer: 3.0 reads as 3, while 3.5 is refused.
    const bool integral =
        value->is_number_integer() || value->is_number_unsigned() ||
        (value->is_number_float() && std::floor(value->get<double>()) == value->get<double>());
    const double number = value->is_number() ? value->get<double>() : 0.0;
    // The range is tested as a double, which holds every 32-bit integer exactly. 2147483648 is
    // therefore caught here, before a cast whose result would be undefined.
    if (!integral || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max()) {
      Bad(field, "is not a 32-bit integer");
      return;
    }
    out = static_cast<int>(number);
  }

  void Float(const char* field, float& out) const {
    const nlohmann::json* value = Find(field);
    if (!value) return;
    if (!value->is_number()) {
      Bad(field, "is not a number");
      return;
    }
    out = value->get<float>();
  }

  // A field added after the first tables: missing is no fault (the default stays).
  void OptionalString(const char* field, std::string& out) const {
    // Only absence is silent. A field that is present with the wrong type, null included, still
    // reaches String and is logged.
    if (record_.contains(field)) String(field, out);
  }

  void String(const char* field, std::string& out) const {
    const nlohmann::json* value = Find(field);
    if (!value) return;
    if (!value->is_string()) {
      Bad(field, "is not a string");
      return;
    }
    out = value->get<std::string>();
  }

 private:
  const nlohmann::json* Find(const char* field) const {
    const auto it = record_.find(field);
    if (it == record_.end()) {
      Bad(field, "is missing");
      return nullptr;
    }
    return &*it;
  }

  void Bad(const char* field, const char* what) const {
    engine::Log::Warning(place_ + "." + field + " " + what + "; using the default");
  }

  const nlohmann::json& record_;
  const std::string& place_;
};

template <class Table, class ReadRecord>
Table ReadTable(const nlohmann::json& root, const std::string& source, ReadRecord readRecord) {
  Table table;
  const auto values = root.is_object() ? root.find("Values") : root.end();
  // The object test comes first, so the iterator is dereferenced only after a successful find.
  if (!root.is_object() || values == root.end() || !values->is_array()) {
    engine::Log::Warning(source + ": no \"Values\" list; the table is empty");
    return table;
  }
  for (std::size_t i = 0; i < values->size(); ++i) {
    const nlohmann::json& record = (*values)[i];
    // The index is the position in the JSON list. After a skipped entry it no longer matches the
    // record's index in the table.
    const std::string place = source + ": Values[" + std::to_string(i) + "]";
    if (!record.is_object()) {
      engine::Log::Warning(place + " is not an object; skipped");
      continue;
    }
    // Built anew for each entry, so a field that fails to read cannot inherit the previous
    // record's value.
    typename Table::Record dto;
    readRecord(RecordReader(record, place), dto);
    table.Values.push_back(std::move(dto));
  }
  return table;
}

}  // namespace

StageNormalMasterData MasterDataJson::ReadStageNormal(const nlohmann::json& root,
                                                      const std::string& source) {
  return ReadTable<StageNormalMasterData>(
      root, source, [&source](const RecordReader& r, StageNormalDTO& dto) {
        r.Int("StageId", dto.StageId);
        r.String("StageName", dto.StageName);
        r.Int("ClearScore", dto.ClearScore);
        r.String("BgName", dto.BgName);
        r.String("StageNameJP", dto.StageNameJP);
        r.String("StageNameEN", dto.StageNameEN);
        r.OptionalString("StageNameZH", dto.StageNameZH);
        // Read into a plain int so that only 0 or 1 is ever cast to the enum. A missing or
        // mistyped field leaves 0 with just the reader's warning; a value such as 2 is logged here
        // and becomes 0. StageId was read earlier, so the message can name the stage.
        int sky = 0;
        r.Int("SkyBoxType", sky);
        if (sky != 0 && sky != 1) {
          engine::Log::Warning(source + ": stage " + std::to_string(dto.StageId) +
                               " has SkyBoxType " + std::to_string(sky) + "; using Day");
          sky = 0;
        }
        dto.SkyBoxType = static_cast<SkyBoxType>(sky);
        r.String("ClearSE", dto.ClearSE);
        r.String("FailSE", dto.FailSE);
      });
}

StageNormalOrderMasterData MasterDataJson::ReadStageNormalOrder(const nlohmann::json& root,
                                                                const std::string& source) {
  return ReadTable<StageNormalOrderMasterData>(root, source,
                                               [](const RecordReader& r, StageNormalOrderDTO& dto) {
                                                 r.Int("OrderId", dto.OrderId);
                                                 r.Int("StageId", dto.StageId);
                                                 // Read as a number: a JSON true or false is refused
                                                 // and leaves the default.
                                                 r.Int("IsRepeat", dto.IsRepeat);
                                               });
}

ParameterMasterData MasterDataJson::ReadParameter(const nlohmann::json& root,
                                                  const std::string& source) {
  return ReadTable<ParameterMasterData>(root, source, [](const RecordReader& r, ParameterDTO& dto) {
    r.Int("Id", dto.Id);
    r.String("Keyword", dto.Keyword);
    r.Float("Number", dto.Number);
  });
}

LanguageData MasterDataJson::ReadLanguage(const nlohmann::json& root, const std::string& source) {
  // Keys are not compared here, so records with the same Key all enter the table; LanguageManager
  // settles duplicates when it builds its dictionary.
  return ReadTable<LanguageData>(root, source, [](const RecordReader& r, LanguageDTO& dto) {
    r.String("Key", dto.Key);
    r.String("JP", dto.JP);
    r.String("EN", dto.EN);
    r.OptionalString("ZH", dto.ZH);
  });
}
