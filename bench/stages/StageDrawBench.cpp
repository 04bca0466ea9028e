// One frame of each stage of the table with its background, under its sky, drawn at 1080×1920
// offscreen through the stage's normal camera with the 2048² shadow map, as the game draws it
// (RenderSystem over the layouts' MeshRenderers). Each iteration ends with glFinish, so the
// time is the whole frame's; the counter `items` is the number of submitted shapes, the others
// one frame's driver calls (RenderStats: draws, triangles, program binds, uniform calls). N is the
// stage's index in the table; the label names it. Also the time to read and check a layout
// file and to build it.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/render/FrameCounters.h"
#include "content/stages/StageLayouts.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/GlContext.h"
#include "engine/platform/GlFramebuffer.h"
#include "engine/render/RenderAssetLoaders.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LayoutLoader.h"
#include "engine/scene/SkyMaterial.h"
#include "masterdata/MasterDataAssets.h"

namespace {

using namespace engine;

constexpr PixelSize Portrait{1080, 1920};
using Shared::Database::Game::SkyBoxType;

void Instantiate(const std::string& path) {
  if (auto prefab = ResourceStore::Default().Load<Prefab>(path)) prefab->Instantiate();
}

void BM_DrawStage1080x1920(benchmark::State& state) {
  const auto table = MasterDataAssets::StageNormal();
  if (state.range(0) >= static_cast<int64_t>(table->Values.size())) {
    state.SkipWithError("no such stage in the table");
    return;
  }
  const auto& record = table->Values[state.range(0)];
  const std::string& stage = record.StageName;
  const std::string& bg = record.BgName;
  std::string error;
  std::unique_ptr<GlContext> context = GlContext::Create(error);
  std::unique_ptr<GlFramebuffer> target = context ? GlFramebuffer::Create(Portrait) : nullptr;
  std::unique_ptr<Renderer> renderer = target ? Renderer::Create(error) : nullptr;
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  RenderAssetLoaders::Register(ResourceStore::Default());
  RegisterStageLayouts();
  Runtime runtime;
  RenderSystem render(renderer.get());
  render.SetTarget(FrameTarget{target->Id(), Portrait});
  runtime.AddSystem(&render);
  if (record.SkyBoxType == SkyBoxType::Night)
    if (auto sky = ResourceStore::Default().Load<SkyMaterial>(NightSkyPath)) sky->Apply();
  Instantiate(std::string(StageFolder) + "/" + stage);
  Instantiate(std::string(BgFolder) + "/" + bg);
  for (int i = 0; i < 3; ++i) runtime.Frame(1.0 / 60);  // the brain takes its shot; shaders build
  glFinish();
  for (auto _ : state) {
    render.Render();
    glFinish();
  }
  state.counters["items"] = static_cast<double>(renderer->ItemCount());
  AddFrameCounters(state, renderer->Stats());
  state.SetLabel(stage + " + " + bg + (record.SkyBoxType == SkyBoxType::Night ? " (night)" : ""));
  runtime.DestroyAllObjects();
  runtime.RemoveSystem(&render);
}
BENCHMARK(BM_DrawStage1080x1920)->DenseRange(0, 27)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reading and checking the largest background file (no cache: each pass reads it anew).
void BM_ReadLayout(benchmark::State& state) {
  RenderAssetLoaders::Register(ResourceStore::Default());
  RegisterStageLayouts();
  ResourceStore& store = ResourceStore::Default();
  const AssetFile file{"Bg/Station", store.Root() / "Bg" / "Station.json"};
  for (auto _ : state) {
    LoadedAsset loaded = LayoutLoader::LoadLayout(file, &store, ComponentRegistry::Default());
    benchmark::DoNotOptimize(loaded.asset);
  }
}
BENCHMARK(BM_ReadLayout)->Unit(benchmark::kMicrosecond);

// Building a stage and its background from their checked layouts (the character included).
void BM_BuildStage(benchmark::State& state) {
  RenderAssetLoaders::Register(ResourceStore::Default());
  RegisterStageLayouts();
  Runtime runtime;
  auto stage = ResourceStore::Default().Load<Prefab>("Stage/StationStairs");
  auto bg = ResourceStore::Default().Load<Prefab>("Bg/Station");
  for (auto _ : state) {
    GameObject* a = stage->Instantiate();
    GameObject* b = bg->Instantiate();
    state.PauseTiming();
    runtime.DestroyAllObjects();
    state.ResumeTiming();
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
  }
}
BENCHMARK(BM_BuildStage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
