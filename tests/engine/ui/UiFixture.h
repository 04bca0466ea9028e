#pragma once
// The UI suites' fixture: a runtime, a UI system on a 1080x1920 portrait screen that does
// not read the input snapshot (tests feed pointers), a root canvas scaled from 1080x1920, and
// helpers to build objects and to press and release pointers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace engine::test {

class UiFixture : public ::testing::Test {
 protected:
  Runtime runtime;
  UiSystem ui;
  GameObject* canvas = nullptr;

  void SetUp() override {
    ui.SetReadsInput(false);
    ui.SetScreenSize({1080, 1920});
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<UiRect>();
  }

  // Builders, also for helpers outside the fixture.
 public:
  // A child rectangle at `center` (canvas units from the parent's centre) of `size`.
  static UiRect* Box(GameObject* parent, const std::string& name, Vec2 center, Vec2 size) {
    GameObject* o = GameObject::Create(name, &parent->GetTransform());
    auto* r = o->AddComponent<UiRect>();
    r->anchoredPosition = center;
    r->sizeDelta = size;
    return r;
  }
  // The same with an image that takes the pointer.
  static UiImage* Panel(GameObject* parent, const std::string& name, Vec2 center, Vec2 size) {
    return Box(parent, name, center, size)->Owner().AddComponent<UiImage>();
  }
  // The screen pixel of a canvas point given from the canvas centre (scale factor 1 here).
  static Vec2 Screen(Vec2 fromCenter) { return Vec2(540, 960) + fromCenter; }

 protected:
  void Pointers(const std::vector<PointerSample>& samples) {
    ui.Layout();
    ui.ProcessPointers(samples);
  }
  void Press(Vec2 at, int id = 0) { Pointers({{id, Screen(at), true, false}}); }
  void Release(Vec2 at, int id = 0) { Pointers({{id, Screen(at), false, false}}); }
  void Tap(Vec2 at) {
    Press(at);
    Release(at);
  }
};

}  // namespace engine::test
