#pragma once
// What the player bought and wears, put on a character when it starts: the worn role skin
// ("CurrentSkinNum"; no such skin reads as skin 0) colours its body parts, and the worn wear
// ("CurrentWearNum") shows as one of its wear accessories (WearEquip's rule). The stages'
// characters and the shop's figure carry it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

class WornOutfit : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::MeshRenderer>> body, hips, head, feet;
  std::vector<engine::Ref<engine::GameObject>> wears;  // by wear id

  // Puts on what is worn now (again after the shop changed it).
  void Apply();
  // The worn role skin's number (0 when the stored one names no skin).
  static int WornSkin();
  const char* TypeName() const override { return "WornOutfit"; }

 protected:
  void OnStart() override { Apply(); }
};
