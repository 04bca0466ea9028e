#pragma once
// Builds the master data tables from their JSON form: {"Values": [record, ...]} with each record
// keyed by its field names. Checked once when read: a missing or mistyped field is logged with
// the source, the record index and the field, and gets its default; a record that is not an
// object is logged and skipped; a document without a "Values" list gives an empty table.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "masterdata/MasterDataTables.h"

class MasterDataJson {
 public:
  // `source` names the document in log lines (its file or resource path).
  static StageNormalMasterData ReadStageNormal(const nlohmann::json& root,
                                               const std::string& source);
  static StageNormalOrderMasterData ReadStageNormalOrder(const nlohmann::json& root,
                                                         const std::string& source);
  static ParameterMasterData ReadParameter(const nlohmann::json& root, const std::string& source);
  static LanguageData ReadLanguage(const nlohmann::json& root, const std::string& source);
};
