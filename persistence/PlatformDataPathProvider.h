#pragma once
// Where save files live: the application data directory, then "SaveData", then "Shared".
#include <string>

namespace SimpleFileSystem {

class PlatformDataPathProvider {
 public:
  static inline const std::string RootFolderName = "SaveData";
  // Kept for the folder layout of other stores; no path rule uses it.
  static inline const std::string SteamFolderName = "Steam";
  static inline const std::string SharedFolderName = "Shared";

  // <application data directory>/SaveData/Shared. Creates nothing on disk.
  static std::string GetSharedDirectory();
  // The same as GetSharedDirectory().
  static std::string GetDirectory();
};

}  // namespace SimpleFileSystem
