/*
 * Exercises saving and loading on real files. A save writes a temporary file beside the target and
 * then renames it over the target, so a failure before the rename leaves the old content in place.
 * The tests make a save fail during the write, at the rename and after it, and check the target,
 * the temporary file and the error each time. Failed saves and loads throw std::system_error,
 * while a folder that cannot be flushed after the rename is only logged. The last test stands
 * apart and checks where PlatformDataPathProvider places the save folder.
 */
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>
#include <system_error>

#include "engine/assets/DataDirectory.h"
#include "engine/core/Log.h"
#include "persistence/PlatformDataPathProvider.h"
#include "persistence/SimpleFileReader.h"
#include "persistence/SimpleFileWriter.h"
#include "persistence/SimpleSaveDataController.h"
#include "tests/persistence/FileSizeLimit.h"
#include "tests/persistence/TempDir.h"
#include "tests/support/AsNobody.h"

using namespace SimpleFileSystem;

namespace {

class SimpleFileSystemTest : public ::testing::Test {
 protected:
  bool TemporaryLeft() const {
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
      if (entry.path().filename().string().starts_with("TemporaryFile")) return true;
    }
    return false;
  }

  // Must stay before controller, which is built from its path; members are initialized in
  // declaration order.
  TempDir dir;
  SimpleSaveDataController controller{dir.Path().string()};
};

}  // namespace

TEST_F(SimpleFileSystemTest, FirstSaveCreatesTheTargetReturnsItsPathAndLeavesNoTemporaryFile) {
  ASSERT_FALSE(controller.Exists("a.json"));
  const std::string saved = controller.SaveText("a.json", "{\"x\": 1}");
  // SaveText returns the full path, not the name it was given.
  EXPECT_EQ(saved, dir / "a.json");
  EXPECT_TRUE(controller.Exists("a.json"));
  EXPECT_EQ(ReadFile(saved), "{\"x\": 1}");
  EXPECT_FALSE(TemporaryLeft());
}

TEST_F(SimpleFileSystemTest, SavingOverAnExistingFileLeavesExactlyTheNewContent) {
  // Much longer than the 3 bytes that follow, so overwriting in place without truncating would
  // leave 4997 old bytes behind.
  controller.SaveText("a.json", std::string(5000, 'o'));
  controller.SaveText("a.json", "new");
  EXPECT_EQ(controller.LoadText("a.json"), "new");
  EXPECT_FALSE(TemporaryLeft());
}

TEST_F(SimpleFileSystemTest, EachProcessSavesThroughATemporaryFileOfItsOwn) {
  // The process id keeps two instances on one folder from writing into the same temporary file.
  EXPECT_EQ(SimpleSaveDataController::TemporaryFileName(),
            "TemporaryFile-" + std::to_string(::getpid()));
  // A stale one of this very process (a save that failed half-way) is overwritten and removed.
  WriteFile(dir.Path() / SimpleSaveDataController::TemporaryFileName(),
            "half a save from an earlier attempt, much longer");
  controller.SaveText("a.json", "whole");
  EXPECT_EQ(controller.LoadText("a.json"), "whole");
  EXPECT_FALSE(TemporaryLeft());
}

TEST_F(SimpleFileSystemTest, TemporaryFilesOfProcessesThatAreGoneAreRemovedAndOthersKept) {
  const pid_t gone = ::fork();
  ASSERT_GE(gone, 0);
  // _exit rather than exit, so the child does not run the parent's exit handlers or flush its
  // copied output buffers.
  if (gone == 0) ::_exit(0);
  // Until it is reaped, the ended child remains a zombie that still holds its id, so it would not
  // yet count as gone.
  ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
  // The parent of this process serves as an owner that is still running.
  const std::string running = "TemporaryFile-" + std::to_string(::getppid());
  for (const std::string& name :
       {std::string("TemporaryFile"), "TemporaryFile-" + std::to_string(gone), running,
        std::string("TemporaryFile-x"), std::string("a.json")}) {
    WriteFile(dir.Path() / name, "left behind");
  }
  // The two are the bare name and the one with the dead id. "TemporaryFile-x" carries no number
  // that could name a process, so it stays.
  EXPECT_EQ(controller.RemoveStaleTemporaryFiles(), 2);
  std::set<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    left.insert(entry.path().filename().string());
  EXPECT_EQ(left, (std::set<std::string>{running, "TemporaryFile-x", "a.json"}));
}

// The new file is in place once the rename is done; a folder that cannot then be flushed (here:
// writable but not readable, so it cannot be opened) is logged, not a failed save. As root the
// check runs as "nobody", who owns the folder.
TEST_F(SimpleFileSystemTest, AFolderThatCannotBeFlushedAfterTheRenameIsLoggedNotAFailedSave) {
  const std::filesystem::path folder = dir.Path() / "unreadable";
  std::filesystem::create_directories(folder);
  WriteFile(folder / "a.json", "old");
  if (::geteuid() == 0) {
    const passwd* nobody = ::getpwnam("nobody");
    // The permissions set below for the owner must bind the user the check runs as, so root hands
    // the folder over. 65534 is the fallback when the account is not found, and -1 leaves the
    // group unchanged.
    ASSERT_EQ(::chown(folder.c_str(), nobody ? nobody->pw_uid : 65534, -1), 0);
  }
  // Write and search permission are enough to create and rename files inside; without read
  // permission, opening the folder itself fails, so only the flush is affected.
  std::filesystem::permissions(
      folder, std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
  const auto run = test_support::AsUnprivileged([&folder] {
    int warnings = 0;
    const int sink = engine::Log::AddSink([&warnings](engine::LogLevel level, const std::string&) {
      if (level == engine::LogLevel::Warning) ++warnings;
    });
    std::string out;
    try {
      SimpleSaveDataController(folder.string()).SaveText("a.json", "new");
      out = "saved";
    } catch (const std::exception& error) {
      out = std::string("threw ") + error.what();
    }
    // The sink refers to the local counter, so it must go before the callback returns.
    engine::Log::RemoveSink(sink);
    return out + " warnings=" + std::to_string(warnings);
  });
  // Done before the possible skip, because the folder must be readable again for its content to be
  // listed and deleted.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  if (!run.ran) GTEST_SKIP() << run.skipReason;
  EXPECT_EQ(run.output, "saved warnings=1");
  EXPECT_EQ(ReadFile(folder / "a.json"), "new");
}

TEST_F(SimpleFileSystemTest, BytesRoundTripUnchangedIncludingZeroBytes) {
  // Zero bytes at both ends and a byte order mark (EF BB BF) in the middle would expose any text
  // handling or a stop at zero.
  const std::vector<std::uint8_t> data = {0x00, 0xFF, 0xEF, 0xBB, 0xBF, 0x0A, 0x00};
  controller.Save("blob.bin", data);
  EXPECT_EQ(controller.Load("blob.bin"), data);
}

TEST_F(SimpleFileSystemTest, TextIsWrittenWithoutAndReadWithOrWithoutAByteOrderMark) {
  controller.SaveText("t.txt", "ステージ");
  EXPECT_EQ(ReadFile(dir.Path() / "t.txt"), "ステージ");
  WriteFile(dir.Path() / "bom.txt", "\xEF\xBB\xBFステージ");
  EXPECT_EQ(controller.LoadText("bom.txt"), "ステージ");
  // Load returns the raw bytes with the three bytes of the mark; only LoadText drops them.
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

TEST_F(SimpleFileSystemTest, OnlyARegularFileIsReadSoADeviceOrAFolderNeverHangsTheLoad) {
  std::filesystem::create_directory(dir.Path() / "folder.json");
  std::filesystem::create_symlink("/dev/zero", dir.Path() / "zero.json");
  // Opening a pipe for reading normally blocks until a writer comes, and /dev/zero never ends, so
  // either could stall a load that did not check the file type.
  ASSERT_EQ(::mkfifo((dir.Path() / "pipe.json").c_str(), 0600), 0);
  for (const char* name : {"folder.json", "zero.json", "pipe.json"}) {
    try {
      controller.LoadText(name);
      // ADD_FAILURE lets the loop go on to the remaining names, where FAIL would leave the test.
      ADD_FAILURE() << name << " was read";
    } catch (const std::system_error& error) {
      EXPECT_EQ(error.code(), std::errc::invalid_argument) << name;
      EXPECT_NE(std::string(error.what()).find("not a regular file"), std::string::npos);
    }
  }
}

TEST_F(SimpleFileSystemTest, SavingIntoAMissingDirectoryThrowsAndCreatesNothing) {
  // Building a controller on a missing folder does not throw; the save does, and it does not
  // create the folder.
  SimpleSaveDataController missing((dir.Path() / "not-there").string());
  EXPECT_THROW(missing.SaveText("a.json", "x"), std::system_error);
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "not-there"));
}

TEST_F(SimpleFileSystemTest, ADiskFullDuringTheWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
  controller.SaveText("a.json", "old content");
  {
    // With 64 bytes allowed, a write of 4096 can begin and then fail, so a partial temporary file
    // may need cleaning up.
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
  // A folder of that name does not count as an existing save.
  EXPECT_FALSE(controller.Exists("a.json"));
}

TEST_F(SimpleFileSystemTest, TheWriterPutsItsTemporaryFileBesideTheTarget) {
  SimpleFileWriter writer(dir / "sub.json", "Tmp");
  EXPECT_EQ(writer.FilePath(), dir / "sub.json");
  // Only a name is passed for the temporary file, and it lands in the target's folder. That keeps
  // both on one file system, which a rename needs.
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
  // Asking for the path creates nothing on disk.
  EXPECT_FALSE(std::filesystem::exists(expected));
  // The setting is process-wide and would otherwise carry over into later tests.
  engine::DataDirectory::Set({});
}
