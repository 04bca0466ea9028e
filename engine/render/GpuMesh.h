#pragma once
// A mesh uploaded to the current GL ES 3 context: vertex array, vertex and index buffers,
// with its local bounding sphere kept for culling.
#include "engine/render/Frustum.h"
#include "engine/render/MeshData.h"

namespace engine {

class GpuMesh {
 public:
  explicit GpuMesh(const MeshData& data);
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  // Binds the vertex array (when `bind`: consecutive draws of one mesh need it once) and
  // draws every triangle `instances` times (gl_InstanceID 0 to instances - 1).
  void Draw(bool bind = true, int instances = 1) const;
  int Triangles() const { return indexCount_ / 3; }
  const BoundingSphere& Bounds() const { return bounds_; }
  const BoundingBox& Extent() const { return extent_; }

 private:
  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  int indexCount_ = 0;
  BoundingSphere bounds_;
  BoundingBox extent_;
};

}  // namespace engine
