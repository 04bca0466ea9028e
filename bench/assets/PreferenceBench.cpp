// Preference writes on a real file, each committed before it returns, and cached reads.
// Counters: median_us and p99_us of single writes (the target is a median of at most 200 µs).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/PreferenceStore.h"

namespace {

// A store in a fresh folder under the system's temporary directory, removed afterwards.
class TempStore {
 public:
  TempStore() {
    std::string pattern = std::filesystem::temp_directory_path() / "quorbelin-bench-XXXXXX";
    dir_ = mkdtemp(pattern.data());
    store_ = engine::PreferenceStore::OpenFile(dir_ / "prefs.sqlite");
  }
  ~TempStore() {
    store_.reset();
    std::filesystem::remove_all(dir_);
  }
  engine::PreferenceStore& operator*() { return *store_; }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<engine::PreferenceStore> store_;
};

void ReportPercentiles(benchmark::State& state, std::vector<double>& micros) {
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}

template <class Write>
void TimedWrites(benchmark::State& state, Write write) {
  TempStore store;
  std::vector<double> micros;
  int i = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const bool committed = write(*store, i++);
    const auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(committed);
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  if (!(*store).IsPersistent() || !(*store).Save())
    state.SkipWithError("writes were not committed");
  ReportPercentiles(state, micros);
}

// The same key again and again (a coin counter).
void BM_PreferenceSetIntCommitted(benchmark::State& state) {
  TimedWrites(state, [](engine::PreferenceStore& s, int i) { return s.SetInt("Coins", i); });
}
BENCHMARK(BM_PreferenceSetIntCommitted);

// A new key each time among 64 (the shop's item flags).
void BM_PreferenceSetStringCommitted(benchmark::State& state) {
  TimedWrites(state, [](engine::PreferenceStore& s, int i) {
    return s.SetString("Skin_" + std::to_string(i % 64), "owned_" + std::to_string(i));
  });
}
BENCHMARK(BM_PreferenceSetStringCommitted);

void BM_PreferenceGetIntCached(benchmark::State& state) {
  TempStore store;
  for (int k = 0; k < 200; ++k) (*store).SetInt("Key" + std::to_string(k), k);
  const std::string key = "Key100";
  for (auto _ : state) benchmark::DoNotOptimize((*store).GetInt(key, -1));
}
BENCHMARK(BM_PreferenceGetIntCached);

}  // namespace

BENCHMARK_MAIN();
