/*
 * Builds a small assets folder in the temp directory, points the default resource store at it and
 * checks what loads before and after AssetLoaders::Register. The root is set back to empty at the
 * end, before the folder goes.
 */
#include "app/AssetLoaders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/ui/UiResources.h"
#include "foundation/Resource.h"
#include "foundation/ResourceCommon.h"

namespace {

namespace fs = std::filesystem;

// What the app registers at start is what a panel needs: a sprite of a sheet, a picture and a
// font, each by path.
TEST(AssetLoadersTest, ThePanelsPicturesSpritesAndFontsLoadByPathOnceTheAppRegistered) {
  // The process id keeps runs at the same time apart.
  const fs::path root =
      fs::temp_directory_path() / ("quorbelin-app-assets-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "Sprites");
  engine::Image picture(4, 2);
  ASSERT_TRUE(picture.SavePng((root / "Sprites/Icons.png").string()));
  // Two 2x2 slices split the 4x2 picture side by side; the second is read back as icons[1].
  std::ofstream(root / "Sprites/Icons.slices.json")
      << R"({"slices": [{"name": "coin", "x": 0, "y": 0, "w": 2, "h": 2},
                        {"name": "brawn", "x": 2, "y": 0, "w": 2, "h": 2}]})";
  const auto faces = engine::UiResources::Get().Fonts().FaceFiles();
  ASSERT_FALSE(faces.empty()) << "the game's fonts (fonts-dejavu-core) are missing";
  fs::create_directories(root / "Fonts");
  // The part from the last '#' on is cut to get the font file's path; without a '#', rfind gives
  // npos and the whole string stays.
  fs::copy_file(faces.front().substr(0, faces.front().rfind('#')), root / "Fonts/Body.ttf");
  engine::ResourceStore& store = engine::ResourceStore::Default();
  store.SetRoot(root);
  EXPECT_EQ(Resource::LoadTexture("Sprites/Icons"), nullptr) << "nothing before registration";

  AssetLoaders::Register(store);
  EXPECT_NE(Resource::LoadTexture("Sprites/Icons"), nullptr);
  const auto icons = ResourceCommon::LoadSpriteAll("Sprites/Icons");
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_EQ(icons[1]->Name(), "brawn");
  EXPECT_NE(Resource::LoadFont("Fonts/Body"), nullptr);

  store.SetRoot({});
  fs::remove_all(root);
}

}  // namespace
