#pragma once
// The best clear of one stage as it is kept: its score, its replay (the text of a replay file)
// and the poses of the character's bodies at every physics step of the run, which the ghost
// plays back. Poses: for each step, for each body in the character's order, position x y z
// (m) then rotation w x y z (unit quaternion), world space.
#include <cstddef>
#include <string>
#include <vector>

struct PoseTrack {
  static constexpr int FloatsPerBody = 7;
  int bodies = 0;
  std::vector<float> values;  // steps × bodies × FloatsPerBody

  size_t Steps() const {
    return bodies > 0 ? values.size() / (static_cast<size_t>(bodies) * FloatsPerBody) : 0;
  }
  // The first float of `body` at `step` (both in range).
  const float* At(size_t step, int body) const {
    return values.data() + (step * static_cast<size_t>(bodies) + body) * FloatsPerBody;
  }
};

struct BestRun {
  int score = 0;       // points, truncated
  std::string replay;  // a replay file's text
  PoseTrack poses;
};
