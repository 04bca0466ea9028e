#pragma once
// One headless run of the flip sandbox with a given press/release timing: a fresh runtime with
// a physics world and scripted Space presses, stepped at a fixed frame time until the run ends
// (finished, crashed or goal reached and at rest) or a time limit passes. Deterministic: the
// same timing and make-up give the same outcome. The bot, the timing tool, the tests and the
// benchmarks all play through it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "content/character/Character.h"
#include "content/stages/StagePhysics.h"
#include "player/RunVerdict.h"

class PlayerViewModel;

// Seconds on the frame clock; negative tuck values mean "never". The defaults are the shipped
// well-timed backflip: a 0.435 s squat, a press 0.304 s after the release, held 0.447 s.
struct FlipTiming {
  double squatAt = 0.547;    // press on the ground (the character may jump 1 s after start)
  double releaseAt = 0.982;  // release: the jump
  double tuckAt = 1.286;     // press in the air (negative: never)
  double openAt = 1.733;     // release in the air (negative: hold the tuck)
  // The timing as a scripted-input text (Space presses).
  std::string Script() const;
  // The timing a scripted-input text plays: its presses and releases of Space, in order
  // (squat, jump, tuck, open-up; a script of two or three of them never tucks or never opens).
  // Nullopt, with the reason in `error` when given, for a text that does not read or plays
  // anything else or fewer than two of them.
  static std::optional<FlipTiming> FromScript(const std::string& script,
                                              std::string* error = nullptr);
};

// The shipped well-timed run of a jump style (the backflip's is FlipTiming's defaults).
FlipTiming WellTimed(JumpStyle style);

struct FlipOutcome {
  float score = 0;
  int flips = 0;
  bool isFinish = false;
  bool isCheckPose = false;
  bool isClear = false;
  bool isStop = false;
  bool isGround = false;
  bool crashed = false;
  bool hasPlayer = false;
  uint64_t frames = 0;
  // Pose-check readings at the end (degrees): head, right foot, left foot.
  float head = 0, rightFoot = 0, leftFoot = 0;
  // The flip's shape (see player/FlightRecord.h): s, m (none: never inverted in flight), count.
  float airTime = 0;
  std::optional<float> headClearance;
  int contactsInFlight = 0;
  // The body at the end: the torso's angle from vertical and the more bent knee (degrees).
  float torsoLean = 0;
  float kneeBend = 0;
  RunVerdict verdict = RunVerdict::Running;  // how the run went
  // Landed a counted flip, came to rest and held the pose.
  bool Landed() const { return isFinish && isCheckPose && flips >= 1 && !crashed; }
  // The run was over before the trial's time limit (as RunHasEnded says).
  bool Ended() const { return isFinish || (isClear && isStop); }
};

struct FlipTrialSettings {
  JumpStyle style = JumpStyle::Backflip;
  std::optional<RigTuning> tuning;  // none: the style's shipped make-up
  int fps = 60;                     // fixed frame rate of the run
  double maxSeconds = 12;           // the run is cut after this much game time
  bool stopAtEnd = true;            // false: play on after the run has ended, up to maxSeconds
  int solverIterations = StagePhysics().solverIterations;
  // Called after every frame (tools and tests watch the character through it).
  std::function<void(const PlayerViewModel&, uint64_t frame)> onFrame;
};

FlipOutcome RunFlipTrial(const FlipTiming& timing, const FlipTrialSettings& settings = {});
