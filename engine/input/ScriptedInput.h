#pragma once
// Input played from a file, for headless runs, bots and replays. One event per line:
//   <seconds> <event> [args]
// seconds: time since start on the frame clock (unscaled), when the event is fed, written as
// a plain decimal number (0, 1.25, .5; no sign, exponent, hex, inf or nan). Events:
//   key-down NAME | key-up NAME (NAME: the rest of the line, e.g. "AC Back") |
//   pointer-down X Y | pointer-up X Y | pointer-move X Y |
//   touch-down ID X Y | touch-move ID X Y | touch-up ID X Y | pad-down N | pad-up N |
//   press | release            (the Space key)
// X and Y in pixels from the bottom-left corner. Blank lines and lines starting with '#' are
// skipped. Lines must be in time order. A UTF-8 byte-order mark at the start is skipped.
// Files are read with engine::FileReader (regular files up to its size limit).
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

class ScriptedInput {
 public:
  struct Timed {
    double time;
    InputEvent event;
  };

  // Parses a script; on a bad line returns false with "FILE:LINE: reason" in `error`.
  bool LoadFile(const std::string& path, std::string& error);
  bool LoadText(const std::string& text, const std::string& sourceName, std::string& error);
  void Add(double time, InputEvent event);

  // Feeds every event due at `now` (seconds) that was not fed yet.
  void FeedDue(double now);
  bool Finished() const { return next_ >= events_.size(); }
  const std::vector<Timed>& Events() const { return events_; }

 private:
  std::vector<Timed> events_;
  size_t next_ = 0;
};

}  // namespace engine
