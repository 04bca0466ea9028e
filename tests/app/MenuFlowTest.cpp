// The menus in two processes of the real binary, headless at 60 frames per second with a
// scripted input on a fresh data folder. The first launch agrees to the privacy policy,
// switches the music off in the settings dialog, opens the level selection with the game
// pad, unlocks level 2 with a rewarded video (answered as watched), chooses level 2 with the
// pointer and plays it with the stage's committed replay; the second launch opens the
// settings dialog, whose selection lands on the music switch in its "off" state. A third
// pair of launches changes the template settings with the keyboard alone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/assets/Preferences.h"

namespace {

namespace fs = std::filesystem;

// Points on a 540 x 960 screen (pixels from the bottom-left) of the controls pressed.
constexpr const char* Agree = "370 210";
constexpr const char* Gear = "485 822";
constexpr const char* MusicSwitch = "395 560";
constexpr const char* CloseSettings = "470 655";
constexpr const char* UnlockNext = "270 175";
constexpr const char* Watch = "270 345";
constexpr const char* LevelTwo = "217 682";
// The game scene is built 193 frames after the click that leaves for "LoadScene": the
// loading bar's 0.2 + 3.2 s after the picture answer.
constexpr int LoadingFrames = 193;
constexpr double ChooseLevel = 15.0;  // s, the press on level 2

struct Script {
  std::ostringstream in;
  Script() { in.precision(10); }
  void Click(double t, const char* at) {
    in << t << " pointer-down " << at << "\n" << t + 0.05 << " pointer-up " << at << "\n";
  }
  void Key(double t, const char* key) {
    in << t << " key-down " << key << "\n" << t + 0.05 << " key-up " << key << "\n";
  }
  void Pad(double t, int button) {
    in << t << " pad-down " << button << "\n" << t + 0.05 << " pad-up " << button << "\n";
  }
  // The replay's lines (times from the stage's start) shifted to `start`.
  void Replay(const fs::path& file, double start) {
    std::ifstream replay(file);
    std::string line;
    while (std::getline(replay, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream fields(line);
      double t = 0;
      std::string rest;
      fields >> t;
      std::getline(fields, rest);
      in << start + t << rest << "\n";
    }
  }
};

class MenuFlowTest : public ::testing::Test {
 protected:
  MenuFlowTest() {
    dir = fs::temp_directory_path() / ("quorbelin-menus-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~MenuFlowTest() override { fs::remove_all(dir); }

  nlohmann::json Launch(int frames, const std::string& input, const std::string& args = "") {
    const fs::path file = dir / "input.txt";
    std::ofstream(file) << input;
    const std::string command = std::string(QUORBELIN_GAME) +
                                " --headless --fps 60 --seed 1 --video success --report --frames " +
                                std::to_string(frames) + " --data-dir " + dir.string() +
                                " --input " + file.string() + " " + args + " 2>" +
                                (dir / "log.txt").string();
    FILE* game = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, game)) out.append(buffer, n);
    EXPECT_EQ(pclose(game), 0) << command;
    return nlohmann::json::parse(out.substr(out.rfind('\n', out.size() - 2) + 1), nullptr, false);
  }

  fs::path dir;
};

TEST_F(MenuFlowTest, LevelTwoChosenByPadAndPointerIsPlayedAndTheMusicLeftOffStaysOff) {
  Script first;
  first.Click(0.5, Agree);
  first.Click(7.0, Gear);
  first.Click(8.0, MusicSwitch);
  first.Click(8.6, CloseSettings);
  first.Pad(9.6, 1);    // d-pad down: from the gear to the level button
  first.Pad(10.2, 16);  // submit
  first.Click(11.2, UnlockNext);
  first.Click(12.2, Watch);  // the video answers watched 1 s later
  first.Click(ChooseLevel, LevelTwo);
  const int upFrame = static_cast<int>(std::lround((ChooseLevel + 0.05) * 60));
  first.Replay(fs::path(QUORBELIN_REPLAYS_DIR) / "SofaFlip.txt",
               (upFrame + LoadingFrames + 1) / 60.0);
  const nlohmann::json played = Launch(1700, first.in.str());
  ASSERT_TRUE(played.is_object()) << "the first launch printed no report";
  EXPECT_EQ(played["scene"], "GameScene");
  EXPECT_EQ(played["orderId"], 1) << "level 2 is stage order 1";
  EXPECT_EQ(played["stage"], "SofaFlip");
  EXPECT_EQ(played["state"], "Clear");

  engine::Preferences::Open(dir / "prefs.sqlite");
  EXPECT_EQ(engine::Preferences::GetInt("QuorbelinTestBrawns", -1), 19) << "one brawn for level 2";
  EXPECT_EQ(engine::Preferences::GetInt("TestLevels", -1), 3)
      << "the video unlocked level 2 and winning it level 3";
  EXPECT_EQ(engine::Preferences::GetFloat("GameMusicValue", -1), 0.0f);
  EXPECT_EQ(engine::Preferences::GetFloat("GameSoundValue", -1), 0.0f);
  engine::Preferences::Close();
  std::ifstream file(dir / "SaveData" / "Shared" / "StageProgress.json");
  const nlohmann::json progress = nlohmann::json::parse(file, nullptr, false);
  EXPECT_EQ(progress.value("StageOrder", -1), 1);
  EXPECT_EQ(progress.value("SuccessCount", -1), 1);

  Script second;
  second.Click(8.0, Gear);
  const nlohmann::json back = Launch(600, second.in.str());
  ASSERT_TRUE(back.is_object());
  EXPECT_EQ(back["scene"], "MainScene");
  EXPECT_EQ(back["shellPanels"], nlohmann::json::array({"MainPanel", "SettingPanel"}));
  EXPECT_EQ(back["selected"], "MusicOff") << "the dialog shows the music off";
}

// The template settings screen driven by the keyboard alone: the frame rate one step up,
// vertical sync on, the language to English; all of it is stored and a second launch keeps it.
TEST_F(MenuFlowTest, TheTemplateSettingsChangedByKeyboardAreKept) {
  Script keys;
  keys.Key(0.5, "Down");    // play -> settings
  keys.Key(0.8, "Return");  // the settings screen, on its full-screen control
  for (double t : {1.4, 1.6, 1.8}) keys.Key(t, "Down");
  keys.Key(2.0, "Return");  // frame rate 120 -> 130
  keys.Key(2.2, "Down");
  keys.Key(2.4, "Return");  // vertical sync on
  for (double t : {2.6, 2.8, 3.0}) keys.Key(t, "Up");
  keys.Key(3.2, "Space");  // the language: jp -> en
  const nlohmann::json home = Launch(240, keys.in.str(), "--scene Home");
  ASSERT_TRUE(home.is_object());
  EXPECT_EQ(home["selected"], "Center");

  engine::Preferences::Open(dir / "prefs.sqlite");
  EXPECT_EQ(engine::Preferences::GetInt("FrameRate", -1), 130);
  EXPECT_EQ(engine::Preferences::GetInt("IsVSync", -1), 1);
  EXPECT_EQ(engine::Preferences::GetString("Language"), "en");
  engine::Preferences::Close();

  // A second launch wakes the display settings from the store and leaves them as they were.
  Script none;
  ASSERT_TRUE(Launch(30, none.in.str(), "--scene Home").is_object());
  engine::Preferences::Open(dir / "prefs.sqlite");
  EXPECT_EQ(engine::Preferences::GetInt("FrameRate", -1), 130);
  EXPECT_EQ(engine::Preferences::GetString("Language"), "en");
  engine::Preferences::Close();
}

}  // namespace
