#include "player/RunVerdict.h"

#include <algorithm>
#include <cmath>

namespace {

// Degrees off a whole turn at touchdown beyond which the body came down on its head.
constexpr float HeadFirstDegrees = 120;

}  // namespace

const char* RunVerdictName(RunVerdict verdict) {
  switch (verdict) {
    case RunVerdict::Running:
      return "running";
    case RunVerdict::NoJump:
      return "noJump";
    case RunVerdict::NoTuck:
      return "noTuck";
    case RunVerdict::OpenedEarly:
      return "openedEarly";
    case RunVerdict::OpenedLate:
      return "openedLate";
    case RunVerdict::HeadFirst:
      return "headFirst";
    case RunVerdict::Crashed:
      return "crashed";
    case RunVerdict::Landed:
      return "landed";
  }
  return "running";
}

RunVerdict JudgeRun(const RunVerdictInput& run) {
  if (!run.ended) return RunVerdict::Running;
  if (!run.jumped) return RunVerdict::NoJump;
  if (run.crashed) return RunVerdict::Crashed;
  if (run.poseHeld && run.flips >= 1) return RunVerdict::Landed;
  if (run.flips == 0 && !run.tucked) return RunVerdict::NoTuck;
  if (run.tuckedAtTouchdown) return RunVerdict::OpenedLate;
  // Off the nearest whole turn (at least one): - short, + over.
  const float turns = std::max(1.f, std::round(run.turnDegrees / 360));
  const float off = run.turnDegrees - 360 * turns;
  if (std::fabs(off) > HeadFirstDegrees) return RunVerdict::HeadFirst;
  return off < 0 ? RunVerdict::OpenedEarly : RunVerdict::OpenedLate;
}
