/*
 * Loads assets through the Resource and ResourceCommon facades from a real folder that is filled
 * anew for each test. SetUp makes the folder and registers the loaders, the test writes its files,
 * and UseRoot then points the shared store at them. Both facades draw on that one store, so tests
 * compare pointers to show that an asset is shared. A missing file, a broken file or an asset of
 * another kind gives null.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderAssetLoaders.h"
#include "engine/ui/UiAssetLoaders.h"
#include "engine/ui/UiResources.h"
#include "engine/ui/UiSprite.h"
#include "foundation/Resource.h"
#include "foundation/ResourceCommon.h"

namespace {

namespace fs = std::filesystem;

// A temporary asset folder as the game's store root, with the loaders the app registers.
class ResourceFacades : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep parallel runs out of each other's folders. The removal
    // below clears what an aborted run with the same name may have left.
    root = fs::temp_directory_path() /
           ("quorbelin-resource-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
    engine::RenderAssetLoaders::Register(Store(), &engine::UiSprite::CutSheet);
    engine::UiAssetLoaders::Register(Store());
  }
  void TearDown() override {
    // The store outlives the test, so it must let go of the root before the folder is deleted;
    // otherwise it would point at a folder that is gone.
    Store().SetRoot({});
    fs::remove_all(root);
  }
  static engine::ResourceStore& Store() { return engine::ResourceStore::Default(); }
  void Write(const std::string& relative, const std::string& text) const {
    fs::create_directories((root / relative).parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // load can read it. Binary mode keeps line endings as given.
    std::ofstream(root / relative, std::ios::binary) << text;
  }
  // A picture whose pixel (x, y) has red x * 10, green y * 10 and blue 200.
  void WritePicture(const std::string& relative, int width, int height) const {
    // Colours are cast to eight bits, so a coordinate above 25 would wrap around; the pictures
    // here are at most 8 pixels wide.
    engine::Image picture(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        picture.Set(x, y, {static_cast<uint8_t>(x * 10), static_cast<uint8_t>(y * 10), 200, 255});
    fs::create_directories((root / relative).parent_path());
    // A failed ASSERT returns from this helper only; the calling test is marked as failed but runs
    // on.
    ASSERT_TRUE(picture.SavePng((root / relative).string()));
  }
  void UseRoot() { Store().SetRoot(root); }

  fs::path root;
};

TEST_F(ResourceFacades, EveryLoadTypeReadsTheBuiltInStoreAndWrongKindsAnswerNull) {
  Write("Texts/Hello.txt", "hello");
  UseRoot();
  using LT = Resource::LoadType;
  for (LT type : {LT::AssetBundle, LT::BuildIn, LT::Encrypt, LT::WorkSpace})
    EXPECT_EQ(Resource::LoadTextAsset("Texts/Hello", type)->Text(), "hello");
  EXPECT_EQ(Resource::LoadPrefab("Texts/Hello"), nullptr);
  EXPECT_EQ(ResourceCommon::LoadTextAsset("Texts/Missing"), nullptr);
  // The two facades take different load type enums, yet the same path gives the same pointer.
  EXPECT_EQ(ResourceCommon::LoadTextAsset("Texts/Hello", AssetLoadType::DL),
            Resource::LoadTextAsset("Texts/Hello"))
      << "one shared asset";
}

TEST_F(ResourceFacades, APlainPictureIsATextureWithoutSpritesAndASheetGivesItsSlicesInOrder) {
  WritePicture("Sprites/Plain.png", 3, 2);
  WritePicture("Sprites/Coins.png", 8, 2);
  // The slice list shares the picture's path and stem. Its x positions run 6, 0, 4, 2, so the
  // expected order can only come from the list, not from where the slices lie.
  Write("Sprites/Coins.slices.json", R"({"slices": [
    {"name": "gold", "x": 6, "y": 0, "w": 2, "h": 2}, {"name": "silver", "x": 0, "y": 0, "w": 2, "h": 2},
    {"name": "bronze", "x": 4, "y": 0, "w": 2, "h": 1}, {"name": "tin", "x": 2, "y": 1, "w": 1, "h": 1}
  ]})");
  UseRoot();

  const auto plain = Resource::LoadTexture("Sprites/Plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->Width(), 3);
  EXPECT_EQ(plain->Height(), 2);
  // Pixel (2, 1) has red 2 * 10 = 20 and green 1 * 10 = 10.
  EXPECT_EQ(plain->Picture().At(2, 1), (engine::Rgba8{20, 10, 200, 255}));
  EXPECT_EQ(ResourceCommon::LoadTexture2D("Sprites/Plain"), plain);
  EXPECT_EQ(ResourceCommon::LoadSprite("Sprites/Plain"), nullptr) << "a texture is no sprite";
  EXPECT_EQ(Resource::LoadSprite("Sprites/Plain"), nullptr);
  EXPECT_TRUE(ResourceCommon::LoadSpriteAll("Sprites/Plain").empty());

  const auto sheet = ResourceCommon::LoadSpriteAll("Sprites/Coins");
  ASSERT_EQ(sheet.size(), 4u);
  const char* names[] = {"gold", "silver", "bronze", "tin"};
  const engine::Vec2 sizes[] = {{2, 2}, {2, 2}, {2, 1}, {1, 1}};
  for (size_t i = 0; i < sheet.size(); ++i) {
    EXPECT_EQ(sheet[i]->Name(), names[i]);
    EXPECT_EQ(sheet[i]->NativeSize(), sizes[i]) << names[i];
  }
  // Asking for one sprite of a sheet gives the first listed slice, "gold", although "silver" lies
  // further left.
  EXPECT_EQ(ResourceCommon::LoadSprite("Sprites/Coins"), sheet[0]);
  EXPECT_NE(Resource::LoadTexture("Sprites/Coins"), nullptr) << "a sheet is a texture too";

  // The sprite's texels in the atlas are the slice's pixels: "bronze" starts at (4, 0).
  const engine::UiAtlas& atlas = engine::UiResources::Get().Atlas();
  const engine::Vec2 uv = sheet[2]->UvMin();
  // The texture coordinate is a fraction of the atlas side. Adding 0.5 before the cast rounds to
  // the nearest texel, where plain truncation could land one short.
  const int u = static_cast<int>(uv.x * engine::UiAtlas::Size + 0.5f);
  const int v = static_cast<int>(uv.y * engine::UiAtlas::Size + 0.5f);
  // Texels are stored row by row with four bytes each, so the offset is (v * Size + u) * 4. The
  // first texel of "bronze" is picture pixel (4, 0), hence red 40, green 0 and blue 200.
  const uint8_t* texel = atlas.Pixels() + (static_cast<size_t>(v) * engine::UiAtlas::Size + u) * 4;
  EXPECT_EQ(texel[0], 40);
  EXPECT_EQ(texel[1], 0);
  EXPECT_EQ(texel[2], 200);
}

TEST_F(ResourceFacades, MaterialsLoadWithTheirTexturesAndBadFilesAnswerNull) {
  WritePicture("Sprites/Plain.png", 3, 2);
  // The texture is named by its store path without extension, and the material ends up holding the
  // same pointer as a direct load. The last two digits of the eight-digit colour are alpha: 80 in
  // hex is 128, so 128 / 255.
  Write("Materials/Grass.material",
        R"({"color": "#88c057", "texture": "Sprites/Plain", "pattern": "checker",
            "patternColor": "#6fa33f80", "patternScale": 0.5, "emission": 0.25, "unlit": true})");
  Write("Materials/Broken.material", "not json");
  Write("Pictures/Broken.png", "not a picture");
  UseRoot();

  const auto grass = Resource::LoadMaterial("Materials/Grass");
  ASSERT_NE(grass, nullptr);
  const engine::Material& m = grass->Value();
  EXPECT_EQ(m.color.r, engine::Color::Hex(0x88c057).r);
  EXPECT_EQ(m.picture, Resource::LoadTexture("Sprites/Plain"));
  EXPECT_EQ(m.pattern, engine::Pattern::Checker);
  EXPECT_FLOAT_EQ(m.patternColor.a, 128 / 255.f);
  EXPECT_FLOAT_EQ(m.patternScale, 0.5f);
  EXPECT_FLOAT_EQ(m.emission, 0.25f);
  EXPECT_TRUE(m.unlit);
  EXPECT_EQ(ResourceCommon::LoadMaterial("Materials/Grass"), grass);

  EXPECT_EQ(Resource::LoadMaterial("Materials/Broken"), nullptr);
  EXPECT_EQ(Resource::LoadTexture("Pictures/Broken"), nullptr);
  EXPECT_EQ(Resource::LoadTexture("Materials/Grass"), nullptr) << "a material is no texture";
  EXPECT_EQ(Resource::LoadMaterial("Sprites/Plain"), nullptr);
}

TEST_F(ResourceFacades, FontsLoadFromFontFilesAndAFileThatIsNoFontAnswersNull) {
  const std::vector<std::string> faces = engine::UiResources::Get().Fonts().FaceFiles();
  if (faces.empty()) GTEST_SKIP() << "no system font to copy (fontconfig found none)";
  // Entries carry a suffix after the last '#', which is cut off to leave a path that can be
  // copied. Searching from the end keeps a '#' inside the path, and an entry without one stays
  // whole.
  const std::string face = faces.front().substr(0, faces.front().rfind('#'));
  fs::create_directories(root / "Fonts");
  fs::copy_file(face, root / "Fonts/Body.ttf");
  Write("Fonts/Broken.ttf", "not a font");
  UseRoot();

  const auto body = Resource::LoadFont("Fonts/Body");
  ASSERT_NE(body, nullptr);
  EXPECT_GE(body->Face(), 0);
  EXPECT_EQ(Resource::LoadFont("Fonts/Body"), body);
  EXPECT_EQ(Resource::LoadFont("Fonts/Broken"), nullptr);
  EXPECT_EQ(Resource::LoadFont("Fonts/Missing"), nullptr);
}

TEST_F(ResourceFacades, SoundClipsLoadWhileTheSoundSystemRunsWhateverTheLoadType) {
  fs::create_directories(root / "Sounds");
  fs::copy_file(fs::path(QUORBELIN_ASSETS_DIR) / "Sounds/Win.ogg", root / "Sounds/Win.ogg");
  UseRoot();
  // The same path loads successfully further down, so this null must not be remembered as the
  // answer for that path.
  EXPECT_EQ(Resource::LoadAudioClip("Sounds/Win"), nullptr) << "no sound system, no clips";
  {
    // The loader for clips exists only as long as this object, so the block's closing brace is
    // what makes the last load give null.
    engine::AudioSystem audio(engine::AudioSystem::OpenDevice(true), Store());
    const auto win = Resource::LoadAudioClip("Sounds/Win", Resource::LoadType::BuildIn);
    ASSERT_NE(win, nullptr);
    EXPECT_NEAR(win->Length(), 1.7, 0.001);
    EXPECT_EQ(Resource::LoadAudioClip("Sounds/Win", Resource::LoadType::Encrypt), win);
    EXPECT_EQ(ResourceCommon::LoadAudioClip("Sounds/Win"), win);
    EXPECT_EQ(audio.LoadClip("Sounds/Win"), win) << "the sound system shares the store's clip";
  }
  EXPECT_EQ(Resource::LoadAudioClip("Sounds/Win"), nullptr) << "its loader went with it";
}

}  // namespace
