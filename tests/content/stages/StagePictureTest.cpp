// Stages drawn offscreen at 540×960 as the game draws them (RenderSystem over the layouts,
// under the stage's sky, through its normal camera) and compared with committed pictures:
// a change of the renderer may move silhouettes and shadow edges by a pixel, nothing more.
// QUORBELIN_RETAKE_PICTURES=1 writes the pictures instead (tools/stages/picture-references.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/stages/StageLayouts.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/Runtime.h"
#include "engine/platform/GlContext.h"
#include "engine/platform/GlFramebuffer.h"
#include "engine/platform/ImageDecode.h"
#include "engine/render/RenderAssetLoaders.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SkyMaterial.h"
#include "masterdata/MasterDataAssets.h"

namespace {

using namespace engine;
using Shared::Database::Game::SkyBoxType;

constexpr PixelSize Size{540, 960};
// The bound: a pixel "differs" when a channel moved by more than DifferentBy (of 255); at
// most MaxDifferentShare of the pixels may differ, and the mean channel difference over
// the whole picture stays under MaxMeanDifference.
constexpr int DifferentBy = 24;
constexpr double MaxDifferentShare = 0.005;
constexpr double MaxMeanDifference = 0.5;

struct Difference {
  double differentShare = 0;
  double meanDifference = 0;
};

Difference Compare(const Image& a, const Image& b) {
  const std::vector<uint8_t>&x = a.Bytes(), &y = b.Bytes();
  size_t different = 0;
  double total = 0;
  for (size_t i = 0; i + 3 < x.size(); i += 4) {
    int largest = 0;
    for (size_t c = 0; c < 3; ++c) {
      int d = std::abs(int(x[i + c]) - int(y[i + c]));
      largest = std::max(largest, d);
      total += d;
    }
    if (largest > DifferentBy) ++different;
  }
  const double pixels = static_cast<double>(x.size() / 4);
  return {static_cast<double>(different) / pixels, total / (pixels * 3)};
}

Image ReadPng(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  std::string error;
  Image image = ImageDecode::FromBytes(bytes.data(), bytes.size(), 4096, error);
  if (image.Empty()) ADD_FAILURE() << path << ": " << error;
  return image;
}

// The first frame of a stage of the table, after the camera took its shot.
Image DrawStage(const std::string& stageName, std::string& error) {
  const auto table = MasterDataAssets::StageNormal();
  auto record = std::find_if(table->Values.begin(), table->Values.end(),
                             [&](const auto& r) { return r.StageName == stageName; });
  if (record == table->Values.end()) {
    error = "no stage " + stageName + " in the table";
    return {};
  }
  std::unique_ptr<GlContext> context = GlContext::Create(error);
  std::unique_ptr<GlFramebuffer> target = context ? GlFramebuffer::Create(Size) : nullptr;
  std::unique_ptr<Renderer> renderer = target ? Renderer::Create(error) : nullptr;
  if (!renderer) return {};
  ResourceStore& store = ResourceStore::Default();
  RenderAssetLoaders::Register(store);
  RegisterStageLayouts();
  Runtime runtime;
  RenderSystem render(renderer.get());
  render.SetTarget(FrameTarget{target->Id(), Size});
  runtime.AddSystem(&render);
  if (record->SkyBoxType == SkyBoxType::Night)
    if (auto sky = store.Load<SkyMaterial>(NightSkyPath)) sky->Apply();
  for (const std::string& path : {std::string(StageFolder) + "/" + record->StageName,
                                  std::string(BgFolder) + "/" + record->BgName})
    if (auto prefab = store.Load<Prefab>(path)) prefab->Instantiate();
  for (int i = 0; i < 3; ++i) runtime.Frame(1.0 / 60);
  Image frame = target->ReadPixels();
  runtime.DestroyAllObjects();
  runtime.RemoveSystem(&render);
  return frame;
}

class StagePicture : public ::testing::TestWithParam<const char*> {};

TEST_P(StagePicture, MatchesTheCommittedPictureWithinTheBound) {
  const std::string stage = GetParam();
  const std::string path = std::string(QUORBELIN_PICTURES_DIR) + "/" + stage + ".png";
  std::string error;
  Image frame = DrawStage(stage, error);
  ASSERT_FALSE(frame.Empty()) << error;
  if (const char* retake = std::getenv("QUORBELIN_RETAKE_PICTURES"); retake && *retake == '1') {
    ASSERT_TRUE(frame.SavePng(path));
    GTEST_SKIP() << "wrote " << path;
  }
  Image reference = ReadPng(path);
  ASSERT_EQ(reference.Width(), frame.Width());
  ASSERT_EQ(reference.Height(), frame.Height());
  Difference d = Compare(frame, reference);
  std::printf("%s: %.3f %% of pixels differ, mean channel difference %.3f\n", stage.c_str(),
              d.differentShare * 100, d.meanDifference);
  EXPECT_LE(d.differentShare, MaxDifferentShare) << stage << ": share of pixels that differ";
  EXPECT_LE(d.meanDifference, MaxMeanDifference) << stage << ": mean channel difference";
  if (HasFailure()) frame.SavePng(::testing::TempDir() + stage + "-drawn.png");
}

// A day stage indoors and a night stage outdoors (fog, stars, lamps, patterns, glow).
INSTANTIATE_TEST_SUITE_P(Stages, StagePicture, ::testing::Values("FirstHop", "Playground"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
