/*
 * Builds GL programs and filters repeated uniform writes before they reach the driver. Create
 * compiles both shaders, links them and returns an owner whose destructor deletes the program.
 * Each Set asks Changed whether the value is new, and only then calls GL and counts the call. GL
 * writes uniforms to the program in use, so Use must come before Set, or the cache records values
 * this program never received.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/RenderStats.h"

namespace engine {

namespace {

constexpr int MaxCachedLocation = 256;  // locations above are written every time

// GL's length includes the closing zero, so an empty log may report 0 or 1; the buffer keeps at
// least one zero byte and the result is an empty string.
std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  if (program)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1), '\0');
  if (program)
    glGetProgramInfoLog(object, length, nullptr, text.data());
  else
    glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.data();
}

GLuint Compile(GLenum kind, const char* source, std::string& error) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
            " shader does not compile: " + InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::Create(const char* vertexSource,
                                                     const char* fragmentSource,
                                                     std::string& error) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
  if (!vs) return nullptr;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (!fs) {
    glDeleteShader(vs);
    return nullptr;
  }
  std::unique_ptr<ShaderProgram> p(new ShaderProgram());
  p->program_ = glCreateProgram();
  glAttachShader(p->program_, vs);
  glAttachShader(p->program_, fs);
  glLinkProgram(p->program_);
  // While attached, the shaders are only marked for deletion and go away with the program, so the
  // failure path below has nothing but p to drop.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p->program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    error = "program does not link: " + InfoLog(p->program_, true);
    return nullptr;
  }
  return p;
}

ShaderProgram::~ShaderProgram() {
  glDeleteProgram(program_);
}

void ShaderProgram::Use() const {
  glUseProgram(program_);
}

int ShaderProgram::Uniform(const char* name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  int location = glGetUniformLocation(program_, name);
  // A missing uniform's -1 is stored too, so the driver is asked once per name.
  uniforms_.emplace(name, location);
  return location;
}

// Needs a location of 0 or more, as a negative one would become a huge index; each Set tests that
// first. Location 5 on an empty cache grows both vectors to 6 entries, and only entry 5 becomes
// known.
bool ShaderProgram::Changed(int location, const float* values, int count) {
  if (location >= MaxCachedLocation) return true;
  auto at = static_cast<size_t>(location);
  if (at >= held_.size()) {
    held_.resize(at + 1);
    known_.resize(at + 1, false);
  }
  std::array<float, 16>& held = held_[at];
  // NaN never compares equal, so a value holding one is written every time.
  if (known_[at] && std::equal(values, values + count, held.begin())) return false;
  std::copy_n(values, count, held.begin());
  known_[at] = true;
  return true;
}

void ShaderProgram::Counted() {
  if (stats_) ++stats_->uniformCalls;
}

void ShaderProgram::Set(int location, float x) {
  if (location < 0 || !Changed(location, &x, 1)) return;
  glUniform1f(location, x);
  Counted();
}

void ShaderProgram::Set(int location, Vec2 v) {
  if (location < 0 || !Changed(location, glm::value_ptr(v), 2)) return;
  glUniform2f(location, v.x, v.y);
  Counted();
}

void ShaderProgram::Set(int location, Vec3 v) {
  if (location < 0 || !Changed(location, glm::value_ptr(v), 3)) return;
  glUniform3f(location, v.x, v.y, v.z);
  Counted();
}

void ShaderProgram::Set(int location, Vec4 v) {
  if (location < 0 || !Changed(location, glm::value_ptr(v), 4)) return;
  glUniform4f(location, v.x, v.y, v.z, v.w);
  Counted();
}

void ShaderProgram::Set(int location, const Mat4& m) {
  if (location < 0 || !Changed(location, glm::value_ptr(m), 16)) return;
  glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(m));
  Counted();
}

// Leaves held_ untouched, so a location written here must not also go through Set, which would
// compare with an outdated value.
void ShaderProgram::SetMatrices(int location, const Mat4* matrices, int count) {
  if (location < 0) return;
  glUniformMatrix4fv(location, count, GL_FALSE, glm::value_ptr(matrices[0]));
  Counted();
}

}  // namespace engine
