#pragma once
// A short looping tutorial film: frames, each showing one of the player's pictures with a
// caption for a number of seconds. A clip per template language.
#include <string>
#include <vector>

struct TutorialClip {
  struct Frame {
    int picture = 0;  // index into the player's pictures
    std::string caption;
    float seconds = 1;  // real time on screen
  };
  std::vector<Frame> frames;
  float Length() const {
    float total = 0;
    for (const Frame& f : frames) total += f.seconds;
    return total;
  }
};
