#pragma once
// Shows the worn wear ("CurrentWearNum", absent −1) on a model: every object of `wears` hidden,
// then wear n shown when n is 0..3 and `wears` has an entry n.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class WearEquip : public engine::Behaviour {
 public:
  static inline const std::string CurrentWearNum = "CurrentWearNum";
  static constexpr int WearSlots = 4;
  std::vector<engine::Ref<engine::GameObject>> wears;

  void Init();
  // The rule above for any list of wear objects.
  static void ShowWorn(const std::vector<engine::Ref<engine::GameObject>>& wears);
  // The stored worn wear, −1 when none (or one with no such wear, logged once).
  static int Worn();
  const char* TypeName() const override { return "WearEquip"; }

 protected:
  void OnStart() override { Init(); }
};
