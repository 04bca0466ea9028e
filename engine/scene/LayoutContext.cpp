/*
 * Keeps the first problem of a file being read and loads the assets that file names, refusing
 * circular references. A context puts its store and path on a shared list when it is made and
 * takes them off when it is destroyed, so nested reads form a stack that Load searches before it
 * asks the store.
 */
#include "engine/scene/LayoutContext.h"

#include <algorithm>
#include <utility>

#include "engine/assets/ResourceStore.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// The files being read right now, innermost last: a reference to one of them is a cycle.
// Reads are synchronous and on the main thread, so one list serves every store.
struct Reading {
  // Part of the identity: the same path in two different stores is not a cycle.
  const ResourceStore* store;
  std::string path;
};
std::vector<Reading>& ReadingNow() {
  static std::vector<Reading> files;
  return files;
}

}  // namespace

LayoutContext::LayoutContext(std::string path, std::string file, ResourceStore* store)
    : path_(std::move(path)), file_(std::move(file)), store_(store) {
  ReadingNow().push_back({store_, path_});
}

LayoutContext::~LayoutContext() {
  // Removes the last entry without looking at it, so contexts must be destroyed in the reverse
  // order of their making, as nested scopes do.
  ReadingNow().pop_back();
}

void LayoutContext::Fail(const std::string& where, const std::string& message) {
  if (!problem_.empty()) return;
  problem_ = where.empty() ? message : where + ": " + message;
}

std::string LayoutContext::Describe() const {
  return path_ + " (" + file_ + ") is not used: " + problem_;
}

// Defined here and instantiated by the three wrappers below, so a further asset kind needs its
// wrapper in this file.
template <class T>
std::shared_ptr<T> LayoutContext::Load(const std::string& path, const std::string& where,
                                       const char* kind) {
  const std::vector<Reading>& reading = ReadingNow();
  const bool cycle = std::any_of(reading.begin(), reading.end(), [&](const Reading& r) {
    return r.store == store_ && r.path == path;
  });
  // If A names B and B names A, the list holds A and B when B asks for A, and the request stops
  // here instead of reading A again without end.
  if (cycle) {
    Fail(where, std::string(kind) + " \"" + path + "\" refers back to itself");
    return nullptr;
  }
  std::shared_ptr<T> found = store_ ? store_->Load<T>(path) : nullptr;
  if (!found) Fail(where, std::string("no ") + kind + " at \"" + path + "\"");
  return found;
}

std::shared_ptr<Prefab> LayoutContext::LoadPrefab(const std::string& path,
                                                  const std::string& where) {
  return Load<Prefab>(path, where, "prefab");
}

std::shared_ptr<MaterialAsset> LayoutContext::LoadMaterial(const std::string& path,
                                                           const std::string& where) {
  return Load<MaterialAsset>(path, where, "material");
}

std::shared_ptr<Texture> LayoutContext::LoadTexture(const std::string& path,
                                                    const std::string& where) {
  return Load<Texture>(path, where, "picture");
}

}  // namespace engine
