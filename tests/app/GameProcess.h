#pragma once
// Runs the real game binary headless (60 frames per second, seed 1) on a data folder of its
// own, with a scripted input, and reads back what it left: the --report line, the preference
// store and the progress file. Shared by the whole-game tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/assets/Preferences.h"

namespace game_process {

namespace fs = std::filesystem;

// Frames at 60 per second: the frame clock reaches `seconds` at this frame.
inline int Frames(double seconds) {
  return static_cast<int>(seconds * 60 + 0.5);
}

// An input script built by time (seconds on the frame clock); positions are pixels from the
// bottom-left of the 540 x 960 screen.
class Script {
 public:
  Script& Click(double t, const double (&at)[2], double hold = 0.05) {
    return Click(t, at[0], at[1], hold);
  }
  Script& Click(double t, double x, double y, double hold = 0.05) {
    return Line(t, "pointer-down", x, y).Line(t + hold, "pointer-up", x, y);
  }
  Script& Key(double t, const std::string& key, double hold = 0.05) {
    in_ << t << " key-down " << key << "\n" << t + hold << " key-up " << key << "\n";
    return *this;
  }
  Script& Pad(double t, int button, double hold = 0.05) {
    in_ << t << " pad-down " << button << "\n" << t + hold << " pad-up " << button << "\n";
    return *this;
  }
  Script& Line(double t, const std::string& event, double x, double y) {
    in_ << t << " " << event << " " << x << " " << y << "\n";
    return *this;
  }
  Script& Raw(double t, const std::string& eventAndArgs) {
    in_ << t << " " << eventAndArgs << "\n";
    return *this;
  }
  // A stage's committed replay (seconds from the stage's start) played from `start`.
  Script& Replay(double start, const std::string& stage) {
    return ReplayFile(start, std::string(QUORBELIN_REPLAYS_DIR) + "/" + stage + ".txt");
  }
  // The input file `path` (seconds from the stage's start) played from `start`.
  Script& ReplayFile(double start, const std::string& path) {
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream words(line);
      double t = 0;
      std::string rest;
      words >> t;
      std::getline(words, rest);
      in_ << start + t << rest << "\n";
    }
    return *this;
  }
  std::string Text() const { return in_.str(); }

 private:
  std::ostringstream in_ = [] {
    std::ostringstream s;
    s.precision(10);
    return s;
  }();
};

// The first launch on the default 540 x 960 screen: the privacy card's agree at 0.5 s, the
// main screen's play at 7.0 s (one brawn); the game scene of stage order 0 is built at the end
// of frame 615 (StageStart), after the loading bar.
constexpr double StageStart = 616 / 60.0;
constexpr double AgreeAt[] = {370, 210}, PlayAt[] = {270, 270};
constexpr double HudPauseAt[] = {60, 905};
constexpr double PauseResumeAt[] = {270, 560}, PauseRestartAt[] = {270, 470},
                 PauseHomeAt[] = {270, 370};
constexpr double WinNextAt[] = {270, 390}, WinRestartAt[] = {187, 315}, WinHomeAt[] = {352, 315};
// Home shares the lose card's last row with "show me" (every stage has a run to show).
constexpr double LostRestartAt[] = {270, 370}, LostHomeAt[] = {188, 272};

inline Script ToTheStage() {
  Script s;
  s.Click(0.5, AgreeAt[0], AgreeAt[1]).Click(7.0, PlayAt[0], PlayAt[1]);
  return s;
}

// Whether the report's list `list` holds `name`.
inline bool Has(const nlohmann::json& list, const char* name) {
  for (const nlohmann::json& entry : list)
    if (entry == name) return true;
  return false;
}

// What the game left in its preference store and progress file.
struct Saved {
  int coins, brawns, levels, playTimes, stageOrder, successes, failures;
  std::string agreed;
  std::map<std::string, int> scores;  // high score by stage name
};

class GameProcess {
 public:
  explicit GameProcess(const std::string& name) {
    dir = fs::temp_directory_path() / ("quorbelin-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~GameProcess() { fs::remove_all(dir); }

  // Runs the game for `frames` frames with `input` (none when empty) and the extra command
  // line `options`; returns its report (null when it printed none).
  nlohmann::json Launch(int frames, const std::string& input, const std::string& options = "") {
    std::string command = std::string(QUORBELIN_GAME) + " --headless --fps 60 --seed 1 --frames " +
                          std::to_string(frames) + " --report --data-dir " + dir.string() + " " +
                          options;
    if (!input.empty()) {
      const fs::path file = dir / "input.txt";
      std::ofstream(file) << input;
      command += " --input " + file.string();
    }
    command += " 2>" + (dir / "log.txt").string();
    FILE* game = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, game)) out.append(buffer, n);
    EXPECT_EQ(pclose(game), 0) << command;
    if (out.size() < 2) return nullptr;
    const size_t from = out.rfind('\n', out.size() - 2);
    const std::string last = from == std::string::npos ? out : out.substr(from + 1);
    return nlohmann::json::parse(last, nullptr, false);
  }

  // The log the last launch wrote.
  std::string Log() const {
    std::ifstream file(dir / "log.txt");
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

  // Stores `ints` in the game's preference store before a launch.
  void Seed(const std::map<std::string, int>& ints,
            const std::map<std::string, std::string>& strings = {}) {
    engine::Preferences::Open(dir / "prefs.sqlite");
    for (const auto& [key, value] : ints) engine::Preferences::SetInt(key, value);
    for (const auto& [key, value] : strings) engine::Preferences::SetString(key, value);
    engine::Preferences::Close();
  }

  Saved Read() const {
    engine::Preferences::Open(dir / "prefs.sqlite");
    Saved s{};
    s.coins = engine::Preferences::GetInt("TestCoins", -1);
    s.brawns = engine::Preferences::GetInt("QuorbelinTestBrawns", -1);
    s.levels = engine::Preferences::GetInt("TestLevels", -1);
    s.playTimes = engine::Preferences::GetInt("QuorbelinPlayTimes", -1);
    s.agreed = engine::Preferences::GetString("Agree to the privacy policy");
    engine::Preferences::Close();
    std::ifstream file(dir / "SaveData" / "Shared" / "StageProgress.json");
    const nlohmann::json progress = nlohmann::json::parse(file, nullptr, false);
    s.stageOrder = progress.value("StageOrder", -1);
    s.successes = progress.value("SuccessCount", -1);
    s.failures = progress.value("FailCount", -1);
    for (const auto& stage : progress.value("Stages", nlohmann::json::array()))
      s.scores[stage.value("StageName", "")] = stage.value("Score", -1);
    return s;
  }

  fs::path dir;
};

}  // namespace game_process
