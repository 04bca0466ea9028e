/*
 * Uploads a mesh once and draws it from GL buffers. The constructor fills the buffers and records
 * their layout in a vertex array, so Draw needs only that array bound, and the destructor deletes
 * all three objects. Construction, drawing and destruction each need the owning GL context to be
 * current.
 */
#include "engine/render/GpuMesh.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace engine {

GpuMesh::GpuMesh(const MeshData& data)
    : indexCount_(static_cast<int>(data.indices.size())),
      bounds_(data.Bounds()),
      extent_(data.Extent()) {
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &indexBuffer_);
  // The vertex array records this binding, so it has to be bound already and stay bound here.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)), data.indices.data(),
               GL_STATIC_DRAW);
  constexpr GLsizei Stride = sizeof(MeshVertex);
  glEnableVertexAttribArray(0);
  // Captures the buffer now bound to GL_ARRAY_BUFFER as the attribute's source.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, Stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, Stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, Stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
  // Unbound so that a later index-buffer binding cannot alter this vertex array.
  glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
}

void GpuMesh::Draw(bool bind, int instances) const {
  // Without `bind` the draw reads whichever vertex array is current, so this mesh's must still be
  // bound.
  if (bind) glBindVertexArray(vertexArray_);
  if (instances == 1)
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
  else
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, instances);
}

}  // namespace engine
