/*
 * Runs coroutines as chains of awaited routines, with one RoutineState for each started root.
 * Start releases the root into a state and runs it to its first wait; the wait's await_suspend
 * records in that state what ends it, and ResumeDue or ResumeFixedStep later resumes the leaf.
 * Awaiting another routine moves the leaf down, and its end moves it back to the caller. A
 * finished or stopped routine is only marked done; its frame is freed when the last shared pointer
 * to its state goes.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// The routine ends where it threw; a routine awaiting it goes on.
void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error(std::string("exception in a routine: ") + e.what());
  } catch (...) {
    Log::Error("unknown exception in a routine");
  }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation) {
    // For a root A awaiting B, the leaf went from A to B and returns to A here, so that A's next
    // wait resumes A.
    if (p.state) p.state->leaf = Handle::from_address(p.continuation.address());
    return p.continuation;
  }
  // The frame stays suspended at its end; ~RoutineState destroys it later.
  if (p.state) p.state->done = true;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
  promise_type& child = handle_.promise();
  child.continuation = caller;
  // The state pointer is inherited at each await, so waits in a nested routine reach the state of
  // the root.
  child.state = caller.promise().state;
  if (child.state) {
    child.state->leaf = handle_;
    child.state->wait = WaitKind::None;
  }
  return handle_;
}

bool RoutineHandle::IsRunning() const {
  auto s = state.lock();
  return s && !s->done;
}

namespace {
RoutineState& StateOf(Routine::Handle h) {
  return *h.promise().state;
}
}  // namespace

void WaitSeconds::await_suspend(Routine::Handle h) const {
  RoutineState& s = StateOf(h);
  s.wait = WaitKind::ScaledTime;
  s.until = Runtime::Get().GetClock().gameTime + seconds;
}
void WaitRealSeconds::await_suspend(Routine::Handle h) const {
  RoutineState& s = StateOf(h);
  s.wait = WaitKind::RealTime;
  s.until = Runtime::Get().GetClock().unscaledTime + seconds;
}
void WaitFrame::await_suspend(Routine::Handle h) const {
  RoutineState& s = StateOf(h);
  s.wait = WaitKind::Frame;
  s.afterFrame = Runtime::Get().GetClock().frameCount;
}
void WaitUntil::await_suspend(Routine::Handle h) const {
  RoutineState& s = StateOf(h);
  s.wait = WaitKind::Condition;
  s.condition = condition;
  s.afterFrame = Runtime::Get().GetClock().frameCount;
}
void WaitFixedStep::await_suspend(Routine::Handle h) const {
  StateOf(h).wait = WaitKind::FixedStep;
}

RoutineState::~RoutineState() {
  // Destroying the root frame also destroys the Routine objects held in it, and with them the
  // frames of awaited routines.
  if (root) root.destroy();
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
  auto state = std::make_shared<RoutineState>();
  state->owner = owner;
  state->ownerRaw = owner;
  state->root = routine.Release();
  if (!state->root) return {};
  state->leaf = state->root;
  // Must be set before the first resume, because the wait awaiters dereference it.
  state->root.promise().state = state.get();
  states_.push_back(state);
  Resume(state);
  RoutineHandle handle{state};
  Sweep();
  return handle;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
  if (state->done) return;
  state->wait = WaitKind::None;
  state->condition = nullptr;
  state->leaf.resume();
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  if (auto s = handle.state.lock()) s->done = true;
  Sweep();
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
  for (auto& s : states_)
    if (s->ownerRaw == owner) s->done = true;
  Sweep();
}

std::vector<std::shared_ptr<RoutineState>>& RoutineScheduler::PassOf() {
  // The copies in pass_ keep each state alive, so a routine that stops itself during the pass does
  // not free its own running frame.
  pass_.assign(states_.begin(), states_.end());
  return pass_;
}

void RoutineScheduler::ResumeDue(uint64_t frame, double scaledTime, double realTime) {
  // Routines started during this pass already ran to their first wait; they are not resumed.
  for (auto& s : PassOf()) {
    if (s->done) continue;
    if (!s->owner) {
      s->done = true;
      continue;
    }
    bool due = false;
    switch (s->wait) {
      case WaitKind::None:
        due = true;
        break;
      case WaitKind::Frame:
        due = frame > s->afterFrame;
        break;
      case WaitKind::ScaledTime:
        // The small tolerance keeps rounding in the summed clock from delaying a wait by a frame.
        due = scaledTime + 1e-6 >= s->until;
        break;
      case WaitKind::RealTime:
        due = realTime + 1e-6 >= s->until;
        break;
      case WaitKind::Condition:
        // A wait begun in frame 7 is first checked here in frame 8; the frame test comes first so
        // that the condition is not evaluated earlier.
        due = frame > s->afterFrame && s->condition && s->condition();
        break;
      case WaitKind::FixedStep:
        due = false;
        break;
    }
    if (due) Resume(s);
  }
  pass_.clear();
  Sweep();
}

void RoutineScheduler::ResumeFixedStep() {
  for (auto& s : PassOf())
    if (!s->done && s->wait == WaitKind::FixedStep && s->owner) Resume(s);
  pass_.clear();
  Sweep();
}

void RoutineScheduler::Sweep() {
  states_.remove_if([](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

void RoutineScheduler::Clear() {
  // A pass still holding these states in pass_ then skips them.
  for (auto& s : states_) s->done = true;
  states_.clear();
}

}  // namespace engine
