// Writing a PNG never reports success for a file that is not complete on disk, never leaves a
// half file, and refuses targets that are no regular file (a pipe would block the writer).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Image.h"
#include "tests/support/SmallDisk.h"

namespace {

// A file that cannot be opened reads as an empty string, so the tests first assert that the save
// they compare with succeeded.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class PngWrite : public ::testing::Test {
 protected:
  PngWrite() {
    // The sink keeps each line that is not Info, so the tests can check that a refused write was
    // reported and why.
    sink_ = engine::Log::AddSink([this](engine::LogLevel level, const std::string& line) {
      if (level != engine::LogLevel::Info) problems_.push_back(line);
    });
  }
  // The sink captures this, so it must be gone before the fixture is; otherwise a later log line
  // would write into a destroyed vector.
  ~PngWrite() override { engine::Log::RemoveSink(sink_); }

  // A picture of noise, so that it does not compress to a few bytes.
  static engine::Image Noise(int side) {
    engine::Image image(side, side);
    uint32_t state = 12345;
    // The fixed start value gives the same picture in each run, and unsigned arithmetic wraps at
    // 32 bits by definition. The top byte is used because the low bits of such a generator repeat
    // quickly: the lowest byte has a period of at most 256.
    for (uint8_t& byte : image.Bytes()) {
      state = state * 1664525u + 1013904223u;
      byte = static_cast<uint8_t>(state >> 24);
    }
    return image;
  }
  // Searches every line kept since the test began, not just the last save's, so callers pass a
  // text that is specific enough, such as the full path with its reason.
  bool LoggedNaming(const std::string& part) const {
    for (const std::string& line : problems_)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> problems_;
  int sink_ = 0;
};

TEST_F(PngWrite, AFullDiskFailsTheWriteAndLeavesThePreviousFileAsItWas) {
  test_support::SmallDisk disk(256 * 1024);
  if (!disk.Mounted()) GTEST_SKIP() << disk.SkipReason();
  const std::filesystem::path target = disk.Path() / "shot.png";
  // The first save runs while the disk still has room, so there is a whole picture for the failed
  // save to endanger.
  const engine::Image small = Noise(16);
  ASSERT_TRUE(small.SavePng(target.string()));
  const std::string before = ReadAll(target);

  // 8 KiB is far below the 27 KiB needed, so the space runs out part way through the data and not
  // at the first byte.
  disk.FillLeaving(8 * 1024);
  EXPECT_FALSE(Noise(96).SavePng(target.string())) << "96 x 96 of noise needs about 27 KiB";
  EXPECT_TRUE(LoggedNaming(target.string()));
  EXPECT_TRUE(LoggedNaming("No space left on device"));
  EXPECT_TRUE(ReadAll(target) == before) << "the previous picture stays whole";
  // A temporary file from the failed save would show up here; just the old picture and the disk's
  // own filler may remain.
  for (const auto& entry : std::filesystem::directory_iterator(disk.Path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "shot.png" || name == "filler") << "left behind: " << name;
  }

  // The same failure with no earlier file at the target: nothing may appear under that name.
  const std::filesystem::path fresh = disk.Path() / "fresh.png";
  EXPECT_FALSE(Noise(96).SavePng(fresh.string()));
  EXPECT_FALSE(std::filesystem::exists(fresh)) << "no truncated picture";
}

TEST_F(PngWrite, TargetsThatAreNoRegularFileAreRefusedAtOnce) {
  // The process id keeps test processes that run at the same time out of each other's folder;
  // remove_all clears what an earlier one with the same id left.
  const std::filesystem::path dir =
      ::testing::TempDir() + "/png-targets-" + std::to_string(::getpid());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "folder");
  // Nobody opens this pipe for reading, so a plain open for writing would wait for a reader.
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
  struct Case {
    std::filesystem::path target;
    const char* reason;
  };
  const Case cases[] = {
      {dir / "pipe", "is a pipe (FIFO), not a regular file"},
      {dir / "folder", "is a folder, not a file"},
      {"/dev/full", "is a device, not a regular file"},
  };
  const engine::Image image = Noise(8);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target.string());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(image.SavePng(c.target.string()));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_TRUE(LoggedNaming(c.target.string() + ": " + c.reason)) << problems_.back();
  }
  // A save that renames a finished file over its target would have turned the pipe into a regular
  // file.
  EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe")) << "the pipe is left in place";

  // A link to a picture: the picture is replaced, the link stays.
  ASSERT_TRUE(image.SavePng((dir / "real.png").string()));
  std::filesystem::create_symlink(dir / "real.png", dir / "link.png");
  // The side differs from the 8 used above, so this save has new contents to put behind the link.
  // Renaming over the link's own path would replace the link and leave real.png old.
  ASSERT_TRUE(Noise(12).SavePng((dir / "link.png").string()));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.png"));
  EXPECT_EQ(ReadAll(dir / "real.png"), ReadAll(dir / "link.png"));
  std::filesystem::remove_all(dir);
}

}  // namespace
