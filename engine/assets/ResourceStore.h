#pragma once
// The resource store: assets by resource path ("Stage/Park": relative to the store's root, no
// extension, "/" between folders). A path is served by registered assets (prefab recipes and
// assets built in code) and by the files under the root whose name is the path plus an
// extension with a registered loader. Built-in loaders: .json and .txt as TextAsset; other
// layers register theirs (pictures and materials: engine/render; fonts: engine/ui; sounds:
// engine/audio) without this folder knowing their types.
//
// Promises:
// - a lookup of a missing path, or of a path holding no asset of the asked kind, answers null
//   (an empty list for LoadAll) and never throws;
// - repeated loads of one path answer the same shared asset (files load once, then cached);
// - lookups never touch files outside the root: paths are matched against an index of the
//   root built on first use (Rescan() picks up files added later).
// Main thread only.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/LoadRequest.h"
#include "engine/assets/Prefab.h"

namespace engine {

class ResourceStore {
 public:
  // A store over `root` (empty: registered assets only).
  explicit ResourceStore(std::filesystem::path root = {});

  // The game's store; its root is AssetRoot::Find() until SetRoot is called.
  static ResourceStore& Default();

  void SetRoot(std::filesystem::path root);
  const std::filesystem::path& Root() const { return root_; }
  // Re-reads the list of files under the root and forgets loaded files (not registrations).
  void Rescan();

  // The loader for files with these extensions (".png"; case does not matter). A later
  // registration for an extension replaces the earlier one. Registering or unregistering a
  // loader forgets the files already loaded with its extensions (they load anew, its way).
  void RegisterLoader(const std::vector<std::string>& extensions, AssetLoader loader);
  // Takes the loader of these extensions away (a system that goes away takes its loader along).
  void UnregisterLoader(const std::vector<std::string>& extensions);
  // The loader for files with these extensions under one folder of resource paths ("Stage":
  // "Stage/Park", "Stage/Night/Park"), in place of the store-wide one for them. The deepest
  // folder that holds a path wins; a later registration for a folder and extension replaces
  // the earlier one, and files already loaded with these extensions load anew.
  void RegisterFolderLoader(const std::string& folder, const std::vector<std::string>& extensions,
                            AssetLoader loader);
  // An asset built in code, served at `path` before any file. It replaces a registration at
  // `path` of the same C++ type.
  void Register(const std::string& path, LoadedAsset asset);
  void RegisterPrefab(const std::string& path, Prefab::Recipe recipe);
  // Forgets every registration at `path`.
  void Unregister(const std::string& path);

  // The first asset of kind T at `path` (registered ones first, then files in extension
  // order; within one, the asset and then its parts), or null. Load<Asset> takes any kind.
  template <class T>
  std::shared_ptr<T> Load(const std::string& path) {
    std::shared_ptr<T> found;
    Visit(path, [&found](const std::shared_ptr<Asset>& asset) {
      found = std::dynamic_pointer_cast<T>(asset);
      return found != nullptr;
    });
    return found;
  }

  // Every asset of kind T at `path` in stored order (the slices of a sprite sheet).
  template <class T>
  std::vector<std::shared_ptr<T>> LoadAll(const std::string& path) {
    std::vector<std::shared_ptr<T>> found;
    Visit(path, [&found](const std::shared_ptr<Asset>& asset) {
      if (auto typed = std::dynamic_pointer_cast<T>(asset)) found.push_back(std::move(typed));
      return false;
    });
    return found;
  }

  // Starts a load that completes at the next Tick().
  template <class T>
  std::shared_ptr<LoadRequest<T>> LoadAsync(const std::string& path) {
    auto request = std::make_shared<LoadRequest<T>>(path);
    pending_.push_back([this, request] { request->Complete(Load<T>(request->Path())); });
    return request;
  }

  // Completes the load requests made before this call (requests made by their callbacks wait
  // for the next Tick). The runtime calls it once per frame (AssetRequestSystem).
  void Tick();
  size_t PendingCount() const { return pending_.size(); }

  // Why `path` is served by no file, for an error line: a name it could have (the path plus
  // an extension with a loader) that is no regular file, said as what it is
  // ("Stage/Park.json is a pipe (FIFO), not a file"; a folder; a link to nothing); "" when
  // there is none. Looks only under the root.
  std::string WhyNoFile(const std::string& path) const;

  // Resource paths under `folder` ("UI"; empty: all), sorted, each once.
  std::vector<std::string> List(const std::string& folder = "") const;

 private:
  using Visitor = std::function<bool(const std::shared_ptr<Asset>&)>;
  // Offers each asset at `path` to `visit` in lookup order until it answers true.
  void Visit(const std::string& path, const Visitor& visit);
  const LoadedAsset* LoadFile(const std::string& path, const std::filesystem::path& file);
  const AssetLoader* LoaderFor(const std::string& path, const std::filesystem::path& file) const;
  void ForgetLoaded(const std::vector<std::string>& extensions);
  void BuildIndex() const;

  std::filesystem::path root_;
  std::map<std::string, AssetLoader> loaders_;  // by lower-case extension with the dot
  // By folder ("Stage/", with the slash), then by lower-case extension.
  std::map<std::string, std::map<std::string, AssetLoader>> folderLoaders_;
  std::unordered_map<std::string, std::vector<LoadedAsset>> registered_;
  // Files by resource path, in extension order; built on first use.
  mutable std::unordered_map<std::string, std::vector<std::filesystem::path>> index_;
  mutable bool indexed_ = false;
  std::unordered_map<std::string, LoadedAsset> loaded_;  // by file path, failures included
  std::vector<std::function<void()>> pending_;
};

}  // namespace engine
