#pragma once
// The ring that shows which control holds the keyboard and game-pad selection: an orange
// capsule outline around the selected control's on-screen box, on a canvas of its own above
// every screen and the desktop host's views. Hidden while nothing usable is selected or the
// selected control was not laid out this frame. One per run, kept across scene loads.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

namespace widgets {

class SelectionRing : public engine::Behaviour {
 public:
  static constexpr int CanvasOrder = 500;  // above the panels (10) and the host's views (100)
  static constexpr float Margin = 14;      // canvas units of a 1920-unit-high screen
  static constexpr float Thickness = 10;

  // The ring of this run: the existing one, or a new persistent one.
  static SelectionRing* Ensure();
  bool Shown() const;
  const char* TypeName() const override { return "SelectionRing"; }

 protected:
  void OnLateUpdate() override;

 private:
  engine::Ref<engine::UiRect> ring_;
  engine::Ref<engine::UiImage> image_;
  static inline engine::Ref<SelectionRing> instance_;
};

}  // namespace widgets
