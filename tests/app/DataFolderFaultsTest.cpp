// The real game process against data folders and files it cannot use as it would like: a
// data folder that takes no writes (another user's, as a player without rights sees it) or a
// full disk, a configuration file it may not read, and a screenshot that does not fit. The
// game plays on where it can, says what went wrong in one line, and changes no file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/AsNobody.h"
#include "tests/support/SmallDisk.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::string output;  // stdout and stderr
};

Outcome RunGame(const std::string& arguments) {
  const std::string command = std::string(QUORBELIN_GAME) + " " + arguments + " 2>&1";
  Outcome outcome;
  FILE* game = ::popen(command.c_str(), "r");
  if (!game) return outcome;
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, game)) outcome.output.append(buffer, n);
  const int status = ::pclose(game);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

// Every file under `dir` with a digest of its content ("name size hash", one per line).
std::string Files(const fs::path& dir) {
  std::string files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    files += fs::relative(entry.path(), dir).string() + " " + std::to_string(bytes.size()) + " " +
             std::to_string(std::hash<std::string>()(bytes)) + "\n";
  }
  return files;
}

class DataFolderFaultsTest : public ::testing::Test {
 protected:
  DataFolderFaultsTest() {
    dir = fs::temp_directory_path() / ("quorbelin-faults-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::permissions(dir, fs::perms::all);  // readable and searchable by another user
  }
  ~DataFolderFaultsTest() override { fs::remove_all(dir); }

  // A data folder after a first launch that played, cleared and took next.
  void FirstLaunch(const fs::path& data) {
    const Outcome first = RunGame("--headless --fps 60 --frames 1500 --data-dir " + data.string() +
                                  " --input " + QUORBELIN_APP_TEST_DATA + "/first-launch.txt");
    ASSERT_EQ(first.status, 0) << first.output;
  }
  // A second launch on `data`: it must come to the main screen with the first one's progress.
  static std::string SecondLaunch(const fs::path& data) {
    const Outcome second =
        RunGame("--headless --fps 60 --frames 600 --report --data-dir " + data.string());
    const std::string last = second.output.substr(second.output.rfind('{'));
    const nlohmann::json report = nlohmann::json::parse(last, nullptr, false);
    return "exit " + std::to_string(second.status) + ", scene " +
           (report.is_object() ? report.value("scene", "?") : "no report") +
           (second.output.find("progress kept in memory only") != std::string::npos ? ", in memory"
                                                                                    : ", on disk");
  }

  fs::path dir;
};

// As another user the first launch's folder and files are read-only. The second launch reads
// them (the privacy answer and the progress take it straight to the main screen), plays with
// its stores in memory, and every file stays as it was.
TEST_F(DataFolderFaultsTest, AFolderThatTakesNoWritesIsReadAndLeftAsItWas) {
  const fs::path data = dir / "data";
  FirstLaunch(data);
  const auto before = Files(data);
  const auto run = test_support::AsNobody([&data] { return SecondLaunch(data); });
  if (!run.ran) GTEST_SKIP() << run.skipReason;
  EXPECT_EQ(run.output, "exit 0, scene MainScene, in memory");
  EXPECT_EQ(Files(data), before);
}

TEST_F(DataFolderFaultsTest, AFullDiskIsPlayedOnInMemoryAndLeftAsItWas) {
  test_support::SmallDisk disk(1024 * 1024);
  if (!disk.Mounted()) GTEST_SKIP() << disk.SkipReason();
  const fs::path data = disk.Path() / "data";
  FirstLaunch(data);
  disk.FillLeaving(0);
  auto before = Files(data);
  EXPECT_EQ(SecondLaunch(data), "exit 0, scene MainScene, in memory");
  EXPECT_EQ(Files(data), before);
}

// A configuration only its owner may read is refused at start like any unusable one.
TEST_F(DataFolderFaultsTest, AnUnreadableHostConfigurationExitsWithTwo) {
  const fs::path config = dir / "host-config.json";
  std::ofstream(config) << "{}";
  fs::permissions(config, fs::perms::owner_read | fs::perms::owner_write);
  const fs::path data = dir / "nobody-data";
  fs::create_directories(data);
  fs::permissions(data, fs::perms::all);
  const auto run = test_support::AsNobody([&] {
    const Outcome o = RunGame("--headless --frames 1 --data-dir " + data.string() +
                              " --host-config " + config.string());
    return std::to_string(o.status) + " " + o.output;
  });
  if (!run.ran) GTEST_SKIP() << run.skipReason;
  EXPECT_TRUE(run.output.starts_with("2 ")) << run.output;
  EXPECT_NE(run.output.find(config.string() + ": cannot be opened (Permission denied)"),
            std::string::npos)
      << run.output;
}

// A screenshot that does not fit on the disk is an error naming the file, and no half PNG.
TEST_F(DataFolderFaultsTest, AScreenshotOnAFullDiskFailsNamingTheFile) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the xvfb-run test covers this)";
  test_support::SmallDisk disk(256 * 1024);
  if (!disk.Mounted()) GTEST_SKIP() << disk.SkipReason();
  disk.FillLeaving(4 * 1024);
  const fs::path shot = disk.Path() / "shot.png";
  const Outcome o = RunGame("--scene UIGallery --frames 3 --data-dir " + (dir / "data").string() +
                            " --screenshot " + shot.string());
  EXPECT_EQ(o.status, 1) << o.output;
  EXPECT_NE(o.output.find(shot.string() + ": cannot be written (No space left on device)"),
            std::string::npos)
      << o.output;
  EXPECT_FALSE(fs::exists(shot));
  const std::string left = Files(disk.Path());
  EXPECT_TRUE(left.starts_with("filler ") && std::count(left.begin(), left.end(), '\n') == 1)
      << "no temporary left behind: " << left;
}

}  // namespace
