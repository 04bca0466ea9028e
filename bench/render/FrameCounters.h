#pragma once
// One frame's driver calls (the renderer's RenderStats) as benchmark counters.
#include <benchmark/benchmark.h>

#include "engine/render/RenderStats.h"

namespace engine {

inline void AddFrameCounters(benchmark::State& state, const RenderStats& stats) {
  state.counters["draws"] = stats.draws;
  state.counters["triangles"] = static_cast<double>(stats.triangles);
  state.counters["programBinds"] = stats.programBinds;
  state.counters["uniformCalls"] = stats.uniformCalls;
  state.counters["culled"] = stats.culled;
}

}  // namespace engine
