/*
 * Plays many timings around a centre and sums up which ones count. The grid varies tuck and
 * open-up together for the share, then WidestWindow sweeps a single time for each of the two
 * windows. Both go through the same `play` callback, which the settings overload binds to
 * RunFlipTrial.
 */
#include "content/stages/TimingGrid.h"

TimingWindow WidestWindow(double centre, double step, int halfSpan,
                          const std::function<bool(double)>& landsAt) {
  TimingWindow best{0, 0, step, false};
  double bestWidth = 0;
  int runStart = 0;
  bool inRun = false;
  // The extra pass at halfSpan + 1 never calls landsAt; it counts as a miss and so closes a run
  // that reaches the last sample.
  for (int i = -halfSpan; i <= halfSpan + 1; ++i) {
    const bool lands = i <= halfSpan && landsAt(centre + i * step);
    if (lands && !inRun) {
      runStart = i;
      inRun = true;
    } else if (!lands && inRun) {
      inRun = false;
      // Here i is the first miss: a run over samples 2 to 4 closes at 5 and is 3 steps wide. On a
      // tie the earlier run stays.
      const double width = (i - runStart) * step;
      if (width > bestWidth) {
        bestWidth = width;
        best = {centre + runStart * step, centre + (i - 1) * step, step, true};
      }
    }
  }
  return best;
}

TimingGridResult MeasureTimingGrid(const TimingGridSettings& s) {
  return MeasureTimingGrid(s.centre, s.stepSeconds, s.halfSpan, [&](const FlipTiming& t) {
    const FlipOutcome o = RunFlipTrial(t, s.trial);
    return GridRun{o.Landed(), o.Ended()};
  });
}

TimingGridResult MeasureTimingGrid(const FlipTiming& c, double step, int halfSpan,
                                   const std::function<GridRun(const FlipTiming&)>& play) {
  auto succeeds = [&](const FlipTiming& t) { return play(t).counts; };
  TimingGridResult result;
  for (int i = -halfSpan; i <= halfSpan; ++i)
    for (int j = -halfSpan; j <= halfSpan; ++j) {
      FlipTiming t = c;
      t.tuckAt = c.tuckAt + i * step;
      t.openAt = c.openAt < 0 ? -1 : c.openAt + j * step;
      // An open-up at or before its tuck cannot be played, so it is left out of the trials and
      // does not lower the share.
      if (t.openAt >= 0 && t.openAt <= t.tuckAt) continue;
      ++result.trials;
      const GridRun run = play(t);
      if (run.counts) ++result.landed;
      if (!run.ended) ++result.unfinished;
    }
  if (c.openAt >= 0)
    result.openWindow = WidestWindow(c.openAt, step, halfSpan, [&](double at) {
      FlipTiming t = c;
      t.openAt = at;
      return at > t.tuckAt && succeeds(t);
    });
  result.jumpWindow = WidestWindow(c.releaseAt, step, halfSpan, [&](double at) {
    FlipTiming t = c;
    // Moving the air presses by the same shift keeps their delay after the jump, so only the
    // length of the squat changes.
    const double shift = at - c.releaseAt;
    t.releaseAt = at;
    if (t.tuckAt >= 0) t.tuckAt += shift;
    if (t.openAt >= 0) t.openAt += shift;
    return succeeds(t);
  });
  return result;
}
