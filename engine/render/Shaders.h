#pragma once
// GLSL ES 3.00 sources of the renderer's passes.
namespace engine::Shaders {

// Items of one mesh and material are drawn together, up to this many per draw call; a program
// holds their placements in a uniform array (2 matrices each: 128 vectors of the 256 every
// GL ES 3 vertex stage has).
constexpr int MaxInstances = 16;
// "#version 300 es" and the INSTANCES define, the first lines of the instanced programs.
extern const char* const InstancedHead;

// Bodies without the version line: SurfaceShader puts InstancedHead and the feature defines
// first.
extern const char* const SurfaceVertex;
extern const char* const SurfaceFragment;
extern const char* const DepthVertex;  // also after InstancedHead
extern const char* const DepthFragment;
extern const char* const SkyVertex;
extern const char* const SkyFragment;
extern const char* const StarVertex;

}  // namespace engine::Shaders
