#pragma once
// Keeps the started routines and resumes each one when its wait is over.
#include <list>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

struct RoutineState {
  Ref<Behaviour> owner;
  const Behaviour* ownerRaw = nullptr;
  Routine::Handle root;
  Routine::Handle leaf;  // the innermost routine, the one that is waiting
  WaitKind wait = WaitKind::None;
  double until = 0;         // seconds on the clock of the wait
  uint64_t afterFrame = 0;  // frame waits resume in a later frame than this one
  std::function<bool()> condition;
  bool done = false;
  ~RoutineState();
};

class RoutineScheduler {
 public:
  RoutineHandle Start(Behaviour* owner, Routine routine);
  void Stop(const RoutineHandle& handle);
  void StopAll(const Behaviour* owner);
  // Frame resume pass: frame, time and condition waits that are over.
  void ResumeDue(uint64_t frame, double scaledTime, double realTime);
  // After a physics step: the routines waiting for it.
  void ResumeFixedStep();
  size_t Count() const { return states_.size(); }
  void Clear();

 private:
  void Resume(const std::shared_ptr<RoutineState>& state);
  void Sweep();
  // Takes the routines of this pass (reusing `pass_`, so a pass allocates nothing).
  std::vector<std::shared_ptr<RoutineState>>& PassOf();
  std::list<std::shared_ptr<RoutineState>> states_;
  std::vector<std::shared_ptr<RoutineState>> pass_;
};

}  // namespace engine
