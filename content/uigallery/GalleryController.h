#pragma once
// The gallery's script: pops the card and its buttons in, and makes every control do
// something visible (counters that count up, a fading list, a scrolling list, captions that
// follow the slider and the switch, a looping loading bar). It also shows the UI's draw-call
// count of the running frame at the bottom of the screen.
#include <utility>
#include <vector>

#include "content/widgets/Widgets.h"
#include "engine//core/Behaviour.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiToggle.h"

namespace gallery {
using namespace widgets;

// The objects the script works on, made by the scene's builder.
struct GalleryParts {
  engine::UiRect* card = nullptr;
  engine::AlphaGroup* cardGroup = nullptr;
  std::vector<engine::UiButton*> popButtons;  // pop in one after the other
  engine::UiButton* play = nullptr;
  engine::UiButton* claim = nullptr;
  engine::UiButton* pop = nullptr;
  engine::UiButton* close = nullptr;
  engine::UiButton* fade = nullptr;
  engine::UiButton* scroll = nullptr;
  engine::UiLabel* fadeCaption = nullptr;
  engine::UiLabel* coins = nullptr;
  engine::UiLabel* energy = nullptr;
  engine::UiSlider* volume = nullptr;
  engine::UiLabel* volumeValue = nullptr;
  engine::UiToggle* vibration = nullptr;
  engine::UiLabel* vibrationState = nullptr;
  engine::UiScrollView* list = nullptr;
  engine::AlphaGroup* listGroup = nullptr;
  engine::UiRect* loadingFill = nullptr;
  engine::UiLabel* loadingCaption = nullptr;
  engine::UiLabel* drawCalls = nullptr;
};

class GalleryController : public engine::Behaviour {
 public:
  explicit GalleryController(GalleryParts parts) : parts_(std::move(parts)) {}
  const char* TypeName() const override { return "GalleryController"; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  GalleryParts parts_;
  int coins_ = 1250;
  int energy_ = 17;
  bool listFaded_ = false;
  int shownDrawCalls_ = -1;

  void PopIn();
  void CloseAndReturn();
  void CountCoinsTo(int target);
  void ToggleListFade();
  void ScrollList();
  void StartLoadingLoop();
};

}  // namespace gallery
