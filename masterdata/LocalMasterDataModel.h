#pragma once
// Holds the scene's master data tables and hands the parameter table to ParameterService on
// Init(). A table the scene did not set is read from the resource store when first needed.
#include <memory>

#include "foundation/SceneSingleton.h"
#include "masterdata/MasterDataTables.h"

class LocalMasterDataModel : public SceneSingleton<LocalMasterDataModel> {
 public:
  void SetTables(std::shared_ptr<const ParameterMasterData> param,
                 std::shared_ptr<const StageNormalMasterData> stageNormal,
                 std::shared_ptr<const StageNormalOrderMasterData> stageNormalOrder);

  // ParameterService::I() then reads this model's parameter table (shared, not copied).
  void Init();

  std::shared_ptr<const StageNormalMasterData> StageNormal();
  std::shared_ptr<const StageNormalOrderMasterData> StageNormalOrder();

  const char* TypeName() const override { return "LocalMasterDataModel"; }

 private:
  std::shared_ptr<const ParameterMasterData> _param;
  std::shared_ptr<const StageNormalMasterData> _stageNormal;
  std::shared_ptr<const StageNormalOrderMasterData> _stageNormalOrder;
};
