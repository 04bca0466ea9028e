#pragma once
// A killer prop's show: the first time anything touches it, its effect object is switched on
// and stays on (so the effect plays once). What the touch means for the run is the
// character's own contact rule (the prop carries the "Killer" tag).
#include "engine/core/Object.h"
#include "ingame/gimmicks/GimmickBehaviour.h"

class KillerGimmick : public GimmickBehaviour {
 public:
  engine::Ref<engine::GameObject> _effect;  // inactive until a touch, set in the scene

  const char* TypeName() const override { return "KillerGimmick"; }
  void OnContactBegin(const engine::Contact&) override { Touched(); }
  void OnTriggerBegin(const engine::Contact&) override { Touched(); }

 protected:
  void OnStart() override;

 private:
  void Touched();
};
