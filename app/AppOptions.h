#pragma once
// The command line of the game. Parse() never exits; the caller prints `error` or the help.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
  bool headless = false;
  bool help = false;
  int fps = 60;                 // frame rate of the fixed frame time 1/fps
  bool fixedFrameTime = false;  // --fps given: a window also advances by 1/fps per frame
  int64_t frames = -1;          // frames to run; -1 runs until quit
  uint64_t seed = 1;
  std::string inputFile;  // scripted input
  std::string scene;      // start scene; empty: the game's first scene
  std::string dataDir;    // application data directory override
  int width = 540, height = 960;
  std::string screenshot;               // PNG of the last frame
  std::optional<std::string> safeArea;  // "x,y,w,h" in pixels from the bottom-left
  std::string lang;                     // zh | en | ja
  std::string hostConfig;               // channel configuration file of the desktop host
  std::string video = "ask";            // success | fail | none | ask (the overlay plays it)
  bool report = false;                  // one JSON line at exit
  bool bot = false;
  std::optional<int> trials;      // tries of the bot (its own default when not given)
  std::optional<int> stageOrder;  // start stage order (0..41); none: the stored one
  std::string stage;              // the stage layout the stage viewer shows (a StageName)
  std::string replayFile;         // a replay to play (its stage, seed and frame rate)
  bool watch = false;             // reload the stage's layout files when they change

  // Returns false with a message in `error` for an unknown option or a bad value.
  bool Parse(const std::vector<std::string>& args, std::string& error);
  static std::string HelpText();
};
