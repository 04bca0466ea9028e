/*
 * Files a behaviour's routines and delayed calls with the Runtime under its own pointer, and keeps
 * its message handlers in a local map. That pointer is the key by which the destructor removes
 * whatever is still pending, so nothing filed there calls into a freed behaviour.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

Behaviour::Behaviour() = default;

Behaviour::~Behaviour() {
  if (Runtime::Exists()) {
    Runtime::Get().Routines().StopAll(this);
    Runtime::Get().CancelDelayedCalls(this);
  }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  // The routine is dropped, not postponed: the caller gets an empty handle and must start it again
  // once active.
  if (!IsActiveAndEnabled()) {
    Log::Warning(std::string("a routine cannot start on an inactive behaviour of ") +
                 (TypeName() ? TypeName() : "?"));
    return {};
  }
  return Runtime::Get().Routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
  Runtime::Get().Routines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
  Runtime::Get().Routines().StopAll(this);
}

uint64_t Behaviour::CallLater(std::function<void()> fn, float seconds) {
  // The interval of -1 marks a call that does not repeat.
  return Runtime::Get().AddDelayedCall(this, std::move(fn), seconds, -1);
}

uint64_t Behaviour::CallRepeating(std::function<void()> fn, float delay, float interval) {
  return Runtime::Get().AddDelayedCall(this, std::move(fn), delay, interval);
}

void Behaviour::CancelCall(uint64_t id) {
  Runtime::Get().CancelDelayedCall(id);
}

void Behaviour::CancelCalls() {
  Runtime::Get().CancelDelayedCalls(this);
}

void Behaviour::RegisterMessage(const std::string& method,
                                std::function<void(const std::string&)> handler) {
  // Registering the same name again replaces the earlier handler.
  messages_[method] = std::move(handler);
}

void Behaviour::DeliverMessage(const std::string& method, const std::string& text) {
  auto it = messages_.find(method);
  // A message without a handler is ignored silently.
  if (it != messages_.end()) it->second(text);
}

}  // namespace engine
