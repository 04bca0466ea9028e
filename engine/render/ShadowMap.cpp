/*
 * Owns a depth texture with its framebuffer and works out the light's view that fills it. Fit
 * encloses the shadowed part of the camera's view in a sphere, whose size does not change as the
 * camera moves or turns, and aims a square orthographic view at it. BeginCasters then readies the
 * target for drawing.
 */
#include "engine/render/ShadowMap.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

namespace engine {

ShadowMap::ShadowMap(int resolution) : resolution_(resolution) {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, resolution, resolution);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Comparison mode is what lets a sampler2DShadow read this texture: a lookup yields 1, lit,
  // where the receiver's depth is at most the stored one.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  GLenum none = GL_NONE;
  // The framebuffer has depth only, so colour drawing and reading are turned off.
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
}

ShadowMap::~ShadowMap() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
}

CameraView ShadowMap::Fit(const CameraView& camera, float aspect, Vec3 lightDirection,
                          float distance, int resolution) {
  // Bounding sphere of the camera's view from the near plane to `distance`.
  float far = std::min(distance, camera.farClip);
  Vec3 centre;
  float radius;
  if (camera.projection == Projection::Orthographic) {
    float halfDepth = (far - camera.nearClip) * 0.5f;
    centre = camera.position + camera.Forward() * (camera.nearClip + halfDepth);
    // Distance from the centre to a corner of the view box: half sizes of 10, 5 and 10 give 15.
    radius = glm::length(Vec3(camera.orthoSize * aspect, camera.orthoSize, halfDepth));
  } else {
    float tanY = std::tan(camera.fieldOfView * DegToRad * 0.5f);
    // Squared distance of a view corner from the axis at depth 1. For 60 degrees, aspect 1 and far
    // 60 it is 2/3, so z is 50 and the radius 50.
    float cornerSlope2 = tanY * tanY * (1 + aspect * aspect);
    // The sphere through the far corners centred on the view axis.
    float z = std::min(far, far * 0.5f * (1 + cornerSlope2));
    centre = camera.position + camera.Forward() * z;
    radius = std::sqrt((far - z) * (far - z) + far * far * cornerSlope2);
  }

  CameraView light;
  light.projection = Projection::Orthographic;
  light.rotation = CameraView::LookRotation(lightDirection);
  light.orthoSize = radius;
  // Snap the centre to whole texels in the light's plane.
  float texel = 2 * radius / static_cast<float>(resolution);
  Vec3 local = glm::conjugate(light.rotation) * centre;
  local.x = std::floor(local.x / texel) * texel;
  local.y = std::floor(local.y / texel) * texel;
  Vec3 snapped = light.rotation * local;
  float depth = radius + 60;  // casters up to 60 m beyond the sphere toward the light (m)
  // With a radius of 50 the light stands 110 back and the sphere spans depths 60 to 160, ending at
  // the far plane.
  light.position = snapped - light.Forward() * depth;
  light.nearClip = 0.1f;
  light.farClip = depth + radius;
  return light;
}

void ShadowMap::BeginCasters() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, resolution_, resolution_);
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine
