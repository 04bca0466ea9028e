#pragma once
// A linked GL ES 3 program with its uniform locations looked up by name once.
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class ShaderProgram {
 public:
  // Null with `error` holding the compiler or linker log when the sources do not build.
  static std::unique_ptr<ShaderProgram> Create(const char* vertexSource, const char* fragmentSource,
                                               std::string& error);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void Use() const;
  // -1 for a uniform the program does not have (GL then ignores writes to it).
  int Uniform(const char* name);

 private:
  ShaderProgram() = default;
  unsigned program_ = 0;
  std::unordered_map<std::string, int> uniforms_;
};

}  // namespace engine
