/*
 * Gives each record type its own table type, which MasterDataJson and MasterDataAssets use to pick
 * reader and result. ReadTable relies on the Values list and the Record type inherited from
 * BaseMasterData.
 */
#pragma once
// The four master data tables. Each adds nothing to the container.
#include "masterdata/BaseMasterData.h"
#include "masterdata/LanguageDTO.h"
#include "masterdata/ParameterDTO.h"
#include "masterdata/StageNormalDTO.h"
#include "masterdata/StageNormalOrderDTO.h"

class StageNormalMasterData : public BaseMasterData<Shared::Database::Game::StageNormalDTO> {};
class StageNormalOrderMasterData
    : public BaseMasterData<Shared::Database::Game::StageNormalOrderDTO> {};
class ParameterMasterData : public BaseMasterData<Shared::Database::Game::ParameterDTO> {};
class LanguageData : public BaseMasterData<Shared::Database::Game::LanguageDTO> {};
