#pragma once
// The bounce of a shell button: it grows to Rate times its scale while the pointer is over it
// or holds it, and returns when the pointer leaves or lets go (out-bounce, unscaled time).
// Enter and leave come as pointer events; press and release are read from the button on the
// same object, which takes the pointer's presses itself.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandler.h"

class ButtonAnime : public engine::Behaviour, public engine::PointerHandler {
 public:
  float Rate = 1.15f;
  float btnTime = 0.25f;  // seconds
  engine::Vec3 BaseScale{1};

  bool AcceptsPointer(engine::PointerEventKind kind) const override;
  void OnPointer(const engine::PointerEvent& event) override;
  const char* TypeName() const override { return "ButtonAnime"; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Grow();
  void Shrink();
  bool wasPressed_ = false;
};
