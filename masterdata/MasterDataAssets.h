#pragma once
// The shipped master data tables, read from the resource store ("masterdata/StageNormal" is
// assets/masterdata/StageNormal.json). A missing or unreadable asset is logged and gives an
// empty table. Each call reads the table anew; holders keep the table they were given.
#include <memory>
#include <string>

#include "masterdata/MasterDataTables.h"

namespace engine {
class ResourceStore;
}

class MasterDataAssets {
 public:
  static inline const std::string StageNormalPath = "masterdata/StageNormal";
  static inline const std::string StageNormalOrderPath = "masterdata/StageNormalOrder";
  static inline const std::string ParameterPath = "masterdata/Parameter";
  static inline const std::string LanguagePath = "masterdata/Language";

  // The default store is engine::ResourceStore::Default().
  static std::shared_ptr<const StageNormalMasterData> StageNormal(
      engine::ResourceStore* store = nullptr);
  static std::shared_ptr<const StageNormalOrderMasterData> StageNormalOrder(
      engine::ResourceStore* store = nullptr);
  static std::shared_ptr<const ParameterMasterData> Parameter(
      engine::ResourceStore* store = nullptr);
  static std::shared_ptr<const LanguageData> Language(engine::ResourceStore* store = nullptr);
};
