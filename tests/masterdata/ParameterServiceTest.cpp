/*
 * Checks lookups of numeric parameters by keyword, read as float, int or bool. The service is one
 * shared object that answers from the table last given to Init, so each case sets its own table
 * before asking.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "masterdata/LocalMasterDataModel.h"
#include "masterdata/ParameterService.h"

using Shared::Database::Game::ParameterDTO;

namespace {

// "Jump" occurs twice to show that the first row wins. "Huge" fits in a float but lies far beyond
// the range of int.
std::shared_ptr<const ParameterService::Records> Table() {
  return std::make_shared<const ParameterService::Records>(ParameterService::Records{
      {1, "Jump", 1250.0f},
      {2, "Ratio", 2.9f},
      {3, "Negative", -2.9f},
      {4, "Zero", 0.0f},
      {5, "Half", 0.5f},
      {6, "Jump", 9.0f},
      {7, "Huge", 3.0e38f},
  });
}

}  // namespace

TEST(ParameterServiceTest, LookupsTakeTheFirstExactMatchAndConvertByTruncation) {
  ParameterService& service = ParameterService::I();
  service.Init(Table());
  EXPECT_EQ(service.GetParam("Jump"), 1250.0f);
  EXPECT_EQ(service.GetParam("jump"), 0.0f);
  // Conversion drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2, not -3.
  EXPECT_EQ(service.GetInt("Ratio"), 2);
  EXPECT_EQ(service.GetInt("Negative"), -2);
  EXPECT_FALSE(service.GetBool("Zero"));
  EXPECT_TRUE(service.GetBool("Half"));
  EXPECT_EQ(service.GetInt("Huge"), 0);  // no int holds it
}

TEST(ParameterServiceTest, AMissingKeywordOrTableAnswersZeroAndFalse) {
  ParameterService& service = ParameterService::I();
  service.Init(Table());
  EXPECT_EQ(service.GetParam("Nothing"), 0.0f);
  EXPECT_EQ(service.GetInt("Nothing"), 0);
  EXPECT_FALSE(service.GetBool("Nothing"));
  // Null replaces the earlier table, so even "Jump", which was there before, now gives zero.
  service.Init(nullptr);
  EXPECT_EQ(service.GetParam("Jump"), 0.0f);
  EXPECT_FALSE(service.GetBool("Jump"));
}

TEST(ParameterServiceTest, TheMasterDataModelHandsItsParameterTableToTheService) {
  engine::Runtime runtime;
  auto table = std::make_shared<ParameterMasterData>();
  table->Values = {{1, "SpinSpeedTuck", 500.0f}};
  auto* model = engine::GameObject::Create()->AddComponent<LocalMasterDataModel>();
  model->SetTables(table, std::make_shared<StageNormalMasterData>(),
                   std::make_shared<StageNormalOrderMasterData>());
  // The tables must be set first, as Init passes the parameter table on to the service.
  model->Init();
  EXPECT_EQ(ParameterService::I().GetInt("SpinSpeedTuck"), 500);
  // Takes the table away from the shared service, so it does not carry over into later tests.
  ParameterService::I().Init(nullptr);
}
