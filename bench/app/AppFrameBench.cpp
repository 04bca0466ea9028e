// The engine's cost per frame in the running game: the flip sandbox played headless the way
// `quorbelin --headless --fps 50` plays it (every device, system and the HUD), timed one frame
// at a time, with the heap allocations counted. BM_FlipSandboxFrame plays the whole-process
// benchmark's script (bench/process/FlipSandboxJumps.txt: a jump every 7 s);
// BM_FlipSandboxIdleFrame only stands, the steady state in which a frame must not allocate.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/GameApp.h"
#include "bench/app/HeapCounter.h"
#include "engine/core/Log.h"

namespace {

constexpr int Fps = 50;
constexpr int WarmUpFrames = 2 * 7 * Fps;  // two jump cycles of 7 s: every clip decoded once

std::filesystem::path Scratch() {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quorbelin-bench-app";
  std::filesystem::create_directories(dir);
  return dir;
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
  uint64_t last = before;
  int64_t allocatingFrames = 0;
  for (auto _ : state) {
    app.Step();
    const uint64_t now = bench::HeapAllocations();
    allocatingFrames += now != last;
    last = now;
  }
  const auto frames = static_cast<double>(state.iterations());
  // Allocations per frame on average, and the share of frames that allocated at all: in the
  // steady state none does; events (a restart rebuilds the scene, a sound starts) may.
  state.counters["allocs_per_frame"] = static_cast<double>(last - before) / frames;
  state.counters["allocating_frames"] = static_cast<double>(allocatingFrames) / frames;
  app.Finish();
}

void BM_FlipSandboxFrame(benchmark::State& state) {
  RunFrames(state, QUORBELIN_JUMP_SCRIPT);
}
BENCHMARK(BM_FlipSandboxFrame)->Unit(benchmark::kMicrosecond)->Iterations(20000 - WarmUpFrames);

void BM_FlipSandboxIdleFrame(benchmark::State& state) {
  RunFrames(state, "");
}
BENCHMARK(BM_FlipSandboxIdleFrame)->Unit(benchmark::kMicrosecond)->Iterations(5000);

}  // namespace

BENCHMARK_MAIN();
