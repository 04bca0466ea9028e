// flip_timing: plays the flip sandbox headless to tune and measure the jump's timing.
//   flip_timing run SQUAT RELEASE TUCK OPEN      one run; prints its outcome
//   flip_timing grid SQUAT RELEASE TUCK OPEN [N]  share of a ±N×10 ms grid and the windows
//   flip_timing ends SQUAT RELEASE TUCK OPEN     whether every run of a ±60 ms grid ends
//   flip_timing score SQUAT RELEASE TUCK OPEN    a tuning candidate's figures (one JSON line)
//   flip_timing scan                             coarse search for the most forgiving timing
//   flip_timing trace | map | census | mapcount | stand | stretch   (see the README)
// Times in seconds on the frame clock; TUCK or OPEN negative for "never".
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "content/stages/FlipSandbox.h"
#include "content/stages/FlipTrial.h"
#include "content/stages/StagePhysics.h"
#include "content/stages/TimingGrid.h"
#include "content/stages/TimingSpread.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "player/PlayerViewModel.h"

namespace {

JumpStyle Style() {
  const char* style = std::getenv("FLIP_STYLE");
  return style && std::string(style) == "gainer" ? JumpStyle::Gainer : JumpStyle::Backflip;
}

// FLIP_TUNE="hipsInertia=4,maxAngularSpeed=10": overrides of the style's shipped make-up.
RigTuning Tuning() {
  RigTuning t = ShippedMakeUp(Style());
  const struct {
    const char* name;
    float RigTuning::*field;
  } fields[] = {
      {"hipsMass", &RigTuning::hipsMass},
      {"torsoMass", &RigTuning::torsoMass},
      {"headMass", &RigTuning::headMass},
      {"thighMass", &RigTuning::thighMass},
      {"shinMass", &RigTuning::shinMass},
      {"armMass", &RigTuning::armMass},
      {"hipsInertia", &RigTuning::hipsInertia},
      {"waistSpring", &RigTuning::waistSpring},
      {"thighSpring", &RigTuning::thighSpring},
      {"kneeSpring", &RigTuning::kneeSpring},
      {"ankleSpring", &RigTuning::ankleSpring},
      {"shoulderSpring", &RigTuning::shoulderSpring},
      {"waistMin", &RigTuning::waistMin},
      {"waistMax", &RigTuning::waistMax},
      {"thighMin", &RigTuning::thighMin},
      {"thighMax", &RigTuning::thighMax},
      {"kneeMin", &RigTuning::kneeMin},
      {"kneeMax", &RigTuning::kneeMax},
      {"ankleMin", &RigTuning::ankleMin},
      {"ankleMax", &RigTuning::ankleMax},
      {"shoulderMin", &RigTuning::shoulderMin},
      {"shoulderMax", &RigTuning::shoulderMax},
      {"footLength", &RigTuning::footLength},
      {"footForwardOffset", &RigTuning::footForwardOffset},
      {"angularDrag", &RigTuning::angularDrag},
      {"linearDrag", &RigTuning::linearDrag},
      {"friction", &RigTuning::friction},
      {"maxAngularSpeed", &RigTuning::maxAngularSpeed},
      {"hipsMaxAngularSpeed", &RigTuning::hipsMaxAngularSpeed},
      {"hipsDrag", &RigTuning::hipsDrag},
      {"hipsAngularDrag", &RigTuning::hipsAngularDrag},
      {"headReferencePitch", &RigTuning::headReferencePitch},
      {"plantWithinDegrees", &RigTuning::plantWithinDegrees},
  };
  const char* env = std::getenv("FLIP_TUNE");
  std::string text = env ? env : "";
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(',', at);
    if (end == std::string::npos) end = text.size();
    const std::string item = text.substr(at, end - at);
    const size_t eq = item.find('=');
    for (const auto& f : fields)
      if (eq != std::string::npos && item.substr(0, eq) == f.name)
        t.*f.field = std::stof(item.substr(eq + 1));
    at = end + 1;
  }
  return t;
}

FlipTrialSettings Settings() {
  FlipTrialSettings s;
  s.tuning = Tuning();
  if (const char* iterations = std::getenv("FLIP_ITERATIONS"))
    s.solverIterations = std::atoi(iterations);
  s.style = Style();
  return s;
}

void Print(const FlipTiming& t, const FlipOutcome& o) {
  std::printf(
      "squat %.2f release %.2f tuck %.2f open %.2f -> score %.1f flips %d finish %d pose %d "
      "clear %d stop %d crashed %d frames %llu pose %.0f/%.0f/%.0f air %.2f head %.2f "
      "contacts %d lean %.0f knee %.0f %s\n",
      t.squatAt, t.releaseAt, t.tuckAt, t.openAt, o.score, o.flips, o.isFinish, o.isCheckPose,
      o.isClear, o.isStop, o.crashed, static_cast<unsigned long long>(o.frames), o.head,
      o.rightFoot, o.leftFoot, o.airTime, o.headClearance.value_or(-1), o.contactsInFlight,
      o.torsoLean, o.kneeBend, o.Landed() ? "LANDED" : "");
}

// A tuning candidate's figures at a timing, as one JSON line: the run itself (its flight and
// landed body), how many of five held tucks land, and how many land of a coarse 7 x 7 grid of
// tuck and open-up times (30 ms apart), of eleven open-ups and of eleven jump releases (20 ms
// apart); FLIP_QUICK=1 plays the run alone.
// One run watched to its end: the outcome, the body's turn (degrees, unwrapped, from the feet
// to the head) at the first touchdown, and at the end the hips' height over the take-off
// surface (m) and the torso's pitch (degrees, + leaning forward).
struct Watched {
  FlipOutcome o;
  double turn = 0;
  float hipsUp = 0, pitch = 0;
  float stretch = 0;  // m, the most a driven hinge pulled apart
  // 1 for a landing; otherwise up to 0.5 for a body that ends standing, leaning little.
  double Closeness() const {
    if (o.Landed()) return 1;
    const double standing = std::clamp((hipsUp - 0.3) / 0.6, 0.0, 1.0);
    const double upright =
        std::clamp(1 - std::max(0.0, std::fabs(pitch - 10.0) - 15) / 60, 0.0, 1.0);
    return 0.5 * standing * upright;
  }
};

// The distance (m) from each driven hinge's anchor on its child to the parent body's centre,
// which a hinge keeps as it was built.
std::vector<float> AnchorReach(const PlayerViewModel& p) {
  std::vector<float> reach;
  for (int i = 0; i < PlayerViewModel::DrivenJointCount; ++i) {
    const engine::HingeJoint* j = p.Driven(i).joint;
    const engine::Vec3 anchor = j->OwnerTransform().TransformPoint(j->Anchor());
    reach.push_back(glm::length(anchor - j->ConnectedBody()->Position()));
  }
  return reach;
}

Watched Watch(const FlipTiming& t, FlipTrialSettings s) {
  Watched w;
  double last = 0, turn = 0;
  bool touched = false;
  std::vector<float> rest;
  s.onFrame = [&](const PlayerViewModel& p, uint64_t) {
    const std::vector<float> reach = AnchorReach(p);
    if (rest.empty()) rest = reach;
    for (size_t i = 0; i < reach.size(); ++i)
      w.stretch = std::max(w.stretch, std::fabs(reach[i] - rest[i]));
    const engine::Vec3 head = p.head->Position(), foot = p.foot_rb_L->Position();
    const double angle = std::atan2(-(head.z - foot.z), head.y - foot.y) * engine::RadToDeg;
    double d = angle - last;
    d -= 360 * std::round(d / 360);
    turn += d;
    last = angle;
    if (!touched && p.Flight().HasTouchedDown()) {
      touched = true;
      w.turn = turn;
    }
    w.hipsUp = p.hips_rb->Position().y - p.Flight().SurfaceY();
    const engine::Vec3 up = p.hip->OwnerTransform().Up();
    w.pitch = static_cast<float>(std::atan2(up.z, up.y) * engine::RadToDeg);
  };
  w.o = RunFlipTrial(t, s);
  return w;
}

int Score(const FlipTiming& c) {
  const FlipTrialSettings s = Settings();
  const Watched run = Watch(c, s);
  const FlipOutcome& o = run.o;
  int held = 0, grid = 0, jump = 0;
  double closeness = 0;
  const bool quick = std::getenv("FLIP_QUICK") != nullptr;  // the run alone
  for (double shift : {-0.1, -0.05, 0.0, 0.05, 0.1}) {
    if (quick) break;
    FlipTiming t = c;
    t.tuckAt += shift;
    t.openAt = -1;
    held += RunFlipTrial(t, s).Landed();
  }
  // Tuck x open-up, 30 ms apart over +-90 ms.
  for (int i = -3; i <= 3 && !quick; ++i)
    for (int j = -3; j <= 3; ++j) {
      FlipTiming t = c;
      t.tuckAt += i * 0.03;
      t.openAt += j * 0.03;
      const Watched w = Watch(t, s);
      grid += w.o.Landed();
      closeness += w.Closeness();
    }
  // The open-up alone and the jump release (air timings moved along), 20 ms apart over +-100.
  int open = 0;
  for (int i = -5; i <= 5 && !quick; ++i) {
    FlipTiming t = c;
    t.openAt += i * 0.02;
    open += RunFlipTrial(t, s).Landed();
    t = c;
    const double shift = i * 0.02;
    t.releaseAt += shift;
    t.tuckAt += shift;
    t.openAt += shift;
    jump += RunFlipTrial(t, s).Landed();
  }
  std::printf(
      "{\"landed\":%d,\"flips\":%d,\"crashed\":%d,\"air\":%.3f,\"clearance\":%.3f,"
      "\"contacts\":%d,\"lean\":%.1f,\"knee\":%.1f,\"head\":%.1f,\"feet\":%.1f,"
      "\"frames\":%llu,\"held\":%d,\"grid\":%d,\"close\":%.2f,\"open\":%d,\"jump\":%d,"
      "\"turn\":%.0f,\"hipsUp\":%.2f,\"pitch\":%.1f,\"stretch\":%.3f}\n",
      o.Landed(), o.flips, o.crashed, o.airTime, o.headClearance.value_or(-1), o.contactsInFlight,
      o.torsoLean, o.kneeBend, o.head, (o.rightFoot + o.leftFoot) / 2,
      static_cast<unsigned long long>(o.frames), held, grid, closeness, open, jump, run.turn,
      run.hipsUp, run.pitch, run.stretch);
  return 0;
}

// Whether every run ends: the 5 x 5 x 5 x 5 grid of all four press times within ±60 ms of a
// timing, each run given 60 s of game time; prints how many were still going.
int Ends(const FlipTiming& centre) {
  FlipTrialSettings s = Settings();
  s.maxSeconds = 60;
  int trials = 0, unfinished = 0, landed = 0;
  double longest = 0;
  for (int a = -2; a <= 2; ++a)
    for (int b = -2; b <= 2; ++b)
      for (int c = -2; c <= 2; ++c)
        for (int d = -2; d <= 2; ++d) {
          const FlipTiming t{centre.squatAt + a * 0.03, centre.releaseAt + b * 0.03,
                             centre.tuckAt + c * 0.03, centre.openAt + d * 0.03};
          const FlipOutcome o = RunFlipTrial(t, s);
          ++trials;
          landed += o.Landed();
          if (!o.Ended()) ++unfinished;
          longest = std::max(longest, static_cast<double>(o.frames) / s.fps);
        }
  std::printf("{\"trials\":%d,\"unfinished\":%d,\"landed\":%d,\"longestSeconds\":%.2f}\n", trials,
              unfinished, landed, longest);
  return 0;
}

FlipTiming Read(char** argv) {
  return {std::atof(argv[0]), std::atof(argv[1]), std::atof(argv[2]), std::atof(argv[3])};
}

// A coarse census: how many of a small timing set land, and why the others fail.
int Census() {
  int landed = 0, trials = 0, crashed = 0, badPose = 0, noFlip = 0, unfinished = 0;
  for (double hold : {0.35, 0.45, 0.55})
    for (double tuck = 0.1; tuck <= 0.61; tuck += 0.1)
      for (double open : {-1.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7}) {
        FlipTiming t{0.5, 0.5 + hold, 0.5 + hold + tuck, open < 0 ? -1 : 0.5 + hold + tuck + open};
        FlipOutcome o = RunFlipTrial(t, Settings());
        ++trials;
        if (o.Landed()) {
          ++landed;
          if (std::getenv("FLIP_VERBOSE")) Print(t, o);
        } else if (o.crashed) {
          ++crashed;
        } else if (!o.isFinish) {
          ++unfinished;
          if (std::getenv("FLIP_VERBOSE")) Print(t, o);
        } else if (o.flips < 1) {
          ++noFlip;
        } else {
          ++badPose;
          if (std::getenv("FLIP_VERBOSE")) Print(t, o);
        }
      }
  std::printf("landed %d/%d crashed %d unfinished %d noflip %d badpose %d\n", landed, trials,
              crashed, unfinished, noFlip, badPose);
  return 0;
}

// A map of outcomes over tuck (rows) and open-up (columns) delays after the release:
// L landed, c crashed, u never rested, n no flip, p pose failed, h held the tuck (first column).
int Map(double squat, double release, double tuckFrom, double tuckTo, double openFrom,
        double openTo, double step) {
  const bool quiet = std::getenv("FLIP_COUNT") != nullptr;
  int landed = 0, trials = 0;
  for (double tuck = tuckFrom; tuck <= tuckTo + 1e-9; tuck += step) {
    if (!quiet) std::printf("tuck +%.2f ", tuck);
    for (double open = openFrom - step; open <= openTo + 1e-9; open += step) {
      const bool hold = open < openFrom - 1e-9;
      FlipTiming t{squat, release, release + tuck, hold ? -1 : release + tuck + open};
      FlipOutcome o = RunFlipTrial(t, Settings());
      char c = o.Landed() ? 'L' : o.crashed ? 'c' : !o.isFinish ? 'u' : o.flips < 1 ? 'n' : 'p';
      landed += o.Landed();
      ++trials;
      if (quiet) continue;
      std::putchar(c);
      if (hold) std::putchar(' ');
    }
    if (!quiet) std::putchar('\n');
  }
  std::printf("landed %d/%d\n", landed, trials);
  return 0;
}

int Scan() {
  struct Best {
    FlipTiming t;
    int score;
  };
  std::vector<Best> found;
  const double squat = 0.5;
  for (double hold = 0.30; hold <= 0.61; hold += 0.05)
    for (double tuck = 0.10; tuck <= 0.61; tuck += 0.05)
      for (double open = -0.05; open <= 0.81; open += 0.05) {
        FlipTiming t{squat, squat + hold, squat + hold + tuck,
                     open < 0 ? -1 : squat + hold + tuck + open};
        if (open >= 0 && open < 0.05) continue;
        FlipOutcome o = RunFlipTrial(t, Settings());
        if (o.Landed()) Print(t, o);
      }
  return 0;
}

// Forces the hips' spin every physics step, as the airborne step does, on a standing body.
class SpinForcer : public engine::Behaviour {
 public:
  explicit SpinForcer(PlayerViewModel* p) : p_(p) {}
  void OnFixedStep() override { p_->JumpOnclick(); }
  PlayerViewModel* p_;
};

int Stand(float spin) {
  engine::Input::Reset();
  engine::PhysicsSystem physics(StagePhysics());
  engine::Runtime runtime;
  runtime.AddSystem(&physics);
  engine::GameObject* stage = BuildFlipSandboxStage(nullptr, JumpStyle::Backflip, Tuning());
  StartFlipSandboxRun(stage);
  PlayerViewModel* p = engine::GameObject::FindComponent<PlayerViewModel>();
  p->hips_rb->SetPositionLocks({true, false, false});
  p->PrepareForLanding();
  if (spin < 5) p->Tuck();
  engine::GameObject::Create("Forcer")->AddComponent<SpinForcer>(p);
  for (int i = 0; i < 240; ++i) {
    runtime.Frame(1.0 / 60);
    if (i % 20 == 0)
      std::printf("%3d pose %.0f/%.0f hips %.2f %.2f head %.2f %.2f speed %.2f\n", i,
                  PlayerViewModel::PitchReading(p->head->Rotation()),
                  PlayerViewModel::PitchReading(p->foot_R->OwnerTransform().Rotation()),
                  p->hips_rb->Position().y, p->hips_rb->Position().z, p->head->Position().y,
                  p->head->Position().z, glm::length(p->hips_rb->Velocity()));
  }
  runtime.RemoveSystem(&physics);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  engine::Log::SetConsoleEnabled(std::getenv("FLIP_LOG") != nullptr);
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "run" && argc >= 6) {
    FlipTiming t = Read(argv + 2);
    Print(t, RunFlipTrial(t, Settings()));
    return 0;
  }
  if (mode == "grid" && argc >= 6) {
    TimingGridSettings s;
    s.trial = Settings();
    s.centre = Read(argv + 2);
    if (argc >= 7) s.halfSpan = std::atoi(argv[6]);
    TimingGridResult r = MeasureTimingGrid(s);
    std::printf(
        "{\"trials\":%d,\"landed\":%d,\"unfinished\":%d,\"share\":%.3f,\"openWindowMs\":%.0f,"
        "\"openFrom\":%.2f,\"openTo\":%.2f,\"jumpWindowMs\":%.0f,\"jumpFrom\":%.2f,"
        "\"jumpTo\":%.2f}\n",
        r.trials, r.landed, r.unfinished, r.Share(), r.openWindow.Width() * 1000, r.openWindow.from,
        r.openWindow.to, r.jumpWindow.Width() * 1000, r.jumpWindow.from, r.jumpWindow.to);
    return 0;
  }
  if (mode == "spread") {
    // The first-try spread of timings on the sandbox: the share that lands and how the others
    // end (FLIP_SPREAD=wide for the wide spread).
    const char* kind = std::getenv("FLIP_SPREAD");
    const TimingSpread spread =
        kind && std::string(kind) == "wide" ? TimingSpread::Wide() : TimingSpread::FirstTries();
    const int trials = argc >= 3 ? std::atoi(argv[2]) : 200;
    const uint64_t seed = argc >= 4 ? std::strtoull(argv[3], nullptr, 10) : 1;
    std::map<std::string, int> ways;
    int landed = 0;
    for (const FlipTiming& t : spread.Draw(trials, seed)) {
      const FlipOutcome o = RunFlipTrial(t, Settings());
      landed += o.Landed();
      ++ways[RunVerdictName(o.verdict)];
    }
    std::printf("{\"trials\":%d,\"landed\":%d,\"share\":%.3f", trials, landed,
                static_cast<double>(landed) / trials);
    for (const auto& [way, n] : ways) std::printf(",\"%s\":%d", way.c_str(), n);
    std::puts("}");
    return 0;
  }
  if (mode == "ends" && argc >= 6) return Ends(Read(argv + 2));
  if (mode == "score" && argc >= 6) return Score(Read(argv + 2));
  if (mode == "scan") return Scan();
  if (mode == "census") return Census();
  if (mode == "mapcount") {
    setenv("FLIP_COUNT", "1", 1);
    const FlipTiming shipped = WellTimed(Style());
    return Map(shipped.squatAt, shipped.releaseAt, 0.16, 0.6, 0.04, 1.0, 0.04);
  }
  if (mode == "map" && argc >= 9)
    return Map(std::atof(argv[2]), std::atof(argv[3]), std::atof(argv[4]), std::atof(argv[5]),
               std::atof(argv[6]), std::atof(argv[7]), std::atof(argv[8]));
  if (mode == "stand" && argc >= 3) return Stand(std::atof(argv[2]));
  if (mode == "stretch" && argc >= 6) {
    // How far the driven hinges pull apart over the run (m).
    const FlipTiming t = Read(argv + 2);
    const Watched w = Watch(t, Settings());
    Print(t, w.o);
    std::printf("largest stretch %.3f m\n", w.stretch);
    return 0;
  }
  if (mode == "trace" && argc >= 6) {
    FlipTiming t = Read(argv + 2);
    FlipTrialSettings s = Settings();
    s.onFrame = [](const PlayerViewModel& p, uint64_t frame) {
      const engine::Vec3 h = p.hips_rb->Position(), v = p.hips_rb->Velocity();
      const engine::Vec3 head = p.head->Position();
      const engine::Vec3 foot = p.foot_rb_L->Position(), fv = p.foot_rb_L->Velocity();
      static double unwrapped = 0, last = 0;
      const double angle = std::atan2(-(head.z - foot.z), head.y - foot.y) * 57.29578;
      double d = angle - last;
      if (d > 180) d -= 360;
      if (d < -180) d += 360;
      unwrapped += d;
      last = angle;
      std::printf("rot %6.0f ", unwrapped);
      std::printf(
          "%4llu hips %.2f %.2f v %.2f %.2f head %.2f %.2f foot %.2f %.2f fv %.2f %.2f m %.0f jump "
          "%d spin %.0f flips %d air %d down %d\n",
          static_cast<unsigned long long>(frame), h.y, h.z, v.y, v.z, head.y, head.z, foot.y,
          foot.z, fv.y, fv.z, p.foot_rb_L->Mass(), p.IsJumping(), p.SpinSpeed(), p.FlipCount(),
          p.Flight().IsAirborne(), p.Flight().HasTouchedDown());
    };
    Print(t, RunFlipTrial(t, s));
    return 0;
  }
  std::fputs("usage: flip_timing run|grid SQUAT RELEASE TUCK OPEN [N] | scan\n", stderr);
  return 2;
}
