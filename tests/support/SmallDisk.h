#pragma once
// A real, small file system for the faults of a full disk: a tmpfs of a few hundred KiB
// mounted on a fresh folder for one test, unmounted and removed afterwards. Mounting needs
// root (as CI runs); without it `Mounted()` is false and `SkipReason()` says why, for
// GTEST_SKIP. `FillLeaving(bytes)` writes a filler file until about `bytes` stay free.
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

class SmallDisk {
 public:
  explicit SmallDisk(size_t bytes) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quorbelin-small-disk-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
      skip_ = std::string("mkdtemp: ") + std::strerror(errno);
      return;
    }
    path_ = pattern;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
    if (::mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
      skip_ = std::string("a small tmpfs cannot be mounted here (") + std::strerror(errno) +
              "); the full-disk case needs root";
      return;
    }
    mounted_ = true;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool Mounted() const { return mounted_; }
  const std::string& SkipReason() const { return skip_; }
  const std::filesystem::path& Path() const { return path_; }

  size_t FreeBytes() const {
    struct statvfs info {};
    if (::statvfs(path_.c_str(), &info) != 0) return 0;
    return static_cast<size_t>(info.f_bavail) * info.f_frsize;
  }
  // Fills the disk with "filler" until at most `bytes` (rounded to whole blocks) stay free.
  void FillLeaving(size_t bytes) {
    const std::string filler = (path_ / "filler").string();
    FILE* out = std::fopen(filler.c_str(), "ab");
    if (!out) return;
    std::vector<char> block(4096, 'f');
    while (FreeBytes() > bytes) {
      const size_t chunk = std::min(block.size(), FreeBytes() - bytes);
      if (std::fwrite(block.data(), 1, chunk, out) != chunk || std::fflush(out) != 0) break;
    }
    std::fclose(out);
  }
  // Frees the space the filler took.
  void Empty() {
    std::error_code ec;
    std::filesystem::remove(path_ / "filler", ec);
  }

 private:
  std::filesystem::path path_;
  bool mounted_ = false;
  std::string skip_;
};

}  // namespace test_support
