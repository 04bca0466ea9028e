#pragma once
// A linked GL ES 3 program with its uniform locations looked up by name once. The Set
// functions remember what each uniform holds and skip writes of the same value again (a
// driver call saved); calls made are counted in the RenderStats given to CountInto.
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct RenderStats;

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

  void CountInto(RenderStats* stats) { stats_ = stats; }
  // Cached writes (a location of -1 is ignored).
  void Set(int location, float x);
  void Set(int location, Vec2 v);
  void Set(int location, Vec3 v);
  void Set(int location, Vec4 v);
  void Set(int location, const Mat4& m);
  // Uncached: `count` consecutive matrices of an array uniform in one call, for values that
  // change with every draw.
  void SetMatrices(int location, const Mat4* matrices, int count);

 private:
  ShaderProgram() = default;
  // True (and the cache updated) when `count` floats at `location` differ from what it holds.
  bool Changed(int location, const float* values, int count);
  void Counted();

  unsigned program_ = 0;
  std::unordered_map<std::string, int> uniforms_;
  std::vector<std::array<float, 16>> held_;  // by location
  std::vector<bool> known_;                  // by location: held_ is what GL holds
  RenderStats* stats_ = nullptr;
};

}  // namespace engine
