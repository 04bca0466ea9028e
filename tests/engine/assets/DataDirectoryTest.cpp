/*
 * Checks how the data folder is chosen and whether it can be used. Path is tested against
 * combinations of an explicit override, XDG_DATA_HOME and HOME; Prepare is tested on folders that
 * are missing, blocked by a file or write-protected. The override and the environment belong to
 * the whole process, so ScopedEnv restores the variables and the fixture's TearDown clears the
 * override.
 */
#include "engine/assets/DataDirectory.h"

#include <cstdlib>
#include <optional>

#include "tests/engine/assets/AssetsFixture.h"
#include "tests/support/AsNobody.h"

namespace {

using engine::DataDirectory;

// Sets or clears an environment variable for one test, restoring it afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied into a string because setenv may invalidate the pointer getenv gave.
    // The name is kept as a bare pointer, so it has to outlive this object, as a literal does.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class DataDirectoryTest : public assets_test::TempDirTest {
 protected:
  void TearDown() override {
    // An empty path means no override, so the next test starts from the environment again.
    DataDirectory::Set("");
    TempDirTest::TearDown();
  }
};

TEST_F(DataDirectoryTest, TheCommandLineWinsThenXdgDataHomeThenHome) {
  struct Case {
    const char* override;
    const char* xdg;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/srv/game", "/xdg", "/home/p", "/srv/game"},
      {nullptr, "/xdg", "/home/p", "/xdg/quorbelin"},
      {nullptr, "relative/xdg", "/home/p", "/home/p/.local/share/quorbelin"},  // ignored
      {nullptr, "", "/home/p", "/home/p/.local/share/quorbelin"},
      {nullptr, nullptr, "/home/p", "/home/p/.local/share/quorbelin"},
      {nullptr, nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    // Both variables are restored at the end of each pass, in reverse order. In the last case all
    // three sources are null and the expected path is empty, not a relative one.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    DataDirectory::Set(c.override ? c.override : "");
    EXPECT_EQ(DataDirectory::Path(), c.expected) << (c.xdg ? c.xdg : "no xdg");
  }
}

TEST_F(DataDirectoryTest, ARelativeOverrideIsFixedAgainstTheFolderAtTheTime) {
  DataDirectory::Set("some/dir");
  EXPECT_EQ(DataDirectory::Path(), std::filesystem::current_path() / "some/dir");
}

TEST_F(DataDirectoryTest, PrepareCreatesMissingFolders) {
  DataDirectory::Set(Dir() / "a" / "b" / "quorbelin");
  std::string error;
  EXPECT_TRUE(DataDirectory::Prepare(&error)) << error;
  EXPECT_TRUE(std::filesystem::is_directory(Dir() / "a" / "b" / "quorbelin"));
  EXPECT_TRUE(std::filesystem::is_empty(Dir() / "a" / "b" / "quorbelin"));  // probe removed
  EXPECT_TRUE(DataDirectory::Prepare());  // and again, once it exists
}

TEST_F(DataDirectoryTest, AnUnusableFolderGivesOneLineNamingItAndTheReason) {
  // One regular file serves both cases: a folder cannot be made beneath it, and the path itself
  // exists but is no folder.
  Write("file", "x");
  struct Case {
    std::filesystem::path dir;
    const char* reason;
  } cases[] = {
      {Dir() / "file" / "quorbelin", "cannot be created"},
      {Dir() / "file", "is not a directory"},
  };
  for (const Case& c : cases) {
    DataDirectory::Set(c.dir);
    std::string error;
    EXPECT_FALSE(DataDirectory::Prepare(&error));
    EXPECT_NE(error.find(c.dir.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

// As root the check runs as "nobody", for whom permissions bind.
TEST_F(DataDirectoryTest, AFolderWithoutWritePermissionIsRefused) {
  using std::filesystem::perms;
  // mkdtemp makes the folder for its owner alone. Without these bits the unprivileged user could
  // not reach "locked", and the test would meet another error than the one it looks for.
  std::filesystem::permissions(Dir(), perms::others_read | perms::others_exec,
                               std::filesystem::perm_options::add);
  std::filesystem::create_directories(Dir() / "locked");
  std::filesystem::permissions(Dir() / "locked", perms::owner_read | perms::owner_exec |
                                                     perms::others_read | perms::others_exec);
  DataDirectory::Set(Dir() / "locked");
  // The outcome comes back as text: the error, or "prepared", which fails the search below.
  const auto run = test_support::AsUnprivileged([] {
    std::string error;
    return DataDirectory::Prepare(&error) ? std::string("prepared") : error;
  });
  if (!run.ran) GTEST_SKIP() << run.skipReason;
  EXPECT_NE(run.output.find("is not writable"), std::string::npos) << run.output;
}

}  // namespace
