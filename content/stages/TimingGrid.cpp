#include "content/stages/TimingGrid.h"

TimingWindow WidestWindow(double centre, double step, int halfSpan,
                          const std::function<bool(double)>& landsAt) {
  TimingWindow best{0, 0, step, false};
  double bestWidth = 0;
  int runStart = 0;
  bool inRun = false;
  for (int i = -halfSpan; i <= halfSpan + 1; ++i) {
    const bool lands = i <= halfSpan && landsAt(centre + i * step);
    if (lands && !inRun) {
      runStart = i;
      inRun = true;
    } else if (!lands && inRun) {
      inRun = false;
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
  TimingGridResult result;
  const FlipTiming& c = s.centre;
  for (int i = -s.halfSpan; i <= s.halfSpan; ++i)
    for (int j = -s.halfSpan; j <= s.halfSpan; ++j) {
      FlipTiming t = c;
      t.tuckAt = c.tuckAt + i * s.stepSeconds;
      t.openAt = c.openAt < 0 ? -1 : c.openAt + j * s.stepSeconds;
      if (t.openAt >= 0 && t.openAt <= t.tuckAt) continue;
      ++result.trials;
      const FlipOutcome o = RunFlipTrial(t, s.trial);
      if (o.Landed()) ++result.landed;
      if (!o.Ended()) ++result.unfinished;
    }
  if (c.openAt >= 0)
    result.openWindow = WidestWindow(c.openAt, s.stepSeconds, s.halfSpan, [&](double at) {
      FlipTiming t = c;
      t.openAt = at;
      return at > t.tuckAt && RunFlipTrial(t, s.trial).Landed();
    });
  result.jumpWindow = WidestWindow(c.releaseAt, s.stepSeconds, s.halfSpan, [&](double at) {
    FlipTiming t = c;
    const double shift = at - c.releaseAt;
    t.releaseAt = at;
    if (t.tuckAt >= 0) t.tuckAt += shift;
    if (t.openAt >= 0) t.openAt += shift;
    return RunFlipTrial(t, s.trial).Landed();
  });
  return result;
}
