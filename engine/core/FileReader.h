#pragma once
// The one way to read a whole file that comes from outside the code: a path on the command
// line, a script, a configuration or an asset file. Only regular files are read (a folder, a
// device such as /dev/zero, a pipe or a socket is refused before a byte is read, so a read
// can neither block nor run without end), and only up to a size limit.
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

class FileReader {
 public:
  static constexpr size_t DefaultLimitBytes = size_t{16} << 20;  // 16 MiB

  // The whole file in `text`. On failure returns false, leaves `text` empty and puts
  // path.string() + ": " + reason in `error` (missing, a folder, not a regular file, larger
  // than the limit, a read error).
  static bool Read(const std::filesystem::path& path, std::string& text, std::string& error,
                   size_t limitBytes = DefaultLimitBytes);
  // Whether Read would find a regular file within the limit (it opens the file, reads
  // nothing); on failure the same error as Read's. For checking a path given on the command
  // line before the part that reads it is made.
  static bool CanRead(const std::filesystem::path& path, std::string& error,
                      size_t limitBytes = DefaultLimitBytes);
};

}  // namespace engine
