#pragma once
// Owns the runtime and the devices for one run of the game: chooses the desktop or headless
// platform, installs the systems in frame order, loads the first scene and runs the loop.
#include <cstdint>
#include <functional>
#include <memory>

#include "app/AppOptions.h"

class GameApp {
 public:
  explicit GameApp(AppOptions options);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // The whole run: Start, Step until it ends, Finish. Returns the process exit code: 0, 1
  // for a device or data-directory failure, 2 for bad input (options, input script, unknown
  // scene), 143 or 130 when SIGTERM or SIGINT ended it (after the frame it came in).
  int Run();

  // The run in pieces, for benchmarks and in-process checks. Start sets up the devices and
  // loads the first scene (0, or the exit code of what failed). Step runs one frame and
  // answers whether the run goes on (false once --frames are done, a quit was asked or the
  // screenshot failed). Finish prints the report, tears down and answers the exit code.
  int Start();
  bool Step();
  int Finish();
  // Frames run so far.
  int64_t Frames() const;
  // Reads real time (s) from `clock` instead of the platform, also headless, and paces the
  // frames on it as a window does (without sleeping): for checks of windowed play on a
  // scripted clock. Call before Start.
  void SetClock(std::function<double()> clock);

 private:
  struct Session;
  // Ends the run once a termination signal was caught (Run catches them).
  bool EndOnSignal();
  double Now() const;
  AppOptions options_;
  std::unique_ptr<Session> session_;
  int exitCode_ = 0;
  std::function<double()> clock_;
};
