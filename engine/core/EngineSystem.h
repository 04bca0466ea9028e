#pragma once
// A device or service driven by the main loop (physics, rendering, sound, tweens, input).
// Hooks run in the frame order documented in Runtime.h; each one must return promptly and
// must not destroy or create objects directly other than through the deferred calls.
// A system that is destroyed takes itself out of the running Runtime, so that neither a later
// frame nor a component looking for it (Runtime::GetSystem) reaches it once it is gone.
namespace engine {

class EngineSystem {
 public:
  virtual ~EngineSystem();
  virtual void BeginFrame() {}             // step 1: poll devices into this frame's input
  virtual void FixedStep(float /*dt*/) {}  // step 2: after behaviours' fixed step, once per step
  virtual void AfterUpdate() {}            // step 6: after routines and delayed calls
  virtual void LateUpdate() {}             // step 7: after behaviours' late update
  virtual void Render() {}                 // step 9: draw
  virtual void EndFrame() {}               // after everything, before the next frame
};

}  // namespace engine
