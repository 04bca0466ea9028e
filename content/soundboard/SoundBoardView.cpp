/*
 * Lays out the board's screen once; after that the controller changes the captions. Rect makes a
 * placed object, Shape gives it an image and Label adds a child filled with text; AddButton joins
 * the three with a click listener. The entry's index ties a button to its action and its label, so
 * the entries must keep their order once the view is built.
 */
#include "content/soundboard/SoundBoardView.h"

#include <string>

#include "content/soundboard/SoundBoardController.h"
#include "content/widgets/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::UiImage;
using engine::UiRect;
using engine::Vec2;

// Canvas units at the 1080x1920 reference.
constexpr Vec2 ButtonSize{440, 150};
// Buttons 440 wide centred at -240 and 240 reach to -20 and 20, which leaves a gap of 40 between
// the columns.
constexpr float ColumnX = 240;    // centre of each column from the card's centre
constexpr float FirstRowY = 400;  // centre of the top row from the card's centre
// With buttons 150 high this also leaves 40 between rows. Ten entries take five rows, from 400
// down to -360; a sixth would sit at -550, on top of the hint at -530.
constexpr float RowStep = 190;
constexpr float EdgeDepth = 8;  // the darker bottom edge that makes a button look pressable

const Color SoundColor = widgets::Blue;     // secondary blue: plays a sound
const Color SwitchColor = widgets::Yellow;  // main yellow: switches something on or off

Color Darker(Color c) {
  return {c.r * 0.72f, c.g * 0.72f, c.b * 0.72f, c.a};
}

UiRect* Rect(GameObject* parent, const std::string& name, Vec2 center, Vec2 size) {
  GameObject* o = GameObject::Create(name, &parent->GetTransform());
  auto* r = o->AddComponent<UiRect>();
  r->anchoredPosition = center;
  r->sizeDelta = size;
  return r;
}

UiImage* Shape(UiRect* rect, Color color, engine::ImageShape shape) {
  auto* image = rect->Owner().AddComponent<UiImage>();
  image->color = color;
  image->shape = shape;
  return image;
}

engine::UiLabel* Label(GameObject* parent, const std::string& text, float size, Color color,
                       bool outline) {
  GameObject* o = GameObject::Create("Label", &parent->GetTransform());
  // Stretched over the parent, so the text is centred on the whole shape without a size of its
  // own.
  o->AddComponent<UiRect>()->Stretch();
  auto* label = o->AddComponent<engine::UiLabel>();
  label->SetText(text);
  label->color = color;
  label->style.fontSize = size;
  label->style.weight = engine::FontWeight::Bold;
  label->style.align = engine::TextAlign::Center;
  label->style.verticalAlign = engine::TextVerticalAlign::Middle;
  label->style.outline = outline;
  return label;
}

void AddButton(GameObject* card, SoundBoardController& board, size_t index) {
  const Color color = board.Entries()[index].switches ? SwitchColor : SoundColor;
  // Even indices go left, odd ones right, and the integer division gives the row: index 3 lands in
  // the right column at 400 - 190 * 1 = 210.
  const Vec2 center{index % 2 == 0 ? -ColumnX : ColumnX,
                    FirstRowY - RowStep * static_cast<float>(index / 2)};
  const std::string name = "Key" + board.Entries()[index].key;

  // As large as the face but 8 units lower, so just a thin rim shows below it. It ignores the
  // pointer, leaving clicks to the face.
  auto* edge = Shape(Rect(card, name + "Edge", center - Vec2(0, EdgeDepth), ButtonSize),
                     Darker(color), engine::ImageShape::Circle);
  edge->acceptsPointer = false;
  UiRect* face = Rect(card, name, center, ButtonSize);
  Shape(face, color, engine::ImageShape::Circle);
  auto* button = face->Owner().AddComponent<engine::UiButton>();
  // The board is captured by reference and must outlive the button; the index is copied.
  button->AddClickListener([&board, index] { board.Press(index); });
  // The label starts empty because ShowCaptionOn fills it at once and keeps it for later
  // refreshes.
  board.ShowCaptionOn(index, Label(&face->Owner(), "", 40, Color::Hex(0xffffff), true));
}

}  // namespace

void BuildSoundBoardView(SoundBoardController& board) {
  GameObject* canvas = GameObject::Create("SoundBoardCanvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 0.5f;
  canvas->AddComponent<UiRect>();

  auto* sky = Rect(canvas, "Sky", Vec2(0), Vec2(0));
  sky->Stretch();
  UiImage* skyImage = Shape(sky, widgets::SkyTop, engine::ImageShape::Rectangle);
  skyImage->gradient = engine::GradientDirection::Vertical;
  skyImage->gradientColor = widgets::SkyHorizon;
  skyImage->acceptsPointer = false;

  UiRect* card = Rect(canvas, "Card", Vec2(0, -40), Vec2(984, 1240));
  UiImage* cardImage = Shape(card, Color::Hex(0xffffff), engine::ImageShape::RoundedRectangle);
  cardImage->cornerRadius = 40;
  cardImage->shadowSoftness = 24;
  cardImage->acceptsPointer = false;

  // 620 is half the card's height of 1240, so the ribbon sits astride the card's top edge.
  UiRect* ribbon = Rect(&card->Owner(), "Ribbon", Vec2(0, 620), Vec2(640, 130));
  Shape(ribbon, widgets::Green, engine::ImageShape::RoundedRectangle)->acceptsPointer = false;
  Label(&ribbon->Owner(), "Sound board", 72, Color::Hex(0xffffff), true);

  for (size_t i = 0; i < board.Entries().size(); ++i) AddButton(&card->Owner(), board, i);

  UiRect* hint = Rect(&card->Owner(), "Hint", Vec2(0, -530), Vec2(900, 60));
  // Label makes its text bold, so the weight is set back for this quieter line.
  Label(&hint->Owner(), "Tap a button or press its key", 34, widgets::Slate, false)->style.weight =
      engine::FontWeight::Regular;
}
