// Saving "StageProgress.json" with 42 stage entries: serialise, write the temporary file,
// flush it to disk, rename it over the target and flush the directory. Reported per save; the
// median of the repetitions is the figure to quote.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "persistence/SaveDataJson.h"
#include "persistence/SimpleSaveDataController.h"

namespace {

SaveData FortyTwoStages() {
  SaveData data;
  for (int i = 0; i < 42; ++i) data.Stages.push_back({"Stage" + std::to_string(i), 1000 + i});
  data.StageOrder = 41;
  data.FailCount = 123;
  data.SuccessCount = 456;
  return data;
}

// The directory: QUORBELIN_BENCH_DIR when set (to measure a particular disk), else the
// system temp folder.
std::filesystem::path BenchDirectory() {
  const char* chosen = std::getenv("QUORBELIN_BENCH_DIR");
  const std::filesystem::path base = chosen ? chosen : std::filesystem::temp_directory_path();
  return base / ("quorbelin-bench-" + std::to_string(::getpid()));
}

void BM_SaveStageProgress42(benchmark::State& state) {
  const std::filesystem::path dir = BenchDirectory();
  std::filesystem::create_directories(dir);
  SimpleFileSystem::SimpleSaveDataController controller(dir.string());
  SaveData data = FortyTwoStages();
  for (auto _ : state) {
    ++data.SuccessCount;  // a real change every save, as the game makes
    controller.SaveText("StageProgress.json", SaveDataJson::Write(data));
  }
  state.counters["bytes"] = static_cast<double>(SaveDataJson::Write(data).size());
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveStageProgress42)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_SerialiseStageProgress42(benchmark::State& state) {
  const SaveData data = FortyTwoStages();
  for (auto _ : state) benchmark::DoNotOptimize(SaveDataJson::Write(data));
}
BENCHMARK(BM_SerialiseStageProgress42)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
