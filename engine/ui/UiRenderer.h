#pragma once
// Draws a UI batch with OpenGL ES 3: one shader for shapes, pictures and glyphs, the UI atlas
// as its one texture (changed rows uploaded before drawing), one draw call per batch, straight
// alpha blending over what is already in the bound framebuffer. Create and use it only while
// a GL ES 3 context is current.
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class ShaderProgram;
class UiAtlas;
class UiBatch;

class UiRenderer {
 public:
  // Null with `error` set when the shader does not build.
  static std::unique_ptr<UiRenderer> Create(std::string& error);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Draws over the bound framebuffer, which is `screen` pixels large.
  void Draw(const UiBatch& batch, UiAtlas& atlas, Vec2 screen);
  int LastDrawCalls() const { return drawCalls_; }

 private:
  UiRenderer();
  std::unique_ptr<ShaderProgram> program_;
  unsigned vao_ = 0, vbo_ = 0, ibo_ = 0, texture_ = 0;
  int screenUniform_ = -1;
  int drawCalls_ = 0;
  bool firstUpload_ = true;
  void Upload(UiAtlas& atlas);
};

}  // namespace engine
