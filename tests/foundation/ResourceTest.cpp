#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/Resource.h"
#include "foundation/ResourceCommon.h"

namespace {

TEST(ResourceFacades, EveryLoadTypeReadsTheBuiltInStoreAndWrongKindsAnswerNull) {
  auto root = std::filesystem::temp_directory_path() / "quorbelin-resource-test";
  std::filesystem::create_directories(root / "Texts");
  std::ofstream(root / "Texts" / "Hello.txt") << "hello";
  engine::ResourceStore::Default().SetRoot(root);
  using LT = Resource::LoadType;
  for (LT type : {LT::AssetBundle, LT::BuildIn, LT::Encrypt, LT::WorkSpace})
    EXPECT_EQ(Resource::LoadTextAsset("Texts/Hello", type)->Text(), "hello");
  EXPECT_EQ(Resource::LoadPrefab("Texts/Hello"), nullptr);
  EXPECT_EQ(ResourceCommon::LoadTextAsset("Texts/Missing"), nullptr);
  EXPECT_EQ(ResourceCommon::LoadTextAsset("Texts/Hello", AssetLoadType::DL),
            Resource::LoadTextAsset("Texts/Hello"))
      << "one shared asset";
  std::filesystem::remove_all(root);
}

}  // namespace
