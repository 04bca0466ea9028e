// The start and loading panels: a full-screen background for the host's picture, the game's
// title on the start screen, and a thick rounded loading bar with its caption above it.
#include "content/panels/LoadingScreens.h"

#include "content/panels/PanelKit.h"
#include "engine/ui/UiSlider.h"
#include "shell/panels/LoadPanel.h"
#include "shell/panels/StartPanel.h"

namespace panels {

using engine::Color;
using engine::UiRect;
using engine::Vec2;
using namespace widgets;

namespace {

constexpr Vec2 BarSize{840, 56};
constexpr float BarY = 260;  // from the bottom of the safe area

void BuildBar(UiRect* content, LoadingBar& bar) {
  UiRect* track = Rect(&content->OwnerTransform(), "Bar", {0, BarY}, BarSize);
  track->anchorMin = track->anchorMax = {0.5f, 0};
  engine::UiImage* trackImage = Image(track, Color(0, 0, 0, 0.45f), engine::ImageShape::Circle);
  trackImage->outlineWidth = 0;
  trackImage->acceptsPointer = false;
  auto* slider = track->Owner().AddComponent<engine::UiSlider>();
  // The bar only shows progress; a player cannot drag it.
  slider->interactable = false;
  UiRect* fill = Fill(&track->OwnerTransform(), "Fill");
  // Six units of the track stay visible all round, so a full bar measures 828 x 44.
  fill->SetOffsetMin({6, 6});
  fill->SetOffsetMax({-6, -6});
  engine::UiImage* fillImage = Image(fill, Color(1, 1, 1, 1), engine::ImageShape::Circle);
  fillImage->gradient = engine::GradientDirection::Horizontal;
  fillImage->gradientColor = Color::Hex(0xffe7a3);
  fillImage->acceptsPointer = false;
  slider->fillRect = fill;

  // The caption's centre is 350 above the bottom: its lower edge at 315 clears the bar's upper
  // edge at 288.
  UiRect* captionRect = Rect(&content->OwnerTransform(), "Caption", {0, BarY + 90}, {840, 70});
  captionRect->anchorMin = captionRect->anchorMax = {0.5f, 0};
  engine::UiLabel* caption =
      CaptionOnColour(captionRect, Text("加载中...", "Loading..."), BodySize);

  bar.slider = slider;
  bar.fillImg = fillImage;
  bar.loadText = caption;
}

// Panel has to offer a static PanelName and a `bar` of type LoadingBar, through which the script
// reaches the slider, fill, caption and background.
template <class Panel>
engine::GameObject* BuildLoading(engine::Transform* parent, bool withTitle) {
  PanelRoot built = BeginPanel(parent, Panel::PanelName, false);
  // The background goes on the root, not on `content`, so it covers the whole screen while title
  // and bar stay inside the safe area. It gives up its proportions to fill any screen shape.
  engine::UiImage* background = Image(built.root->GetComponent<UiRect>(), Color(0, 0, 0, 1));
  background->preserveAspect = false;
  if (withTitle) {
    // Pinned to the top edge: the title covers 320 to 520 units below it and the tagline 520 to
    // 600, so moving one means moving the other.
    UiRect* title = Rect(&built.content->OwnerTransform(), "Title", {0, -420}, {960, 200});
    title->anchorMin = title->anchorMax = {0.5f, 1};
    GameTitle(title);
    UiRect* tag = Rect(&built.content->OwnerTransform(), "Tagline", {0, -560}, {960, 80});
    tag->anchorMin = tag->anchorMax = {0.5f, 1};
    CaptionOnColour(tag, Text("按住 · 松开 · 翻转 · 落地", "Hold · release · flip · land"),
                    BodySize);
  }
  auto* panel = built.root->AddComponent<Panel>();
  BuildBar(built.content, panel->bar);
  panel->bar.bgImg = background;
  return Finish(built, panel);
}

}  // namespace

engine::GameObject* BuildStartPanel(engine::Transform* parent) {
  return BuildLoading<StartPanel>(parent, true);
}

engine::GameObject* BuildLoadPanel(engine::Transform* parent) {
  return BuildLoading<LoadPanel>(parent, false);
}

}  // namespace panels
