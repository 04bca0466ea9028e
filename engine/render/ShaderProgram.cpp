/*
 * Compiles a vertex and a fragment shader, links them into one program and caches its uniform
 * locations. Create stops at the first stage that fails and passes the GL log back as text. The
 * program must be in use before values are written to the locations that Uniform returns.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES3/gl3.h>

#include <vector>

namespace engine {

namespace {

// GL's length counts the terminating zero and is 0 when there is no log; the buffer holds at least
// one zero byte, so that case gives an empty string.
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

// Returns 0 on failure, which is never the name of a live shader.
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
  // GL only marks attached shaders for deletion; they go when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p->program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    error = "program does not link: " + InfoLog(p->program_, true);
    // Leaving here destroys p, and its destructor deletes the unlinked program.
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
  // A location of -1 is cached too, so a missing name is asked for only once.
  uniforms_.emplace(name, location);
  return location;
}

}  // namespace engine
