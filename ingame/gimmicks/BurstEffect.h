#pragma once
// A one-shot burst for a gimmick's effect object: each time the object is switched on, its
// children fly out from its centre along the directions they sit in and shrink away over
// `seconds`. The object itself stays on; a burst that has played leaves nothing to see.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "ingame/gimmicks/GimmickBehaviour.h"

class BurstEffect : public GimmickBehaviour {
 public:
  float seconds = 0.6f;   // s
  float distance = 0.9f;  // m each piece travels

  const char* TypeName() const override { return "BurstEffect"; }

 protected:
  void OnEnable() override;

 private:
  struct Piece {
    engine::Ref<engine::Transform> transform;
    engine::Vec3 position{0}, scale{1};  // as authored, local
  };
  std::vector<Piece> pieces_;  // read at the first burst
};
