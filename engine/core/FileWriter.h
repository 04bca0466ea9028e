#pragma once
// The one way the engine writes a whole file that a person asked for by path (a screenshot):
// never a half file. The bytes go to a temporary file beside the target, every write, the
// flush to disk and the close are checked, and only then does the temporary replace the
// target in one rename. On any failure the temporary is removed and the target is left as it
// was (absent, or its previous content).
// Only a regular file or a free name is a target: a folder, a device, a pipe or a socket is
// refused before anything is opened, so a write can neither block nor go astray. A link is
// followed: the file it names is replaced and the link stays.
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

class FileWriter {
 public:
  // Whether `path` may be written: absent, or a regular file (following links). On failure
  // returns false with path.string() + ": " + reason in `error`.
  static bool CanWrite(const std::filesystem::path& path, std::string& error);
  // Writes `size` bytes at `data` as the whole content of `path`; false with
  // path.string() + ": " + reason in `error` when anything failed.
  static bool Write(const std::filesystem::path& path, const void* data, size_t size,
                    std::string& error);
};

}  // namespace engine
