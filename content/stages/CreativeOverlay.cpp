#include "content/stages/CreativeOverlay.h"

#include "content/widgets/Palette.h"
#include "content/widgets/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::UiImage;
using engine::Vec2;

const Color Skin = Color::Hex(0xffe0c2);
constexpr float Outline = 6;  // canvas units

// A rounded shape at `centre` (canvas units from the parent's pivot), turned by `degrees`,
// filled with `fill` and ringed in slate.
void Part(GameObject* parent, const char* name, Vec2 centre, Vec2 size, Color fill,
          float degrees = 0, engine::ImageShape shape = engine::ImageShape::RoundedRectangle) {
  for (bool ring : {false, true}) {
    engine::UiRect* rect = widgets::Rect(&parent->GetTransform(),
                                         ring ? std::string(name) + "Ring" : name, centre, size);
    rect->OwnerTransform().SetLocalEulerAngles({0, 0, degrees});
    UiImage* image = widgets::Image(rect, ring ? widgets::Slate : fill, shape);
    image->cornerRadius = std::min(size.x, size.y) / 2;
    image->outlineWidth = ring ? Outline : 0;
    image->acceptsPointer = false;
    if (!ring) {
      image->shadowSoftness = 18;
      image->shadowOffset = {6, -10};
    }
  }
}

GameObject* Style(GameObject* point, const char* name) {
  GameObject* style = GameObject::Create(name, &point->GetTransform());
  style->AddComponent<engine::UiRect>()->sizeDelta = {1, 1};
  return style;
}

// A pencil whose tip is at the origin, leaning up to the right.
void Pencil(GameObject* style, Color body) {
  const float lean = -40;            // degrees
  const Vec2 along{0.643f, 0.766f};  // the pencil's axis at that lean
  Part(style, "Body", along * 110.f, {44, 150}, body, lean);
  Part(style, "Band", along * 180.f, {46, 18}, Color::Hex(0xeceff1), lean);
  Part(style, "Wood", along * 26.f, {30, 40}, Color::Hex(0xffe0b2), lean);
  Part(style, "Tip", {0, 0}, {14, 14}, widgets::Slate, 0, engine::ImageShape::Circle);
}

}  // namespace

GameObject* BuildCreativeOverlay(engine::Transform* parent) {
  GameObject* overlay = GameObject::Create("CreativeOverlay", parent);
  overlay->AddComponent<engine::Canvas>()->sortOrder = 1000;  // over every panel
  overlay->AddComponent<engine::CanvasScaler>();
  overlay->AddComponent<engine::UiRect>();

  GameObject* point = GameObject::Create("TouchPoint", &overlay->GetTransform());
  point->AddComponent<engine::UiRect>()->sizeDelta = {220, 220};

  // A pointing hand: the fingertip on the pivot, the palm below and to the right.
  GameObject* hand = Style(point, "Hand");
  Part(hand, "Palm", {34, -150}, {130, 120}, Skin, -12);
  Part(hand, "Thumb", {-34, -140}, {40, 86}, Skin, 40);
  Part(hand, "Finger", {0, -52}, {42, 112}, Skin);
  Part(hand, "Tap", {0, 0}, {26, 26}, widgets::Blue, 0, engine::ImageShape::Circle);
  Pencil(Style(point, "GreenPencil"), widgets::Green);
  Pencil(Style(point, "YellowPencil"), widgets::Yellow);
  point->SetActive(false);
  return overlay;
}
