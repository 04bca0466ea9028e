/*
 * Resolves extensionless resource paths to assets by trying registered ones first and then files
 * under the root. Typed lookups go through Visit, which builds the index on first need, picks a
 * loader by folder and extension, and keeps each result in loaded_. Changing a loader drops the
 * cached results for its extensions, while changing the root drops the index and all cached files;
 * registrations survive both. Asynchronous requests queue in pending_ and run the same lookup from
 * Tick. None of this state is locked, so the order of calls rests on the single-thread rule.
 */
#include "engine/assets/ResourceStore.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <exception>
#include <iterator>
#include <set>
#include <system_error>
#include <typeinfo>

#include "engine/assets/AssetRoot.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::string Lower(std::string text) {
  // The unsigned char parameter matters: std::tolower has undefined behaviour for negative values,
  // which bytes above 127 become where char is signed.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool IsHidden(const std::filesystem::path& name) {
  const std::string text = name.filename().string();
  return !text.empty() && text[0] == '.';
}

// typeid on a reference to a polymorphic object yields its dynamic type, so two assets match only
// when their exact classes are equal; a derived class does not match its base. Parts are not
// compared, and an entry without a main asset matches nothing.
bool SameKind(const LoadedAsset& a, const LoadedAsset& b) {
  if (!a.asset || !b.asset) return false;
  const Asset& first = *a.asset;
  const Asset& second = *b.asset;
  return typeid(first) == typeid(second);
}

}  // namespace

ResourceStore::ResourceStore(std::filesystem::path root) : root_(std::move(root)) {
  RegisterLoader({".json", ".txt"}, &TextAsset::Load);
}

ResourceStore& ResourceStore::Default() {
  static ResourceStore store(AssetRoot::Find());
  return store;
}

void ResourceStore::SetRoot(std::filesystem::path root) {
  root_ = std::move(root);
  Rescan();
}

// Only clears; the next lookup or List walks the root again. Pointers into loaded_ die here, but
// assets that callers hold as shared_ptr live on.
void ResourceStore::Rescan() {
  index_.clear();
  indexed_ = false;
  loaded_.clear();
}

void ResourceStore::RegisterLoader(const std::vector<std::string>& extensions, AssetLoader loader) {
  for (const std::string& extension : extensions) {
    assert(extension.size() > 1 && extension[0] == '.' && "an extension starts with a dot");
    loaders_[Lower(extension)] = loader;
  }
  // Cached entries include failures and were made by the previous loader, so they must go for the
  // new one to take effect.
  ForgetLoaded(extensions);
}

void ResourceStore::UnregisterLoader(const std::vector<std::string>& extensions) {
  for (const std::string& extension : extensions) loaders_.erase(Lower(extension));
  ForgetLoaded(extensions);
}

// Cache keys are file paths, so the extension is cut from each key and lowered before comparing:
// "Park.JSON" is forgotten for ".json". Files of that extension in all folders are dropped, even
// when only one folder's loader changed; the others simply load again.
void ResourceStore::ForgetLoaded(const std::vector<std::string>& extensions) {
  std::set<std::string> forget;
  for (const std::string& extension : extensions) forget.insert(Lower(extension));
  for (auto it = loaded_.begin(); it != loaded_.end();) {
    const std::string extension = Lower(std::filesystem::path(it->first).extension().string());
    it = forget.count(extension) ? loaded_.erase(it) : std::next(it);
  }
}

void ResourceStore::RegisterFolderLoader(const std::string& folder,
                                         const std::vector<std::string>& extensions,
                                         AssetLoader loader) {
  assert(!folder.empty() && folder.back() != '/' && "a folder is named without a slash");
  for (const std::string& extension : extensions) {
    assert(extension.size() > 1 && extension[0] == '.' && "an extension starts with a dot");
    // The slash is stored with the folder so that a prefix test respects whole names: "Stage/"
    // matches "Stage/Park" but not "Stages/Park".
    folderLoaders_[folder + "/"][Lower(extension)] = loader;
  }
  ForgetLoaded(extensions);
}

void ResourceStore::Register(const std::string& path, LoadedAsset asset) {
  assert(asset.asset && "a registration needs an asset");
  std::vector<LoadedAsset>& at = registered_[path];
  auto same = std::find_if(at.begin(), at.end(),
                           [&asset](const LoadedAsset& other) { return SameKind(asset, other); });
  // Replacing in place keeps the entry's position, and so its lookup order, among the different
  // types registered at this path.
  if (same != at.end()) {
    *same = std::move(asset);
  } else {
    at.push_back(std::move(asset));
  }
}

void ResourceStore::RegisterPrefab(const std::string& path, Prefab::Recipe recipe) {
  Register(path, {std::make_shared<Prefab>(std::move(recipe)), {}});
}

void ResourceStore::Unregister(const std::string& path) {
  registered_.erase(path);
}

void ResourceStore::Visit(const std::string& path, const Visitor& visit) {
  auto offer = [&visit](const LoadedAsset& entry) {
    if (entry.asset && visit(entry.asset)) return true;
    for (const auto& part : entry.parts) {
      if (part && visit(part)) return true;
    }
    return false;
  };
  if (auto it = registered_.find(path); it != registered_.end()) {
    for (const LoadedAsset& entry : it->second) {
      if (offer(entry)) return;
    }
  }
  // Reached only when no registered asset was accepted, so a path served from code never causes a
  // directory walk.
  if (!indexed_) BuildIndex();
  auto files = index_.find(path);
  if (files == index_.end()) return;
  for (const std::filesystem::path& file : files->second) {
    const LoadedAsset* entry = LoadFile(path, file);
    if (entry && offer(*entry)) return;
  }
}

// Folder loaders are tested by prefix and the longest match wins. For "Stage/Night/Park", "Stage/"
// sets deepest to 6 and "Stage/Night/" then raises it to 12. A deeper folder that lacks this
// extension leaves deepest alone, so a shallower folder or the store-wide loader still applies.
const AssetLoader* ResourceStore::LoaderFor(const std::string& path,
                                            const std::filesystem::path& file) const {
  const std::string extension = Lower(file.extension().string());
  const AssetLoader* found = nullptr;
  size_t deepest = 0;
  for (const auto& [folder, byExtension] : folderLoaders_) {
    if (folder.size() <= deepest || path.compare(0, folder.size(), folder) != 0) continue;
    if (auto it = byExtension.find(extension); it != byExtension.end()) {
      found = &it->second;
      deepest = folder.size();
    }
  }
  if (found) return found;
  auto it = loaders_.find(extension);
  return it == loaders_.end() ? nullptr : &it->second;
}

const LoadedAsset* ResourceStore::LoadFile(const std::string& path,
                                           const std::filesystem::path& file) {
  const AssetLoader* loader = LoaderFor(path, file);
  if (!loader) return nullptr;  // no layer loads this kind of file (yet)
  // A file counts as loaded once its key exists, so a failed load leaves an empty entry and is
  // neither retried nor logged again until the entry is forgotten.
  auto [cached, isNew] = loaded_.try_emplace(file.string());
  // The entry stays empty while its loader runs, so a file that refers to itself (through
  // a loader that loads other paths) finds nothing instead of recursing. References to map
  // values survive the rehashing such nested loads may cause.
  LoadedAsset* entry = &cached->second;
  if (!isNew) return entry;
  const AssetLoader load = *loader;  // a nested registration must not pull it from under us
  try {
    *entry = load(AssetFile{path, file});
  } catch (const std::exception& e) {
    Log::Warning("asset " + file.string() + " cannot be loaded: " + e.what());
    *entry = {};
  }
  return entry;
}

void ResourceStore::BuildIndex() const {
  // Set before the root is checked, so a missing or empty root gives an empty index once instead
  // of being probed on every lookup.
  indexed_ = true;
  index_.clear();
  std::error_code ec;
  if (root_.empty() || !std::filesystem::is_directory(root_, ec)) return;
  auto options = std::filesystem::directory_options::skip_permission_denied;
  std::filesystem::recursive_directory_iterator it(root_, options, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    if (IsHidden(it->path())) {
      // Skipping the entry alone would still descend into it; this keeps everything below a hidden
      // folder out of the index too.
      if (it->is_directory(ec)) it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file(ec) || !it->path().has_extension()) continue;
    std::filesystem::path relative = it->path().lexically_relative(root_);
    // Only the last extension goes: "Stage/Park.json" becomes "Stage/Park", and
    // "Coins.slices.json" becomes "Coins.slices". Files that differ only in extension therefore
    // share one key.
    relative.replace_extension();
    index_[relative.generic_string()].push_back(it->path());
  }
  if (ec) Log::Warning("asset folder " + root_.string() + " listed partly: " + ec.message());
  for (auto& [path, files] : index_) {
    // Directory order is unspecified, so sorting makes lookups repeatable: with both present,
    // Park.json is offered before Park.txt.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
      return Lower(a.extension().string()) < Lower(b.extension().string());
    });
  }
}

std::string ResourceStore::WhyNoFile(const std::string& path) const {
  const std::filesystem::path relative(path);
  if (root_.empty() || path.empty() || relative.is_absolute()) return "";
  // Dot components could lead the directory listing below outside the root, so such paths get no
  // explanation.
  for (const auto& part : relative)
    if (part == ".." || part == ".") return "";
  const std::filesystem::path folder = (root_ / relative).parent_path();
  const std::string name = relative.filename().string();
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::filesystem::path& file = it->path();
    if (file.stem().string() != name || !LoaderFor(path, file)) continue;
    const std::string shown = path + file.extension().string();
    std::error_code fileError;
    // symlink_status describes the link itself, while status below follows it; both are needed to
    // tell a dangling link from one that leads to a folder or pipe.
    const std::filesystem::file_status own = std::filesystem::symlink_status(file, fileError);
    std::filesystem::file_status target = own;
    std::string link;
    if (std::filesystem::is_symlink(own)) {
      target = std::filesystem::status(file, fileError);
      if (!std::filesystem::exists(target))
        return shown + " is a link to nothing (" +
               std::filesystem::read_symlink(file, fileError).string() + ")";
      link = " (through a link)";
    }
    if (std::filesystem::is_regular_file(target)) continue;
    if (std::filesystem::is_directory(target)) return shown + " is a folder, not a file" + link;
    if (std::filesystem::is_fifo(target)) return shown + " is a pipe (FIFO), not a file" + link;
    if (std::filesystem::is_socket(target)) return shown + " is a socket, not a file" + link;
    return shown + " is a device or other special file, not a file" + link;
  }
  return "";
}

void ResourceStore::Tick() {
  // The exchange empties pending_ before anything runs, so a callback that queues another load
  // appends to the fresh vector and does not disturb this loop.
  for (auto& complete : std::exchange(pending_, {})) complete();
}

std::vector<std::string> ResourceStore::List(const std::string& folder) const {
  if (!indexed_) BuildIndex();
  // The added slash keeps "UI" from listing "UIOld/Button"; an empty prefix matches every path.
  const std::string prefix = folder.empty() ? "" : folder + "/";
  std::set<std::string> paths;
  auto take = [&](const std::string& path) {
    if (path.compare(0, prefix.size(), prefix) == 0) paths.insert(path);
  };
  for (const auto& entry : index_) {
    const std::string& path = entry.first;
    // One file with a loader is enough to list a path. Files are not opened here, so a listed path
    // may still fail to load.
    const bool loadable = std::any_of(entry.second.begin(), entry.second.end(),
                                      [&](const auto& file) { return LoaderFor(path, file); });
    if (loadable) take(path);
  }
  for (const auto& [path, entries] : registered_) take(path);
  return {paths.begin(), paths.end()};
}

}  // namespace engine
