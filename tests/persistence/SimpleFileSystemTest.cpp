#include <gtest/gtest.h>

#include <system_error>

#include "engine/assets/DataDirectory.h"
#include "persistence/PlatformDataPathProvider.h"
#include "persistence/SimpleFileReader.h"
#include "persistence/SimpleFileWriter.h"
#include "persistence/SimpleSaveDataController.h"
#include "tests/persistence/FileSizeLimit.h"
#include "tests/persistence/TempDir.h"

using namespace SimpleFileSystem;

namespace {

class SimpleFileSystemTest : public ::testing::Test {
 protected:
  bool TemporaryLeft() const {
    return std::filesystem::exists(dir.Path() / SimpleSaveDataController::TemporaryFileName);
  }

  TempDir dir;
  SimpleSaveDataController controller{dir.Path().string()};
};

}  // namespace

TEST_F(SimpleFileSystemTest, FirstSaveCreatesTheTargetReturnsItsPathAndLeavesNoTemporaryFile) {
  ASSERT_FALSE(controller.Exists("a.json"));
  const std::string saved = controller.SaveText("a.json", "{\"x\": 1}");
  EXPECT_EQ(saved, dir / "a.json");
  EXPECT_TRUE(controller.Exists("a.json"));
  EXPECT_EQ(ReadFile(saved), "{\"x\": 1}");
  EXPECT_FALSE(TemporaryLeft());
}

TEST_F(SimpleFileSystemTest, SavingOverAnExistingFileLeavesExactlyTheNewContent) {
  controller.SaveText("a.json", std::string(5000, 'o'));
  controller.SaveText("a.json", "new");
  EXPECT_EQ(controller.LoadText("a.json"), "new");
  EXPECT_FALSE(TemporaryLeft());
}

TEST_F(SimpleFileSystemTest, AStaleTemporaryFileFromACrashIsOverwrittenAndRemoved) {
  WriteFile(dir.Path() / "TemporaryFile", "half a save from an earlier crash, much longer");
  controller.SaveText("a.json", "whole");
  EXPECT_EQ(controller.LoadText("a.json"), "whole");
  EXPECT_FALSE(TemporaryLeft());
}

TEST_F(SimpleFileSystemTest, BytesRoundTripUnchangedIncludingZeroBytes) {
  const std::vector<std::uint8_t> data = {0x00, 0xFF, 0xEF, 0xBB, 0xBF, 0x0A, 0x00};
  controller.Save("blob.bin", data);
  EXPECT_EQ(controller.Load("blob.bin"), data);
}

TEST_F(SimpleFileSystemTest, TextIsWrittenWithoutAndReadWithOrWithoutAByteOrderMark) {
  controller.SaveText("t.txt", "ステージ");
  EXPECT_EQ(ReadFile(dir.Path() / "t.txt"), "ステージ");
  WriteFile(dir.Path() / "bom.txt", "\xEF\xBB\xBFステージ");
  EXPECT_EQ(controller.LoadText("bom.txt"), "ステージ");
  EXPECT_EQ(controller.Load("bom.txt").size(), std::string("\xEF\xBB\xBFステージ").size());
}

TEST_F(SimpleFileSystemTest, LoadingAMissingFileThrowsNotFound) {
  try {
    controller.LoadText("missing.json");
    FAIL() << "no error";
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code(), std::errc::no_such_file_or_directory);
  }
}

TEST_F(SimpleFileSystemTest, SavingIntoAMissingDirectoryThrowsAndCreatesNothing) {
  SimpleSaveDataController missing((dir.Path() / "not-there").string());
  EXPECT_THROW(missing.SaveText("a.json", "x"), std::system_error);
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "not-there"));
}

TEST_F(SimpleFileSystemTest, ADiskFullDuringTheWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
  controller.SaveText("a.json", "old content");
  {
    FileSizeLimit limit(64);
    EXPECT_THROW(controller.SaveText("a.json", std::string(4096, 'n')), std::system_error);
  }
  EXPECT_EQ(controller.LoadText("a.json"), "old content");
  EXPECT_FALSE(TemporaryLeft());
}

TEST_F(SimpleFileSystemTest, AFailedReplaceRemovesTheTemporaryFileAndPassesTheErrorOn) {
  // A target that is a non-empty directory cannot be replaced by a file.
  std::filesystem::create_directories(dir.Path() / "a.json" / "inside");
  EXPECT_THROW(controller.SaveText("a.json", "x"), std::system_error);
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "a.json" / "inside"));
  EXPECT_FALSE(TemporaryLeft());
  EXPECT_FALSE(controller.Exists("a.json"));
}

TEST_F(SimpleFileSystemTest, TheWriterPutsItsTemporaryFileBesideTheTarget) {
  SimpleFileWriter writer(dir / "sub.json", "Tmp");
  EXPECT_EQ(writer.FilePath(), dir / "sub.json");
  EXPECT_EQ(writer.TmpFilePath(), dir / "Tmp");
  writer.WriteText("w");
  EXPECT_EQ(SimpleFileReader(dir / "sub.json").ReadText(), "w");
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "Tmp"));
}

TEST(PlatformDataPathProviderTest, TheSaveDirectoryIsSaveDataThenSharedUnderTheDataDirectory) {
  engine::DataDirectory::Set("/tmp/quorbelin-path-rule");
  const std::filesystem::path expected =
      std::filesystem::path("/tmp/quorbelin-path-rule") / "SaveData" / "Shared";
  EXPECT_EQ(PlatformDataPathProvider::GetSharedDirectory(), expected.string());
  EXPECT_EQ(PlatformDataPathProvider::GetDirectory(), expected.string());
  EXPECT_FALSE(std::filesystem::exists(expected));
  engine::DataDirectory::Set({});
}
