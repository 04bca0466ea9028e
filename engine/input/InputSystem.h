#pragma once
// Builds the frame's input snapshot in BeginFrame, after the platform has pumped its events,
// feeding first the scripted events that are due.
#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/input/ScriptedInput.h"

namespace engine {

class InputSystem : public EngineSystem {
 public:
  void SetScript(std::unique_ptr<ScriptedInput> script) { script_ = std::move(script); }
  ScriptedInput* Script() const { return script_.get(); }
  void BeginFrame() override;

 private:
  std::unique_ptr<ScriptedInput> script_;
};

}  // namespace engine
