#pragma once
// Routines: C++20 coroutines owned by a behaviour, resumed by the main loop.
//
//   engine::Routine Blink(Light* light) {
//     while (true) { light->Toggle(); co_await engine::WaitSeconds{0.5f}; }
//   }
//   StartRoutine(Blink(light));
//
// A routine runs at once up to its first wait. Waits on scaled time stop while the time scale
// is 0; real-time waits do not. `co_await OtherRoutine()` runs the other routine inline and
// resumes when it ends. A routine ends when its owner is destroyed or deactivated, or when
// it is stopped.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

struct RoutineState;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    std::coroutine_handle<> continuation;
    RoutineState* state = nullptr;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  // Awaiting a routine from another one: runs it now, resumes the caller when it ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle caller);
  void await_resume() const noexcept {}

  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

enum class WaitKind { None, Frame, ScaledTime, RealTime, Condition, FixedStep };

// Identifies a started routine; StopRoutine with an expired or empty handle does nothing.
struct RoutineHandle {
  std::weak_ptr<RoutineState> state;
  bool IsRunning() const;
};

// Waits `seconds` of scaled game time.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// Waits `seconds` of real (unscaled) time.
struct WaitRealSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// Waits until the next frame's resume pass.
struct WaitFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// Waits until the condition holds (checked once per frame, first on the next frame).
// Await a named WaitUntil (`WaitUntil ready{...}; co_await ready;`), not a temporary: GCC 12
// destroys a temporary awaiter's condition twice when the routine is stopped at that wait
// (its owner destroyed or deactivated), which corrupts the heap.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// Waits until just after the next physics step.
struct WaitFixedStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace engine
