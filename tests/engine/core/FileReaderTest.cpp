/*
 * Runs FileReader::Read and FileReader::CanRead over one table of paths and limits, and expects
 * the same verdict and the same error text from both. The fixture builds a fresh folder with the
 * files, a subfolder and a pipe for each test and removes it afterwards.
 */
#include "engine/core/FileReader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace engine::test {
namespace {

namespace fs = std::filesystem;

class FileReaderTest : public ::testing::Test {
 protected:
  FileReaderTest() : dir(fs::path(::testing::TempDir()) / "file_reader_test") {
    // Leftovers of a run that broke off would make mkfifo fail on the existing name.
    fs::remove_all(dir);
    fs::create_directories(dir / "folder");
    Write("five", "ab\0\xFF\n");
    Write("empty", "");
    ::mkfifo((dir / "pipe").c_str(), 0600);
  }
  ~FileReaderTest() override { fs::remove_all(dir); }
  template <size_t N>
  void Write(const char* name, const char (&bytes)[N]) {
    // N counts the literal's closing zero, so N - 1 drops it but keeps zeros inside: the five-byte
    // text has N = 6.
    std::ofstream(dir / name, std::ios::binary).write(bytes, N - 1);
  }
  fs::path dir;
};

TEST_F(FileReaderTest, OnlyRegularFilesWithinTheLimitAreReadOrPassTheCheck) {
  struct Case {
    fs::path path;
    size_t limit;
    const char* reason;  // empty: read
    std::string text;
  };
  // The limit is inclusive: five bytes pass a limit of 5 and fail a limit of 4.
  const Case cases[] = {
      {dir / "five", 5, "", std::string("ab\0\xFF\n", 5)},
      {dir / "empty", 5, "", ""},
      {dir / "five", 4, "is larger than 4 bytes", ""},
      {dir / "missing", 5, "cannot be opened (No such file or directory)", ""},
      {dir / "folder", 5, "is a folder, not a file", ""},
      {"/dev/zero", FileReader::DefaultLimitBytes, "is not a regular file", ""},
      {dir / "pipe", 5, "is not a regular file", ""},  // no writer: must not block
  };
  for (const Case& c : cases) {
    // The old content must be gone even after a refused read, where the expected text is empty.
    std::string text = "stale", error;
    const bool read = FileReader::Read(c.path, text, error, c.limit);
    EXPECT_EQ(read, *c.reason == '\0') << c.path;
    EXPECT_EQ(text, c.text) << c.path;
    std::string checkError;
    EXPECT_EQ(FileReader::CanRead(c.path, checkError, c.limit), read) << c.path;
    if (!read) {
      EXPECT_EQ(error, c.path.string() + ": " + c.reason);
      EXPECT_EQ(checkError, error);
    }
  }
}

}  // namespace
}  // namespace engine::test
