// Draws a sandbox-like scene (checkered ground, 50 boxes, a pendulum, a capsule figure, sky)
// at 1080×1920 offscreen, with a shadow map of two sizes and without shadows. Each iteration
// ends with glFinish so the time is the whole frame's; the counters are one frame's driver
// calls (RenderStats). --save-frame=FILE.png writes the shadowed frame for a look.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>

#include "bench/render/FrameCounters.h"
#include "engine/platform/GlContext.h"
#include "engine/platform/GlFramebuffer.h"
#include "engine/render/Renderer.h"

namespace {

using namespace engine;

constexpr PixelSize Portrait{1080, 1920};

// Submits one plain shape; material fields other than the colour keep their DrawItem defaults.
void Add(Renderer& r, const ShapeDesc& shape, Color colour, const Mat4& world) {
  DrawItem item;
  item.mesh = r.Mesh(shape);
  item.material.color = colour;
  item.world = world;
  r.Submit(item);
}

void BuildSandbox(Renderer& r) {
  DrawItem ground;
  ground.mesh = r.Mesh(ShapeDesc::Plane(80, 80));
  ground.material.color = Color::Hex(0xd9e4c0);
  ground.material.pattern = Pattern::Checker;
  ground.material.patternColor = Color::Hex(0xc2d1a4);
  ground.material.patternScale = 1;
  r.Submit(ground);

  const Color palette[] = {Color::Hex(0xffc53d), Color::Hex(0x3d8bfd), Color::Hex(0xff8a3d),
                           Color::Hex(0x37d67a), Color::Hex(0xff5a5f)};
  // Ten stacks of five boxes. For i = 27, stack is 7 and level 2, so the box is centred at (0,
  // 2.54, 8). Since i % 5 equals stack % 5, each stack has a single colour.
  for (int i = 0; i < 50; ++i) {
    int stack = i % 10, level = i / 10;
    Vec3 at{-6.f + (stack % 5) * 3.f, 0.5f + level * 1.02f, 4.f + (stack / 5) * 4.f};
    Mat4 world = glm::rotate(glm::translate(Mat4(1), at), 0.2f * i, Vec3(0, 1, 0));
    Add(r, ShapeDesc::Box(), palette[i % 5], world);
  }
  // Pendulum: a post, a beam, an arm swung 30 degrees and a bob.
  Add(r, ShapeDesc::Box({0.3f, 5, 0.3f}), Color::Hex(0x8d6e63),
      glm::translate(Mat4(1), {4, 2.5f, 0}));
  Add(r, ShapeDesc::Cylinder(0.15f, 1.2f), Color::Hex(0x607d8b),
      glm::rotate(glm::translate(Mat4(1), {4, 5, 0}), 1.5708f, Vec3(1, 0, 0)));
  // The arm's frame has its origin at the top of the post, (4, 5, 0), and is turned 0.52 rad about
  // Z. Offsets down its own Y swing with it: the bob at (0, -3, 0) lands near (5.49, 2.40, 0).
  Mat4 arm = glm::rotate(glm::translate(Mat4(1), {4, 5, 0}), 0.52f, Vec3(0, 0, 1));
  Add(r, ShapeDesc::Capsule(0.08f, 3), Color::Hex(0xb0b7c3), glm::translate(arm, {0, -1.5f, 0}));
  Add(r, ShapeDesc::Sphere(0.45f), Color::Hex(0xff4d4f), glm::translate(arm, {0, -3, 0}));
  // A standing figure of capsules and spheres.
  Add(r, ShapeDesc::Capsule(0.3f, 1.2f), Color::Hex(0xff8a3d),
      glm::translate(Mat4(1), {0, 1.3f, 0}));
  Add(r, ShapeDesc::Sphere(0.25f), Color::Hex(0xffb27d), glm::translate(Mat4(1), {0, 2.15f, 0}));
  for (float side : {-1.f, 1.f}) {
    Add(r, ShapeDesc::Capsule(0.12f, 0.8f), Color::Hex(0xff8a3d),
        glm::translate(Mat4(1), {0.18f * side, 0.45f, 0}));
    Add(r, ShapeDesc::Capsule(0.1f, 0.7f), Color::Hex(0xff8a3d),
        glm::translate(Mat4(1), {0.45f * side, 1.4f, 0}));
  }
}

// Members are destroyed in reverse order, so the renderer and the framebuffer go while the context
// they were made in still exists; keep context declared first.
struct Bench {
  std::unique_ptr<GlContext> context;
  std::unique_ptr<GlFramebuffer> target;
  std::unique_ptr<Renderer> renderer;
  std::string error;

  // Without a context nothing else is created, and the camera and the scene are set only once both
  // target and renderer exist. An early return leaves null pointers, which Ready reports.
  explicit Bench(int shadowMapResolution) {
    context = GlContext::Create(error);
    if (!context) return;
    target = GlFramebuffer::Create(Portrait);
    renderer = Renderer::Create(error, {.shadowMapResolution = shadowMapResolution});
    if (!target || !renderer) return;
    CameraView camera;
    camera.position = {0, 4.5f, -9};
    camera.rotation = CameraView::LookRotation(Vec3(0, 1.5f, 4) - camera.position);
    renderer->SetCamera(camera);
    BuildSandbox(*renderer);
  }
  bool Ready() const { return renderer && target; }
  // Submits nothing itself: the constructor queued the scene once, and repeated calls rely on the
  // renderer keeping those items.
  void Frame() {
    renderer->Render({target->Id(), Portrait});
    glFinish();
  }
};

// range(0): shadow map texels per side; 0 draws without shadows.
void BM_RenderSandbox1080x1920(benchmark::State& state) {
  int resolution = static_cast<int>(state.range(0));
  // The case without shadows still needs a renderer, so it gets a 1024 map here and has its
  // shadows switched off through the light settings below.
  Bench bench(resolution > 0 ? resolution : 1024);
  if (!bench.Ready()) {
    state.SkipWithError(bench.error.c_str());
    return;
  }
  LightSettings light = bench.renderer->Light();
  light.shadows = resolution > 0;
  bench.renderer->SetLight(light);
  bench.Frame();  // compile shaders and upload meshes outside the timing
  for (auto _ : state) bench.Frame();
  state.counters["items"] = static_cast<double>(bench.renderer->ItemCount());
  AddFrameCounters(state, bench.renderer->Stats());
  state.SetLabel(bench.context->Description());
}
// UseRealTime makes wall time decide the iteration count, because a thread waiting in glFinish may
// use little CPU time.
BENCHMARK(BM_RenderSandbox1080x1920)
    ->Arg(2048)
    ->Arg(1024)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void SaveFrame(const std::string& path) {
  Bench bench(2048);
  if (!bench.Ready()) return;
  bench.Frame();
  // Read back before the next Frame, which draws the night look into the same target.
  bench.target->ReadPixels().SavePng(path);
  bench.renderer->SetLook(SkyLook::Night);
  bench.Frame();
  // Cuts the last four characters, taken to be the extension: "shot.png" gives "shot-night.png". A
  // path of four characters or fewer is used unchanged.
  std::string night = path.size() > 4 ? path.substr(0, path.size() - 4) + "-night.png" : path;
  bench.target->ReadPixels().SavePng(night);
}

}  // namespace

int main(int argc, char** argv) {
  const char* prefix = "--save-frame=";
  for (int i = 1; i < argc; ++i) {
    // Only the prefix is compared, and what follows it is the path. The first match saves the
    // pictures and exits before the benchmark library sees the arguments, so no benchmark runs.
    if (std::strncmp(argv[i], prefix, std::strlen(prefix)) == 0) {
      SaveFrame(argv[i] + std::strlen(prefix));
      return 0;
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
