#pragma once
// The character on the home screen, in the role skin it wears: the drawn front view of the shops
// standing on a soft shadow, painted again whenever the worn skin changes (so a skin bought or
// worn in a shop over the home screen shows at once).
#include "content/panels/ShopPictures.h"
#include "engine/core/Behaviour.h"

namespace panels {

class HomeFigure : public engine::Behaviour {
 public:
  // The figure under `parent` with its soles at `feet` (canvas units from the parent's centre,
  // or from its anchors), `scale` times the mannequin's 200 x 300.
  static HomeFigure* Build(engine::Transform* parent, engine::Vec2 feet, float scale);
  const char* TypeName() const override { return "HomeFigure"; }

 protected:
  void OnUpdate() override;

 private:
  MannequinPicture figure_{};
  int painted_ = -1;  // the role skin shown; -1: none yet
};

}  // namespace panels
