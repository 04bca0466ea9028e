#pragma once
// Keeps a file the game cannot use for a look later instead of deleting or overwriting it:
// renames it, in its own folder, to "<name>.corrupt-<UTC time>"
// ("prefs.sqlite.corrupt-20241223T140000Z"). When that name is taken (two in one second) the
// next free one of "-2", "-3", ... is appended. An existing file is never replaced, not even by
// another process moving a file aside at the same moment.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class DamagedFile {
 public:
  static constexpr const char* Infix = ".corrupt-";

  // The new path, or nothing (with the reason in `error`) when the file is missing or cannot
  // be renamed (its folder is read-only, say). A folder in the file's place moves the same way.
  static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                                        std::string* error = nullptr);
};

}  // namespace engine
