#pragma once
// "Show me" on a stage with neither a stored best run nor a committed replay: the stage bot
// looks for a clearing run. One runtime lives per process, so the bot runs as the game's own
// program in a child process (`<program> --bot --stage-order N`: its own runtime and physics
// world, deterministic, exactly as the committed replays were found), read without blocking
// once a frame; the frame never waits for it. It is stopped at TimeLimitSeconds of real time,
// and when the search is cancelled or its object goes (the card left, the scene unloaded).
//
// While it looks the card shows Note() in place of the button's caption; a clearing run found
// is remembered for the stage (ShowMe::Find answers it from then on) and played at once
// (ShowMe::Play, spending and counting nothing); a time-out or a failure says so in Note() and
// the card stays as it was.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/platform/ChildProcess.h"
#include "ingame/ShowMe.h"

class ShowMeSearch : public engine::Behaviour {
 public:
  enum class State { Idle, Looking, Found, Failed, TimedOut };
  static constexpr size_t MaxAnswerBytes = 64 * 1024;
  // The game's own program; empty: no search (the card then offers no "show me").
  static inline std::string program;
  static inline double timeLimitSeconds = 30;
  static inline int trials = 0;  // tries of the bot; 0: its own default

  static bool Available() { return !program.empty(); }

  // What to search and the failed run the card shows again after the demonstration (its
  // failedScore, poseHeld, bossFell).
  void Init(std::string stage, int stageOrder, ShowMeRun failed);
  // Starts looking (again after a failure); nothing while it looks.
  void Start();
  void Cancel();
  State GetState() const { return state_; }
  // A few words for the card while it looks or after it failed; empty otherwise.
  std::string Note() const;
  // The running search's process id (0 when none), for tests.
  pid_t ProcessId() const { return child_ ? child_->Id() : 0; }

  // The clearing run in the bot's answer (its JSON line: "found", "stage", "input"), or
  // nothing with the reason in `error`: not one JSON object, nothing found, another stage, an
  // input script that does not read or holds no press.
  static std::optional<ShowMeRun> ParseAnswer(const std::string& text, const std::string& stage,
                                              std::string& error);

  const char* TypeName() const override { return "ShowMeSearch"; }

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Finish(State state, const std::string& why);

  std::string stage_;
  int stageOrder_ = 0;
  ShowMeRun failed_;
  State state_ = State::Idle;
  std::optional<engine::ChildProcess> child_;
  std::string answer_;
  std::chrono::steady_clock::time_point startedAt_;
};
