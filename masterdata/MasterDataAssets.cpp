/*
 * Loads a JSON text asset by path and passes it to the matching MasterDataJson reader. The four
 * public methods differ only in path and reader; LoadTable does the work for them.
 */
#include "masterdata/MasterDataAssets.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ResourceStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "masterdata/MasterDataJson.h"

namespace {

// Table is deduced from the return type of `read`, so the reader passed in decides which table is
// built.
template <class Table>
std::shared_ptr<const Table> LoadTable(engine::ResourceStore* store, const std::string& path,
                                       Table (*read)(const nlohmann::json&, const std::string&)) {
  engine::ResourceStore& resources = store ? *store : engine::ResourceStore::Default();
  const std::shared_ptr<engine::TextAsset> asset = resources.Load<engine::TextAsset>(path);
  // A failed load and an asset without JSON both give null here, so one branch handles both.
  const nlohmann::json* json = asset ? asset->Json() : nullptr;
  if (!json) {
    engine::Log::Warning("master data " + path + " is missing or not JSON; the table is empty");
    // An empty table rather than null lets callers such as LanguageManager walk Values without a
    // check.
    return std::make_shared<const Table>();
  }
  return std::make_shared<const Table>(read(*json, path));
}

}  // namespace

std::shared_ptr<const StageNormalMasterData> MasterDataAssets::StageNormal(
    engine::ResourceStore* store) {
  return LoadTable(store, StageNormalPath, &MasterDataJson::ReadStageNormal);
}

std::shared_ptr<const StageNormalOrderMasterData> MasterDataAssets::StageNormalOrder(
    engine::ResourceStore* store) {
  return LoadTable(store, StageNormalOrderPath, &MasterDataJson::ReadStageNormalOrder);
}

std::shared_ptr<const ParameterMasterData> MasterDataAssets::Parameter(
    engine::ResourceStore* store) {
  return LoadTable(store, ParameterPath, &MasterDataJson::ReadParameter);
}

std::shared_ptr<const LanguageData> MasterDataAssets::Language(engine::ResourceStore* store) {
  return LoadTable(store, LanguagePath, &MasterDataJson::ReadLanguage);
}
