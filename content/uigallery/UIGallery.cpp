/*
 * Builds a demonstration screen as a tree of objects under one canvas. Build runs the section
 * functions in turn; they place widgets at fixed canvas units and store raw pointers to the ones
 * needed later in a shared GalleryParts. At the end that struct is moved into a GalleryController
 * on a separate object, so a section that fills parts has to run before then. ButtonSection must
 * also come before BottomButtons, because both write popButtons.
 */
#include "content/uigallery/UIGallery.h"

#include <string>

#include "content/uigallery/GalleryController.h"
#include "content/widgets/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiClip.h"
#include "foundation/SafeAreaBounds.h"
#include "foundation/WideScreenResize.h"

namespace gallery {
using namespace widgets;
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAlign;
using engine::Transform;
using engine::UiRect;
using engine::Vec2;

// Leaves 48 units on either side of the 1080 reference width. At a canvas height of 1920 the card
// runs from 690 above the centre to 750 below it, clear of the top bar and the loading bar.
constexpr Vec2 CardSize{984, 1440};
constexpr float CardY = -30;
const Color Muted = Color::Hex(0x78909c);

GameObject* MakeCanvas() {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::CanvasScaler>();  // 1080 x 1920, matching the width
  canvas->AddComponent<UiRect>();
  canvas->AddComponent<WideScreenResize>();
  return canvas;
}

void Backdrop(Transform* canvas) {
  SkyImage(Fill(canvas, "Sky"));
  Image(Fill(canvas, "Dim"), Color(0, 0, 0, 0.55f));
}

// Chinese and English side by side, and a line with rich-text colours.
void TextSection(Transform* card) {
  struct Column {
    float x;
    const char* heading;
    const char* body;
  };
  // Columns 440 wide centred at -228 and 228 span -448 to -8 and 8 to 448, leaving a 16-unit gap
  // for the 4-unit divider.
  for (Column c : {Column{-228, "中文", "你好，朋友！\n一起来跳吧。"},
                   Column{228, "English", "Hello, friend!\nLet's jump!"}}) {
    Label(Rect(card, "Heading", {c.x, 590}, {440, 50}), c.heading, SmallSize, Muted);
    Label(Rect(card, "Body", {c.x, 495}, {440, 130}), c.body, BodySize, Slate);
  }
  UiRect* divider = Rect(card, "Divider", {0, 555}, {4, 170});
  Image(divider, Color::Hex(0xe3e8ef))->acceptsPointer = false;
  // The two tag colours repeat ConfirmRole's edge and Orange as literal text, so a palette change
  // does not reach them.
  Label(Rect(card, "Rich", {0, 390}, {880, 56}),
        "金币 Coins <color=#22a35a>+120</color>   体力 Energy <color=#ff8a3d>17/20</color>",
        SmallSize, Slate);
}

void ButtonSection(Transform* card, GalleryParts& parts) {
  const Vec2 size{420, 130};
  PillButton play = MakePillButton(card, "Play", {-225, 255}, size, MainRole(), "开始 Play");
  PillButton claim = MakePillButton(card, "Claim", {225, 255}, size, ConfirmRole(), "领取 Claim");
  PillButton pop = MakePillButton(card, "Pop", {-225, 105}, size, SecondaryRole(), "弹出 Pop");
  PillButton off =
      MakePillButton(card, "Disabled", {225, 105}, size, DisabledRole(), "禁用 Disabled");
  off.button->interactable = false;
  parts.play = play.button;
  parts.claim = claim.button;
  parts.pop = pop.button;
  // Assigns the whole list, so anything added earlier would be lost; BottomButtons appends to it
  // later. The disabled button is included.
  parts.popButtons = {play.button, claim.button, pop.button, off.button};
}

void SliderAndSwitch(Transform* card, GalleryParts& parts) {
  Label(Rect(card, "VolumeCaption", {-190, -5}, {380, 60}), "音量 Volume", BodySize, Slate,
        TextAlign::Left);
  parts.volumeValue =
      Label(Rect(card, "VolumeValue", {290, -5}, {180, 60}), "", BodySize, Slate, TextAlign::Right);
  parts.volumeValue->style.weight = engine::FontWeight::Bold;
  parts.volume = MakeSlider(card, {0, -80}, 760);
  parts.volume->SetValue(0.6f);

  Label(Rect(card, "VibrationCaption", {-190, -185}, {380, 84}), "震动 Vibration", BodySize, Slate,
        TextAlign::Left);
  parts.vibrationState = Label(Rect(card, "VibrationState", {120, -185}, {200, 84}), "", SmallSize,
                               Muted, TextAlign::Right);
  parts.vibration = MakeSwitch(card, {305, -185});
  parts.vibration->SetOn(true);
}

void StageList(Transform* card, GalleryParts& parts) {
  UiRect* view = Rect(card, "StageList", {0, -410}, {880, 300});
  engine::UiImage* back = Image(view, Color::Hex(0xeef2f7), engine::ImageShape::RoundedRectangle);
  back->cornerRadius = 28;
  view->Owner().AddComponent<engine::UiClip>();
  parts.listGroup = view->Owner().AddComponent<engine::AlphaGroup>();
  parts.list = view->Owner().AddComponent<engine::UiScrollView>();
  constexpr int Rows = 10;
  constexpr float RowStep = 116;  // canvas units from one row to the next
  // Ten rows at a step of 116 plus 14 make 1174. The first row is centred 72 below the top and
  // begins at 22; the last is centred at 1116 and ends at 1166, 8 short of the bottom. With the
  // stretched anchors set next, a width of 0 means as wide as the view.
  UiRect* content = Rect(&view->OwnerTransform(), "Content", {0, 0}, {0, Rows * RowStep + 14});
  content->SetAnchors({0, 1}, {1, 1});
  content->pivot = {0.5f, 1};
  parts.list->content = content;
  for (int i = 0; i < Rows; ++i) {
    const std::string n = std::to_string(i + 1);
    UiRect* row =
        Rect(&content->OwnerTransform(), "Stage " + n, {0, -72.f - i * RowStep}, {840, 100});
    // Measures the row's offset from the content's top centre; with centre anchors the list would
    // start halfway down.
    row->anchorMin = row->anchorMax = {0.5f, 1};
    engine::UiImage* rowImage = Image(row, Color(1, 1, 1, 1), engine::ImageShape::RoundedRectangle);
    rowImage->cornerRadius = 24;
    Transform* r = &row->OwnerTransform();
    UiRect* caption = Fill(r, "Caption");
    caption->SetOffsetMin({36, 0});
    Label(caption, "第 " + n + " 关   Stage " + n, SmallSize, Slate, TextAlign::Left);
    // Rows 1 to 4 show as cleared and 5 to 10 as locked. Both marks are anchored to the row's
    // right edge, so their negative x moves them inwards.
    if (i < 4) {
      UiRect* badge = Rect(r, "Clear", {-110, 0}, {180, 60});
      badge->anchorMin = badge->anchorMax = {1, 0.5f};
      Image(badge, ConfirmRole().face, engine::ImageShape::Circle)->acceptsPointer = false;
      CaptionOnColour(Fill(&badge->OwnerTransform(), "Text"), "通关 Clear", 28);
    } else {
      UiRect* lock = Rect(r, "Lock", {-70, 0}, {80, 80});
      lock->anchorMin = lock->anchorMax = {1, 0.5f};
      LockIcon(lock);
    }
  }
}

void BottomButtons(Transform* card, GalleryParts& parts) {
  const Vec2 size{400, 110};
  PillButton fade = MakePillButton(card, "Fade", {-225, -640}, size, SecondaryRole(), "淡出 Fade");
  PillButton scroll = MakePillButton(card, "Scroll", {225, -640}, size, MainRole(), "滚动 Scroll");
  parts.fade = fade.button;
  parts.fadeCaption = fade.caption;
  parts.scroll = scroll.button;
  parts.popButtons.push_back(fade.button);
  parts.popButtons.push_back(scroll.button);
}

void TopBar(Transform* canvas, GalleryParts& parts) {
  UiRect* bar = Rect(canvas, "TopBar", {0, -28}, {0, 96});
  bar->SetAnchors({0, 1}, {1, 1});
  bar->pivot = {0.5f, 1};
  bar->Owner().AddComponent<SafeAreaBounds>();
  // An icon is centred on its pill's left end and sticks out 48 units. Energy's starts at 80 - 140
  // - 48 = -108, which is 22 units right of the coin pill's end at -130.
  CounterPill coins = MakeCounterPill(&bar->OwnerTransform(), "Coins", {-290, 0}, 320);
  CoinIcon(coins.icon);
  CounterPill energy = MakeCounterPill(&bar->OwnerTransform(), "Energy", {80, 0}, 280);
  EnergyIcon(energy.icon);
  parts.coins = coins.value;
  parts.energy = energy.value;
}

void LoadingBar(Transform* canvas, GalleryParts& parts) {
  // Caption, bar and footer are anchored to the canvas's bottom edge and stack without touching:
  // 143 to 193, 90 to 134 and 24 to 64 units above it.
  UiRect* caption = Rect(canvas, "LoadingCaption", {0, 168}, {900, 50});
  caption->anchorMin = caption->anchorMax = {0.5f, 0};
  parts.loadingCaption = CaptionOnColour(caption, "", SmallSize);
  UiRect* bar = Rect(canvas, "LoadingBar", {0, 112}, {900, 44});
  bar->anchorMin = bar->anchorMax = {0.5f, 0};
  Image(bar, Color(1, 1, 1, 0.25f), engine::ImageShape::Circle)->acceptsPointer = false;
  UiRect* fill = Fill(&bar->OwnerTransform(), "Fill");
  engine::UiImage* fillImage = Image(fill, ConfirmRole().face, engine::ImageShape::Circle);
  fillImage->gradient = engine::GradientDirection::Vertical;
  fillImage->gradientColor = ConfirmRole().edge;
  fillImage->acceptsPointer = false;
  parts.loadingFill = fill;
  UiRect* footer = Rect(canvas, "DrawCalls", {0, 44}, {1000, 40});
  footer->anchorMin = footer->anchorMax = {0.5f, 0};
  parts.drawCalls = Label(footer, "", 28, Color(1, 1, 1, 0.75f));
}

void Build() {
  GameObject* canvas = MakeCanvas();
  Transform* c = &canvas->GetTransform();
  GalleryParts parts;
  Backdrop(c);
  parts.card = Card(c, {0, CardY}, CardSize);
  // Sits on the card, so the top and loading bars, being children of the canvas, stay outside this
  // group; StageList adds another for the list.
  parts.cardGroup = parts.card->Owner().AddComponent<engine::AlphaGroup>();
  Transform* card = &parts.card->OwnerTransform();
  TextSection(card);
  ButtonSection(card, parts);
  SliderAndSwitch(card, parts);
  StageList(card, parts);
  BottomButtons(card, parts);
  Ribbon(parts.card, "界面 UI Gallery", 700);
  // MakeCloseButton positions from its parent's centre, so this empty rectangle moves that centre
  // to the card's top right corner. At 56 units in, a button 112 across ends flush with the card's
  // right edge.
  UiRect* closeAt = Rect(card, "CloseCorner", {-56, -30}, {0, 0});
  closeAt->anchorMin = closeAt->anchorMax = {1, 1};
  parts.close = MakeCloseButton(&closeAt->OwnerTransform(), {0, 0});
  TopBar(c, parts);
  LoadingBar(c, parts);
  // Comes last because parts is moved from here and must already hold its pointers.
  GameObject::Create("Gallery")->AddComponent<GalleryController>(std::move(parts));
}

}  // namespace
}  // namespace gallery

void RegisterUIGallery() {
  engine::SceneManager::Register("UIGallery", -1, gallery::Build);
}
