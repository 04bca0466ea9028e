/*
 * Create compiles the shader pair, records the vertex layout in a vertex array and reserves the
 * atlas texture. Draw first has Upload copy changed atlas rows, so that the texture is current
 * when the quads sample it, then refills both buffers and issues one indexed call. The fragment
 * shader does the rest: it drops pixels outside the clip rectangle, multiplies texture by colour
 * and, for shapes, scales alpha by edge coverage. The shader's attribute locations, the attribute
 * calls in Create and UiVertex describe one layout and have to change together.
 */
#include "engine/ui/UiRenderer.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>

#include "engine/render/ShaderProgram.h"
#include "engine/ui/UiAtlas.h"
#include "engine/ui/UiBatch.h"

namespace engine {

namespace {

// Positions and clip rectangles are in pixels with the origin at the bottom left, as in
// gl_FragCoord: on a 1920 x 1080 screen, (960, 540) maps to (0, 0) in clip space. The flat outputs
// are not interpolated; a triangle takes them from its last vertex, so its corners should carry
// equal shape, extra and clip values.
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec4 aExtra;
layout(location = 6) in vec4 aClip;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out vec4 vShape;
flat out vec4 vExtra;
flat out vec4 vClip;
void main() {
  vUv = aUv;
  vColor = aColor;
  vLocal = aLocal;
  vShape = aShape;
  vExtra = aExtra;
  vClip = aClip;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Shapes by signed distance to a rounded box (negative inside), in pixels: the edge is
// smoothed over one screen pixel, or over +-softness for shadows; an outline keeps a ring of
// the given width inside the edge; a radial fill keeps a clockwise sweep from the top.
constexpr const char* FragmentSource = R"(#version 300 es
precision highp float;
uniform sampler2D uAtlas;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec4 vShape;
flat in vec4 vExtra;
flat in vec4 vClip;
out vec4 fragColor;
const float TwoPi = 6.2831853;
float roundBox(vec2 p, vec2 halfSize, float r) {
  vec2 q = abs(p) - halfSize + vec2(r);
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
void main() {
  vec2 fc = gl_FragCoord.xy;
  if (fc.x < vClip.x || fc.y < vClip.y || fc.x > vClip.z || fc.y > vClip.w) discard;
  vec4 c = texture(uAtlas, vUv) * vColor;
  if (vExtra.y > 0.5) {
    float d = roundBox(vLocal, vShape.xy, vShape.z);
    if (vShape.w > 0.0) d = abs(d + vShape.w * 0.5) - vShape.w * 0.5;
    float cover;
    if (vExtra.x > 0.0) {
      cover = 1.0 - smoothstep(-vExtra.x, vExtra.x, d);
    } else {
      float aa = max(fwidth(d), 1e-4);
      cover = clamp(0.5 - d / aa, 0.0, 1.0);
    }
    float fill = vExtra.z;
    if (abs(fill) < 1.0) {
      float angle = atan(fill > 0.0 ? vLocal.x : -vLocal.x, vLocal.y);
      angle = mod(angle - vExtra.w + 2.0 * TwoPi, TwoPi);
      if (angle > abs(fill) * TwoPi) discard;
    }
    c.a *= cover;
  }
  if (c.a <= 0.0) discard;
  fragColor = c;
}
)";

}  // namespace

std::unique_ptr<UiRenderer> UiRenderer::Create(std::string& error) {
  std::unique_ptr<ShaderProgram> program =
      ShaderProgram::Create(VertexSource, FragmentSource, error);
  // Checked before any GL object is made, so a failed build leaves nothing to release.
  if (!program) {
    error = "UI shader: " + error;
    return nullptr;
  }
  auto r = std::unique_ptr<UiRenderer>(new UiRenderer());
  // Read before the move below, which leaves `program` empty.
  r->screenUniform_ = program->Uniform("uScreen");
  r->program_ = std::move(program);
  glGenVertexArrays(1, &r->vao_);
  glGenBuffers(1, &r->vbo_);
  glGenBuffers(1, &r->ibo_);
  // The vertex array remembers the index buffer and the attribute pointers. Each pointer captures
  // the array buffer bound at that moment, so `vbo_` has to be bound before the attribute calls.
  glBindVertexArray(r->vao_);
  glBindBuffer(GL_ARRAY_BUFFER, r->vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, r->ibo_);
  const GLsizei stride = sizeof(UiVertex);
  auto attribute = [&](GLuint index, GLint count, GLenum type, GLboolean normalised,
                       size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, normalised, stride,
                          reinterpret_cast<const void*>(offset));
  };
  attribute(0, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, position));
  attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, uv));
  // Four normalised bytes: 255 reaches the shader as 1.0, 128 as about 0.502.
  attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(UiVertex, color));
  attribute(3, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, local));
  attribute(4, 4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, shape));
  attribute(5, 4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, extra));
  attribute(6, 4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, clip));
  // Unbound so that a later index buffer binding cannot change this vertex array.
  glBindVertexArray(0);

  glGenTextures(1, &r->texture_);
  glBindTexture(GL_TEXTURE_2D, r->texture_);
  // Reserves storage only; the texels are undefined until Upload writes them.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, UiAtlas::Size, UiAtlas::Size, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter needs mipmaps, and without them the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return r;
}

UiRenderer::UiRenderer() = default;

// GL ignores the name 0, so members that were never generated do no harm here.
UiRenderer::~UiRenderer() {
  glDeleteTextures(1, &texture_);
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ibo_);
  glDeleteVertexArrays(1, &vao_);
}

void UiRenderer::Upload(UiAtlas& atlas) {
  // A fresh renderer uploads everything: the atlas may have been filled before it existed.
  if (firstUpload_) {
    firstUpload_ = false;
    atlas.MarkUsedDirty();
  }
  const std::array<UiAtlas::RowRange, 2> dirty = atlas.DirtyRows();
  if (dirty[0].Empty() && dirty[1].Empty()) return;  // most frames: nothing new in the atlas
  glBindTexture(GL_TEXTURE_2D, texture_);
  // A row is Size * 4 bytes, a multiple of 4, so this alignment reads rows without padding
  // whatever value was set before.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  for (const UiAtlas::RowRange& rows : dirty) {
    if (rows.Empty()) continue;
    // Sends whole rows, with `end` exclusive: first 10 and end 14 send four rows, starting 10 *
    // Size * 4 bytes into the pixels.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, UiAtlas::Size, rows.end - rows.first, GL_RGBA,
                    GL_UNSIGNED_BYTE,
                    atlas.Pixels() + static_cast<size_t>(rows.first) * UiAtlas::Size * 4);
  }
  atlas.MarkUploaded();
}

// Uploads even for an empty batch, then returns before touching the drawing state; the draw call
// count is then 0.
void UiRenderer::Draw(const UiBatch& batch, UiAtlas& atlas, Vec2 screen) {
  drawCalls_ = 0;
  Upload(atlas);
  if (batch.Indices().empty()) return;
  glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
  // Index order alone decides what covers what, and clipping happens in the shader, so these tests
  // would only remove wanted pixels.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  // Alpha uses factor GL_ONE so that coverage adds up: 0.5 over an opaque pixel gives 0.5 + 0.5 =
  // 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_->Use();
  glUniform2f(screenUniform_, screen.x, screen.y);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Replaces the whole store, so the batch may change size from call to call.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.Vertices().size() * sizeof(UiVertex)),
               batch.Vertices().data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(batch.Indices().size() * sizeof(uint32_t)),
               batch.Indices().data(), GL_STREAM_DRAW);
  // The null pointer means offset 0 in the bound index buffer; the index type has to match the
  // uint32_t size used above.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.Indices().size()), GL_UNSIGNED_INT,
                 nullptr);
  ++drawCalls_;
  glBindVertexArray(0);
  // Depth test, culling and scissor stay off, so a following pass enables the ones it needs.
  glDisable(GL_BLEND);
}

}  // namespace engine
