/*
 * Runs the material loader on real files and checks what it makes of absent, wrong and malformed
 * JSON. Read writes the text to a temporary file, loads it and returns the material or null, while
 * a log sink gathers every line that is not Info in problems. The tests judge both the values and
 * the complaints, so those that loop over cases clear problems before each one.
 */
#include "engine/render/MaterialAsset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine::test {
namespace {

// Reads one material file through the loader, with a texture lookup that knows one path.
class MaterialAssetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side from sharing a file.
    file = std::filesystem::temp_directory_path() /
           ("quorbelin-material-" + std::to_string(::getpid()) + ".material");
    sink = Log::AddSink([this](LogLevel level, const std::string& line) {
      if (level != LogLevel::Info) problems.push_back(line);
    });
  }
  void TearDown() override {
    Log::RemoveSink(sink);
    std::filesystem::remove(file);
  }
  std::shared_ptr<MaterialAsset> Read(const std::string& text) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(file, std::ios::binary) << text;
    const LoadedAsset loaded = MaterialAsset::Load(
        AssetFile{"Materials/Test", file},
        [this](const std::string& path) { return path == "Textures/Wood" ? wood : nullptr; });
    // Null comes back both when nothing was loaded and when the asset has another type.
    return std::dynamic_pointer_cast<MaterialAsset>(loaded.asset);
  }

  std::filesystem::path file;
  // The tests compare pointers with this one, so the loader has to pass on the very texture the
  // lookup returned.
  std::shared_ptr<const Texture> wood =
      std::make_shared<const Texture>(Image(1, 1), "Textures/Wood");
  std::vector<std::string> problems;
  int sink = 0;
};

TEST_F(MaterialAssetTest, AnEmptyObjectIsTheDefaultMaterial) {
  const auto material = Read("{}");
  ASSERT_NE(material, nullptr);
  const Material defaults;
  EXPECT_EQ(material->Value().color.r, defaults.color.r);
  EXPECT_EQ(material->Value().pattern, Pattern::None);
  EXPECT_EQ(material->Value().picture, nullptr);
  EXPECT_TRUE(problems.empty());
}

// Each bad field is logged with the file and the field, keeps its default, and leaves the
// other fields read.
TEST_F(MaterialAssetTest, ABadFieldIsLoggedAndKeepsItsDefaultWhileTheRestIsRead) {
  struct Case {
    const char* field;
    const char* json;
  };
  const Case cases[] = {
      {"color", R"("color": "green")"},
      {"color", R"("color": 7)"},
      {"patternColor", R"("patternColor": "#12345")"},
      {"texture", R"("texture": "Textures/Missing")"},
      {"texture", R"("texture": 3)"},
      {"pattern", R"("pattern": "spots")"},
      {"patternScale", R"("patternScale": 0)"},
      {"patternScale", R"("patternScale": "big")"},
      {"emission", R"("emission": 1.5)"},
      {"unlit", R"("unlit": "yes")"},
      {"colour", R"("colour": "#ffffff")"},  // a misspelt field
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    problems.clear();
    // The valid fields come first and differ from the defaults, so losing them because of the bad
    // one would show. In the emission and texture rows the key occurs twice, and the checks below
    // expect the later, bad value to decide.
    const auto material =
        Read(std::string(R"({"emission": 0.5, "texture": "Textures/Wood", )") + c.json + "}");
    ASSERT_NE(material, nullptr);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(file.string()), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find(std::string("\"") + c.field + "\""), std::string::npos)
        << problems[0];
    const Material& m = material->Value();
    // An emission of 1.5 is not clamped to 1 and does not leave the earlier 0.5 standing; it ends
    // at the default 0.
    EXPECT_FLOAT_EQ(m.emission, std::string(c.field) == "emission" ? 0.f : 0.5f);
    EXPECT_EQ(m.picture, std::string(c.field) == "texture" ? nullptr : wood);
    EXPECT_EQ(m.pattern, Pattern::None);
    EXPECT_FLOAT_EQ(m.patternScale, 1);
    EXPECT_FALSE(m.unlit);
  }
}

TEST_F(MaterialAssetTest, AFileThatIsNotAJsonObjectGivesNoMaterial) {
  // The third text is valid JSON but an array, and the last is an object cut short; each must give
  // exactly one message.
  for (const char* text : {"", "not json", "[1, 2]", R"({"color": )"}) {
    problems.clear();
    EXPECT_EQ(Read(text), nullptr) << text;
    EXPECT_EQ(problems.size(), 1u) << text;
  }
}

}  // namespace
}  // namespace engine::test
