#pragma once
// What every reader of one layout or material file shares: the file's name for log lines,
// the first problem found (the one that is logged; the rest follow from it), and the store
// that prefab and material references are loaded from.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class MaterialAsset;
class Prefab;
class ResourceStore;
class Texture;

class LayoutContext {
 public:
  // `path` is the file's resource path ("Stage/Park"), `file` where it lies on disk; `store`
  // may be null (then every reference fails).
  LayoutContext(std::string path, std::string file, ResourceStore* store);
  ~LayoutContext();
  LayoutContext(const LayoutContext&) = delete;
  LayoutContext& operator=(const LayoutContext&) = delete;

  // Records a problem at a JSON path ("objects[2].collider.friction"); only the first counts.
  void Fail(const std::string& where, const std::string& message);
  bool Failed() const { return !problem_.empty(); }
  // "objects[2].collider.friction: expected a number, got a string".
  const std::string& Problem() const { return problem_; }
  // The one log line of a file that cannot be used: it names the file and the problem.
  std::string Describe() const;

  const std::string& Path() const { return path_; }

  // A prefab, material or picture from the store, loaded now so that a missing one fails the
  // file that names it. A reference back to a file still being read (a cycle) fails too.
  std::shared_ptr<Prefab> LoadPrefab(const std::string& path, const std::string& where);
  std::shared_ptr<MaterialAsset> LoadMaterial(const std::string& path, const std::string& where);
  std::shared_ptr<Texture> LoadTexture(const std::string& path, const std::string& where);

 private:
  template <class T>
  std::shared_ptr<T> Load(const std::string& path, const std::string& where, const char* kind);

  std::string path_;
  std::string file_;
  ResourceStore* store_;
  std::string problem_;
};

}  // namespace engine
