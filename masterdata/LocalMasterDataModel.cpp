/*
 * Keeps three shared tables that come either from SetTables or, on first use, from
 * MasterDataAssets.
 */
#include "masterdata/LocalMasterDataModel.h"

#include "masterdata/MasterDataAssets.h"
#include "masterdata/ParameterService.h"

// A null argument makes the next use load that table from the resource store. Once Init has run, a
// new parameter table reaches ParameterService only through another Init.
void LocalMasterDataModel::SetTables(
    std::shared_ptr<const ParameterMasterData> param,
    std::shared_ptr<const StageNormalMasterData> stageNormal,
    std::shared_ptr<const StageNormalOrderMasterData> stageNormalOrder) {
  _param = std::move(param);
  _stageNormal = std::move(stageNormal);
  _stageNormalOrder = std::move(stageNormalOrder);
}

std::shared_ptr<const StageNormalMasterData> LocalMasterDataModel::StageNormal() {
  if (!_stageNormal) _stageNormal = MasterDataAssets::StageNormal();
  return _stageNormal;
}

std::shared_ptr<const StageNormalOrderMasterData> LocalMasterDataModel::StageNormalOrder() {
  if (!_stageNormalOrder) _stageNormalOrder = MasterDataAssets::StageNormalOrder();
  return _stageNormalOrder;
}

void LocalMasterDataModel::Init() {
  // Must come before the aliasing pointer, which takes the address of a member of this table.
  if (!_param) _param = MasterDataAssets::Parameter();
  // An aliasing pointer: the service shares the table's list and keeps the table alive.
  ParameterService::I().Init(
      std::shared_ptr<const ParameterService::Records>(_param, &_param->Values));
}
