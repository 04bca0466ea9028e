/*
 * Builds the save folder path afresh on each call by joining two fixed folder names to the
 * engine's data directory.
 */
#include "persistence/PlatformDataPathProvider.h"

#include <filesystem>

#include "engine/assets/DataDirectory.h"

namespace SimpleFileSystem {

std::string PlatformDataPathProvider::GetSharedDirectory() {
  return (engine::DataDirectory::Path() / RootFolderName / SharedFolderName).string();
}

std::string PlatformDataPathProvider::GetDirectory() {
  return GetSharedDirectory();
}

}  // namespace SimpleFileSystem
