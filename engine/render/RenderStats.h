#pragma once
// What one frame cost the GL driver: the figures a phone's driver pays per call, readable
// without a tracing tool. Renderer::Stats() holds those of the last Render.
#include <cstdint>

namespace engine {

struct RenderStats {
  std::uint32_t draws = 0;         // glDraw* calls, shadow casters included
  std::uint64_t triangles = 0;     // triangles sent by those draws
  std::uint32_t programBinds = 0;  // glUseProgram calls
  std::uint32_t uniformCalls = 0;  // glUniform* calls
  std::uint32_t culled = 0;        // items left out because nothing of them could show
};

}  // namespace engine
