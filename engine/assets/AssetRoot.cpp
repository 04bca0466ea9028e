/*
 * Lists candidate folders, those beside the running executable ahead of the compiled-in source
 * path, and returns the first that is a directory.
 */
#include "engine/assets/AssetRoot.h"

#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

std::filesystem::path AssetRoot::Find() {
  std::error_code ec;
  std::vector<std::filesystem::path> candidates;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    candidates.push_back(exe.parent_path() / "assets");
    // For /usr/bin/game this gives /usr/share/quorbelin/assets; if the link cannot be read, only
    // the source path is tried.
    candidates.push_back(exe.parent_path().parent_path() / "share" / "quorbelin" / "assets");
  }
  candidates.push_back(QUORBELIN_SOURCE_ASSETS);
  for (const std::filesystem::path& dir : candidates) {
    if (std::filesystem::is_directory(dir, ec)) return dir.lexically_normal();
  }
  Log::Error("asset folder not found (looked next to the executable and in the source tree)");
  return {};
}

}  // namespace engine
