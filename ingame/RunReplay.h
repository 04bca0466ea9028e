#pragma once
// A replay: one run of one stage as text, small enough to keep and to send. The event lines
// are an input script (engine/input/ScriptedInput.h: "<seconds> press|release", on the frame
// clock of `quorbelin --scene GameScene` started fresh: the game scene's first frame is the
// app's second), so a replay is also an --input file; the header names the stage, the game
// version, the seed of the random source at the start of the run and the frame rate:
//   # Quorbelin replay
//   # stage: FirstHop
//   # version: 0.1.0
//   # seed: 1
//   # fps: 60
//   # expect: Clear 406
//   0.5470 press
//   0.9820 release
//   # end
// The last line "# end" tells a whole file from a cut-off one.
//
// Parse refuses, with one message and nothing read: a text over MaxBytes, bytes that are not
// text (a NUL, control characters, broken UTF-8), a missing "# end" (cut off), a header
// without stage, version, seed or fps, and any event line the input script refuses (times
// out of order, not a plain finite number, unknown events). Only press and release events
// are kept in a replay.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct RunReplay {
  static constexpr size_t MaxBytes = size_t{1} << 20;  // 1 MiB
  static constexpr const char* FirstLine = "# Quorbelin replay";
  static constexpr const char* EndLine = "# end";

  struct Event {
    double seconds = 0;  // on the frame clock described above
    bool press = true;   // press, or release
  };

  std::string stage;
  std::string version;
  uint64_t seed = 1;
  int fps = 60;
  std::string result;  // "Clear" or "Fail" (empty: not said)
  int score = 0;       // points, truncated, as the run ended
  std::vector<Event> events;

  // The whole file, header to "# end".
  std::string Text() const;
  // The event lines only, as an input script.
  std::string Script() const;

  // The replay in `text`, or nothing with "<sourceName>: <reason>" in `error`.
  static std::optional<RunReplay> Parse(const std::string& text, const std::string& sourceName,
                                        std::string& error);
  // Reads a replay file (regular files up to MaxBytes), the same refusals as Parse.
  static std::optional<RunReplay> Read(const std::string& path, std::string& error);
};
