#pragma once
// The hidden behaviour behind Streams::EveryUpdate: emits once per frame from its OnUpdate,
// so an object's tick runs in the update pass, only while the object is active, and ends with
// the object. Added to an object on its first EveryUpdate subscription.
#include "engine/core/Behaviour.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"

namespace engine {

class UpdateTicker : public Behaviour {
 public:
  Subject<Unit>& Ticks() { return ticks_; }
  // A copied object gets a ticker of its own, without the original's subscribers.
  std::unique_ptr<Component> Clone() const override { return std::make_unique<UpdateTicker>(); }
  const char* TypeName() const override { return "UpdateTicker"; }

 protected:
  void OnUpdate() override { ticks_.OnNext(); }

 private:
  Subject<Unit> ticks_;
};

}  // namespace engine
