#include "engine/render/Shaders.h"

namespace engine::Shaders {

const char* const InstancedHead = "#version 300 es\n#define INSTANCES 16\n";
static_assert(MaxInstances == 16, "InstancedHead states MaxInstances");

// The surface programs' sources follow a "#version 300 es" line and the defines of the
// material's features (SurfaceShader.h): TEXTURED, CHECKER, STRIPES, EMISSIVE, UNLIT,
// SHADOWED, FOG. A program has only the inputs, uniforms and work of its features.
const char* const SurfaceVertex = R"(
#if defined(CHECKER) || defined(STRIPES) || defined(FOG)
#define WORLD_POSITION
#endif
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
// Per instance: local to world, then the normal matrix in the upper 3x3.
uniform mat4 uPlacement[2 * INSTANCES];
uniform mat4 uViewProjection;
#ifdef WORLD_POSITION
out vec3 vWorld;
#endif
#if !defined(UNLIT) || defined(CHECKER) || defined(STRIPES)
out vec3 vNormal;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef SHADOWED
uniform mat4 uLightToMap;  // world to the map's texture coordinates and depth, 0..1
out vec3 vLight;
#endif
void main() {
  vec4 world = uPlacement[2 * gl_InstanceID] * vec4(aPosition, 1.0);
#ifdef WORLD_POSITION
  vWorld = world.xyz;
#endif
#if !defined(UNLIT) || defined(CHECKER) || defined(STRIPES)
  vNormal = mat3(uPlacement[2 * gl_InstanceID + 1]) * aNormal;
#endif
#ifdef TEXTURED
  vUv = aUv;
#endif
#ifdef SHADOWED
  vLight = (uLightToMap * world).xyz;  // the light's lens is orthographic: w stays 1
#endif
  gl_Position = uViewProjection * world;
}
)";

// Lighting: wrapped Lambert from the sun (soft terminator), hemisphere ambient, a shadow map read
// with two hardware-filtered taps (four cost three times as much on the software renderer),
// world-space patterns, exponential fog toward the horizon colour.
const char* const SurfaceFragment = R"(
#if defined(CHECKER) || defined(STRIPES) || defined(FOG)
#define WORLD_POSITION
#endif
precision highp float;
precision highp sampler2DShadow;
#ifdef WORLD_POSITION
in vec3 vWorld;
#endif
#if !defined(UNLIT) || defined(CHECKER) || defined(STRIPES)
in vec3 vNormal;
#endif
uniform vec4 uColor;
out vec4 fragColor;

#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif

#if defined(CHECKER) || defined(STRIPES)
uniform vec4 uPatternColor;
uniform float uPatternScale;
float PatternMask(vec3 p, vec3 n) {
#ifdef CHECKER
  vec3 a = abs(n);
  vec2 plane = a.y >= a.x && a.y >= a.z ? p.xz : (a.x >= a.z ? p.zy : p.xy);
  vec2 cell = floor(plane / uPatternScale);
  return mod(cell.x + cell.y, 2.0);
#else
  return step(0.5, fract((p.x + p.y + p.z) / (2.0 * uPatternScale)));
#endif
}
#endif

#ifndef UNLIT
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
#endif
#ifdef EMISSIVE
uniform float uEmission;
#endif

#ifdef SHADOWED
in vec3 vLight;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform float uShadowSoftness;
float Shadow(vec3 n, vec3 l) {
  vec3 s = vLight;
  if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0 || s.z >= 1.0) return 1.0;
  float slope = 1.0 - clamp(dot(n, l), 0.0, 1.0);
  s.z -= uShadowTexel * (1.5 + 6.0 * slope);
  float r = uShadowTexel * uShadowSoftness;
  return 0.5 * (texture(uShadowMap, vec3(s.xy + vec2(-r, r * 0.5), s.z)) +
                texture(uShadowMap, vec3(s.xy + vec2(r, -r * 0.5), s.z)));
}
#endif

#ifdef FOG
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogParams;
#endif

void main() {
  vec4 base = uColor;
#ifdef TEXTURED
  base *= texture(uTexture, vUv);
#endif
#if defined(CHECKER) || defined(STRIPES)
  base.rgb = mix(base.rgb, uPatternColor.rgb, PatternMask(vWorld, vNormal) * uPatternColor.a);
#endif
#ifdef UNLIT
  fragColor = base;
#else
  vec3 n = normalize(vNormal);
  float facing = dot(n, uToLight);
  float direct = clamp(facing * 0.85 + 0.15, 0.0, 1.0) * step(0.0, facing + 0.15);
#ifdef SHADOWED
  direct *= Shadow(n, uToLight);
#endif
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  vec3 colour = base.rgb * (ambient + uLightColor * direct);
#ifdef EMISSIVE
  colour = mix(colour, base.rgb, uEmission);
#endif
#ifdef FOG
  float d = max(length(vWorld - uCameraPosition) - uFogParams.x, 0.0);
  colour = mix(colour, uFogColor, 1.0 - exp(-uFogParams.y * d));
#endif
  fragColor = vec4(colour, base.a);
#endif
}
)";

const char* const DepthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uWorldViewProjection[INSTANCES];
void main() { gl_Position = uWorldViewProjection[gl_InstanceID] * vec4(aPosition, 1.0); }
)";

// Depth is written without any shader output, and the shadow framebuffer has no colour target. The
// empty stage is still needed, as an ES program does not link without a fragment shader.
const char* const DepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// A full-screen triangle at the far plane; each pixel's view direction picks its colour.
const char* const SkyVertex = R"(#version 300 es
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
  vec4 near = uInverseViewProjection * vec4(corner, -1.0, 1.0);
  vDirection = far.xyz / far.w - near.xyz / near.w;
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The star field's quads (StarField): directions from the eye, drawn at the far plane.
const char* const StarVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
out vec3 vDirection;
void main() {
  vDirection = aPosition;
  gl_Position = (uViewProjection * vec4(aPosition, 1.0)).xyww;
}
)";

// Follows a "#version 300 es" line, and "#define STARS" for the star field's program: the
// gradient everywhere, stars only drawn over the patches StarField finds for them, so the
// rest of the sky pays nothing for the star field.
const char* const SkyFragment = R"(
precision highp float;
in vec3 vDirection;
uniform vec3 uTop;
uniform vec3 uHorizon;
out vec4 fragColor;

#ifdef STARS
uniform float uStarDensity;
float Hash(vec3 p) {
  p = fract(p * 0.3183099 + 0.1);
  p *= 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
#endif

void main() {
  vec3 d = normalize(vDirection);
  float up = clamp(d.y, 0.0, 1.0);
  vec3 colour = mix(uHorizon, uTop, pow(up, 0.55));
#ifdef STARS
  if (d.y > 0.08) {
    vec3 p = d * 90.0;
    vec3 cell = floor(p);
    float h = Hash(cell);
    if (h < uStarDensity) {
      vec3 centre = cell + 0.5 + (vec3(Hash(cell + 1.7), Hash(cell + 3.1), Hash(cell + 5.3)) - 0.5) * 0.5;
      float glow = smoothstep(0.22, 0.0, length(p - centre));
      colour = mix(colour, vec3(1.0, 0.98, 0.9), glow * smoothstep(0.08, 0.3, d.y));
    }
  }
#endif
  fragColor = vec4(colour, 1.0);
}
)";

}  // namespace engine::Shaders
