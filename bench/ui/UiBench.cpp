// UI costs per frame: laying out and batching a canvas of 300 widgets (target: at most
// 0.5 ms together), and the draw calls of a gallery-like screen (target: at most 10).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/GlContext.h"
#include "engine/platform/GlFramebuffer.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiClip.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiToggle.h"

namespace {

using namespace engine;

// Creates a child object with a rectangle and leaves its anchors at their defaults. Callers that
// want it to fill the parent pass a zero size and call Stretch() afterwards.
UiRect* Rect(Transform* parent, const char* name, Vec2 at, Vec2 size) {
  GameObject* o = GameObject::Create(name, parent);
  auto* r = o->AddComponent<UiRect>();
  r->anchoredPosition = at;
  r->sizeDelta = size;
  return r;
}

// The label's rectangle stretches over its parent, so the centred text follows the parent's size.
// The label is returned so that callers can add to its style, such as an outline.
UiLabel* Label(Transform* parent, const std::string& text, float size, Color color) {
  UiRect* r = Rect(parent, "Label", {0, 0}, {0, 0});
  r->Stretch();
  auto* l = r->Owner().AddComponent<UiLabel>();
  l->SetText(text);
  l->style.fontSize = size;
  l->style.align = TextAlign::Center;
  l->style.verticalAlign = TextVerticalAlign::Middle;
  l->color = color;
  return l;
}

// A pill button with its darker bottom edge and an outlined white caption: three graphics and a
// button.
void PillButton(Transform* parent, Vec2 at, Color face, Color edge, const std::string& text) {
  // The edge image and the button share the root object; the face is a child, so it covers the
  // edge, and the caption is a child of the face.
  UiRect* root = Rect(parent, "Button", at, {420, 130});
  auto* edgeImage = root->Owner().AddComponent<UiImage>();
  edgeImage->shape = ImageShape::Circle;
  edgeImage->color = edge;
  root->Owner().AddComponent<UiButton>();
  UiRect* top = Rect(&root->OwnerTransform(), "Face", {0, 4}, {0, 0});
  top->Stretch();
  // Raising only the bottom offset leaves a strip of the edge image showing under the face.
  top->SetOffsetMin({0, 8});
  auto* faceImage = top->Owner().AddComponent<UiImage>();
  faceImage->shape = ImageShape::Circle;
  faceImage->color = face;
  // The face covers most of the button, so it lets the pointer through to the root, where the
  // button component sits.
  faceImage->acceptsPointer = false;
  UiLabel* caption = Label(&top->OwnerTransform(), text, 44, Color(1, 1, 1, 1));
  caption->style.outline = true;
}

// The canvas has to be made while a Runtime is alive; both benchmarks create theirs first.
GameObject* MakeCanvas() {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();
  canvas->AddComponent<UiRect>();
  return canvas;
}

// 300 widgets: 100 pill buttons of three graphics each (edge, face, caption).
void BuildCanvas300(GameObject* canvas) {
  // Three columns at x = -270, 0 and 270, with a new row every 55 units: i = 99 lands in column 0
  // of row 33, at y = 900 - 1815 = -915. Buttons of 420 x 130 overlap at these steps, which is how
  // a hundred of them fit on one screen. The number in the caption makes each text different.
  for (int i = 0; i < 100; ++i)
    PillButton(&canvas->GetTransform(), {-270.f + (i % 3) * 270.f, 900.f - (i / 3) * 55.f},
               Color::Hex(0xffc53d), Color::Hex(0xd69a1c), "Play " + std::to_string(i));
}

// A screen like the gallery: a dimmed background, a card with a title ribbon, texts in two
// languages, buttons of every role, a slider, a toggle and a scroll view of rows.
void BuildGallery(GameObject* canvas) {
  // Siblings are created from back to front: the dimmed background comes before the card, which
  // has to lie on top of it.
  Transform* c = &canvas->GetTransform();
  UiRect* dim = Rect(c, "Dim", {0, 0}, {0, 0});
  dim->Stretch();
  dim->Owner().AddComponent<UiImage>()->color = Color(0, 0, 0, 0.55f);
  UiRect* card = Rect(c, "Card", {0, 0}, {984, 1500});
  auto* cardImage = card->Owner().AddComponent<UiImage>();
  cardImage->shape = ImageShape::RoundedRectangle;
  cardImage->shadowSoftness = 24;
  // Everything from here on hangs from the card, directly or through a child, so the positions
  // below are relative to the card and not to the screen.
  Transform* k = &card->OwnerTransform();
  UiRect* ribbon = Rect(k, "Ribbon", {0, 700}, {700, 140});
  auto* ribbonImage = ribbon->Owner().AddComponent<UiImage>();
  ribbonImage->shape = ImageShape::RoundedRectangle;
  ribbonImage->color = Color::Hex(0x3d8bfd);
  ribbonImage->gradient = GradientDirection::Vertical;
  ribbonImage->gradientColor = Color::Hex(0x2a6fd6);
  Label(&ribbon->OwnerTransform(), "界面 Gallery", 72, Color(1, 1, 1, 1))->style.outline = true;
  UiRect* body = Rect(k, "Body", {0, 480}, {880, 200});
  // The colour tag switches colour inside a single label, so this text exercises markup as well as
  // two scripts.
  Label(&body->OwnerTransform(), "金币 <color=#37d67a>+120</color> Coins, 体力 Energy 17/20", 44,
        Color::Hex(0x263238));
  PillButton(k, {-220, 250}, Color::Hex(0xffc53d), Color::Hex(0xd69a1c), "开始 Play");
  PillButton(k, {220, 250}, Color::Hex(0x37d67a), Color::Hex(0x22a85a), "领取 Claim");
  PillButton(k, {-220, 80}, Color::Hex(0x3d8bfd), Color::Hex(0x2a6fd6), "商店 Shop");
  PillButton(k, {220, 80}, Color::Hex(0xff5a5f), Color::Hex(0xd13e43), "关闭 Close");
  UiRect* track = Rect(k, "Slider", {0, -80}, {700, 36});
  auto* trackImage = track->Owner().AddComponent<UiImage>();
  trackImage->shape = ImageShape::Circle;
  trackImage->color = Color::Hex(0xb0b7c3);
  auto* slider = track->Owner().AddComponent<UiSlider>();
  UiRect* fill = Rect(&track->OwnerTransform(), "Fill", {0, 0}, {0, 0});
  fill->Stretch();
  auto* fillImage = fill->Owner().AddComponent<UiImage>();
  fillImage->shape = ImageShape::Circle;
  fillImage->color = Color::Hex(0xffc53d);
  // The slider gets its fill rectangle before its value, so the fill is already there when 0.6 is
  // set.
  slider->fillRect = fill;
  slider->SetValue(0.6f);
  UiRect* toggleBox = Rect(k, "Toggle", {-300, -200}, {90, 90});
  auto* toggleImage = toggleBox->Owner().AddComponent<UiImage>();
  toggleImage->shape = ImageShape::RoundedRectangle;
  toggleImage->cornerRadius = 20;
  toggleImage->outlineWidth = 8;
  toggleImage->color = Color::Hex(0x3d8bfd);
  toggleBox->Owner().AddComponent<UiToggle>()->SetOn(true);
  UiRect* view = Rect(k, "Scroll", {0, -500}, {880, 400});
  view->Owner().AddComponent<UiImage>()->color = Color::Hex(0xeef2f7);
  // The content is 1200 units high and the view only 400, so about two thirds of the rows lie
  // outside and must be clipped.
  view->Owner().AddComponent<UiClip>();
  auto* scroll = view->Owner().AddComponent<UiScrollView>();
  UiRect* content = Rect(&view->OwnerTransform(), "Content", {0, 0}, {0, 1200});
  // The content hangs from the view's top edge: both anchors and the pivot are at y = 1. Its width
  // follows the view, since the anchors span it and the size adds 0, while the height stays 1200.
  content->anchorMin = {0, 1};
  content->anchorMax = {1, 1};
  content->pivot = {0.5f, 1};
  scroll->content = content;
  for (int i = 0; i < 10; ++i) {
    // Rows are placed 120 units apart, downward from the content's top: the first at -60, the last
    // at -60 - 9 * 120 = -1140. Ten steps fill the content's 1200 exactly, so a change in the
    // number of rows needs a new content height too. With rows 100 high, 20 units stay free
    // between neighbours.
    UiRect* row = Rect(&content->OwnerTransform(), "Row", {0, -60.f - i * 120.f}, {820, 100});
    row->anchorMin = row->anchorMax = {0.5f, 1};
    auto* rowImage = row->Owner().AddComponent<UiImage>();
    rowImage->shape = ImageShape::RoundedRectangle;
    rowImage->cornerRadius = 24;
    Label(&row->OwnerTransform(),
          "第 " + std::to_string(i + 1) + " 关 Stage " + std::to_string(i + 1), 34,
          Color::Hex(0x263238));
  }
}

// Measures the processor's share only: there is no GL context, and the UI system is called
// directly instead of being added to the runtime.
void BM_Layout300Widgets(benchmark::State& state) {
  Runtime runtime;
  UiSystem ui;
  ui.SetReadsInput(false);
  BuildCanvas300(MakeCanvas());
  ui.Layout();
  ui.BuildBatch();  // glyphs rasterised once, as in a running game
  for (auto _ : state) {
    // Layout comes first because the batch is built from its result. Both run in full on each
    // pass, and reading the vertices keeps the work from being optimised away.
    ui.Layout();
    benchmark::DoNotOptimize(ui.BuildBatch().Vertices().data());
  }
  state.counters["nodes"] = static_cast<double>(ui.LastLayout().Nodes().size());
  state.counters["quads"] = static_cast<double>(ui.Batch().QuadCount());
}
BENCHMARK(BM_Layout300Widgets)->Unit(benchmark::kMicrosecond);

// The context is declared first and so destroyed last, after the UI system, the runtime and the
// framebuffer that depend on it. Without a context or a drawing setup the benchmark is reported as
// skipped, with the error text.
void BM_GalleryDraw(benchmark::State& state) {
  std::string error;
  auto context = GlContext::Create(error);
  if (!context) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto target = GlFramebuffer::Create({1080, 1920});
  Runtime runtime;
  UiSystem ui;
  ui.SetReadsInput(false);
  if (!ui.EnableDrawing(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  BuildGallery(MakeCanvas());
  target->Bind();
  for (auto _ : state) {
    ui.Render();
    target->ReadPixels();  // waits for the GPU, so the time includes the drawing
  }
  // These describe the last frame drawn, not a sum over the iterations, so they can be compared
  // with the target directly.
  state.counters["draw_calls"] = ui.LastDrawCalls();
  state.counters["quads"] = static_cast<double>(ui.Batch().QuadCount());
  // Drawing is shut down here, while the GL context still exists.
  ui.DisableDrawing();
}
BENCHMARK(BM_GalleryDraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
