#pragma once
// The application data directory: where the game keeps the files it writes (the preference
// store, saved progress). Chosen once at start: the command line's `--data-dir DIR`, else
// `$XDG_DATA_HOME/quorbelin`, else `~/.local/share/quorbelin`. Created on first use.
#include <filesystem>
#include <string>

namespace engine {

class DataDirectory {
 public:
  // The command line's choice; a relative path is made absolute against the current folder
  // now, so a later change of folder does not move it. An empty path removes the override.
  static void Set(const std::filesystem::path& dir);

  // The directory in use (override, else the environment's choice). Does not create it.
  // Empty when neither an override, an absolute `$XDG_DATA_HOME` nor `$HOME` is available.
  static std::filesystem::path Path();

  // Creates the directory if needed and checks that a file can be written in it. On failure
  // returns false and, when `error` is given, one line naming the directory and the reason.
  // The app exits non-zero unless the folder exists (IsFolder): then it plays on with its
  // stores in memory.
  static bool Prepare(std::string* error = nullptr);
  // Whether the directory in use exists as a folder (its files can be read even when Prepare
  // finds it takes no writes: read-only, full).
  static bool IsFolder();
};

}  // namespace engine
