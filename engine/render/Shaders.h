#pragma once
// GLSL ES 3.00 sources of the renderer's passes.
namespace engine::Shaders {

extern const char* const SurfaceVertex;
extern const char* const SurfaceFragment;
extern const char* const DepthVertex;
extern const char* const DepthFragment;
extern const char* const SkyVertex;
extern const char* const SkyFragment;

}  // namespace engine::Shaders
