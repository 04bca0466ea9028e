#pragma once
// The full privacy-policy text, asked of the host ("YinSiZhengCeVal") when shown. A text of "-1"
// keeps the previous text; in every case the page opens scrolled to the top.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiScrollView.h"

class JPPDetails : public engine::Behaviour {
 public:
  static constexpr const char* KeepText = "-1";
  engine::Ref<engine::UiLabel> contetText;
  engine::Ref<engine::GameObject> View;
  engine::Ref<engine::UiScrollView> scrollView;

  void show();
  void hide();
  const char* TypeName() const override { return "JPPDetails"; }
};
