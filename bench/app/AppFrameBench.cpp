// The engine's cost per frame in the running game: the flip sandbox played headless the way
// `quorbelin --headless --fps 50` plays it (every device, system and the HUD), timed one frame
// at a time, with the heap allocations counted. BM_FlipSandboxFrame jumps every 7 s (a restart
// with R, then a squat and a jump); BM_FlipSandboxIdleFrame only stands, the steady state in
// which a frame must not allocate at all.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/GameApp.h"
#include "bench/app/HeapCounter.h"
#include "engine/core/Log.h"

namespace {

constexpr int Fps = 50;
constexpr double JumpEverySeconds = 7;
constexpr int WarmUpFrames = 2 * 7 * Fps;  // two jump cycles: every clip and glyph path seen

std::filesystem::path Scratch() {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quorbelin-bench-app";
  std::filesystem::create_directories(dir);
  return dir;
}

// The jump script of the whole-process run: every 7 s a restart, a 0.45 s squat and a jump,
// for 20,000 frames at 50 fps.
std::string JumpScript() {
  const std::filesystem::path path = Scratch() / "jumps.txt";
  if (FILE* f = std::fopen(path.c_str(), "w")) {
    for (int k = 0; k * JumpEverySeconds < 400; ++k) {
      const double t = k * JumpEverySeconds;
      if (k > 0) std::fprintf(f, "%.2f key-down R\n%.2f key-up R\n", t + 0.1, t + 0.15);
      std::fprintf(f, "%.2f press\n%.2f release\n", t + 0.5, t + 0.95);
    }
    std::fclose(f);
  }
  return path.string();
}

void RunFrames(benchmark::State& state, const std::string& inputFile) {
  engine::Log::SetConsoleEnabled(false);
  AppOptions options;
  options.headless = true;
  options.fps = Fps;
  options.fixedFrameTime = true;
  options.scene = "FlipSandbox";
  options.dataDir = (Scratch() / "data").string();
  options.inputFile = inputFile;
  GameApp app(options);
  if (app.Start() != 0) {
    state.SkipWithError("the game did not start");
    return;
  }
  for (int i = 0; i < WarmUpFrames; ++i) app.Step();
  const uint64_t before = bench::HeapAllocations();
  for (auto _ : state) app.Step();
  const double allocations = static_cast<double>(bench::HeapAllocations() - before);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(allocations / static_cast<double>(state.iterations()));
  app.Finish();
}

void BM_FlipSandboxFrame(benchmark::State& state) {
  RunFrames(state, JumpScript());
}
BENCHMARK(BM_FlipSandboxFrame)->Unit(benchmark::kMicrosecond)->Iterations(20000 - WarmUpFrames);

void BM_FlipSandboxIdleFrame(benchmark::State& state) {
  RunFrames(state, "");
}
BENCHMARK(BM_FlipSandboxIdleFrame)->Unit(benchmark::kMicrosecond)->Iterations(5000);

}  // namespace

BENCHMARK_MAIN();
