#pragma once
// A component with per-frame hooks, routines, delayed calls and named message handlers.
// Hooks run in the frame order documented in Runtime.h. OnStart runs once, before the first
// OnFixedStep/OnUpdate, in the frame after the behaviour became active-and-enabled (or in the
// same frame when that happened before the start pass). Hooks may create objects and request
// destruction; structural changes take effect at the safe points of the frame.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Contact.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour : public Component {
 public:
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Calls `fn` after `seconds` of scaled time; repeating calls then come every `interval`.
  // They end with the behaviour. Returns an id for CancelCall.
  uint64_t CallLater(std::function<void()> fn, float seconds);
  uint64_t CallRepeating(std::function<void()> fn, float delay, float interval);
  void CancelCall(uint64_t id);
  void CancelCalls();

  // Handler for messages "method" delivered to this object by name (MessageQueue).
  void RegisterMessage(const std::string& method, std::function<void(const std::string&)> handler);
  bool HandlesMessage(const std::string& method) const { return messages_.count(method) > 0; }
  void DeliverMessage(const std::string& method, const std::string& text);

  bool HasStarted() const { return started_; }
  const char* TypeName() const override { return "Behaviour"; }

 protected:
  virtual void OnStart() {}
  virtual void OnFixedStep() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

 public:
  // Contact notifications from the physics world (both objects of a pair are told).
  virtual void OnContactBegin(const Contact&) {}
  virtual void OnTriggerBegin(const Contact&) {}

  Behaviour();
  // Copies settings only: a copy has not started and registers its own message handlers.
  Behaviour(const Behaviour& other) : Component(other) {}
  ~Behaviour() override;

 private:
  friend class Runtime;
  friend class Component;
  bool started_ = false;
  std::map<std::string, std::function<void(const std::string&)>> messages_;
};

}  // namespace engine
