/*
 * Assembles the game's controls out of plain rects, images and labels. Rect creates an object with
 * a UiRect, Fill stretches one over its parent, and Image and Label add their component to the
 * object they are given. The larger recipes stack these, later children covering earlier ones, and
 * return pointers to the parts a caller goes on to change. Decorative images laid over a control
 * have acceptsPointer turned off, so a press reaches the image on the control's own object.
 */
#include "content/widgets/Widgets.h"

#include "content/widgets/Icons.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace widgets {

using engine::Color;
using engine::ImageShape;
using engine::UiImage;
using engine::UiLabel;
using engine::UiRect;
using engine::Vec2;

// The roles take their face from the palette but spell out the edge here, so changing a palette
// colour means choosing a matching edge by hand.
Role MainRole() {
  return {Yellow, Color::Hex(0xd39a1a)};
}
Role ConfirmRole() {
  return {Green, Color::Hex(0x22a35a)};
}
Role SecondaryRole() {
  return {Blue, Color::Hex(0x2563c9)};
}
Role DangerRole() {
  return {Red, Color::Hex(0xc93b40)};
}
Role DisabledRole() {
  return {Grey, Color::Hex(0x8a93a1)};
}

UiRect* Rect(engine::Transform* parent, const std::string& name, Vec2 at, Vec2 size) {
  auto* rect = engine::GameObject::Create(name, parent)->AddComponent<UiRect>();
  rect->anchoredPosition = at;
  rect->sizeDelta = size;
  return rect;
}

// Callers inset the result with SetOffsetMin and SetOffsetMax, whose signs differ: a positive
// minimum and a negative maximum both move the edges inward.
UiRect* Fill(engine::Transform* parent, const std::string& name) {
  UiRect* rect = Rect(parent, name, {0, 0}, {0, 0});
  rect->Stretch();
  return rect;
}

UiImage* Image(UiRect* rect, Color color, ImageShape shape) {
  auto* image = rect->Owner().AddComponent<UiImage>();
  image->color = color;
  image->shape = shape;
  return image;
}

UiImage* SkyImage(UiRect* rect, ImageShape shape) {
  UiImage* sky = Image(rect, SkyTop, shape);
  sky->gradient = engine::GradientDirection::Vertical;
  sky->gradientColor = SkyHorizon;
  return sky;
}

UiLabel* Label(UiRect* rect, const std::string& text, float size, Color color,
               engine::TextAlign align) {
  auto* label = rect->Owner().AddComponent<UiLabel>();
  label->SetText(text);
  label->style.fontSize = size;
  label->style.align = align;
  label->style.verticalAlign = engine::TextVerticalAlign::Middle;
  label->color = color;
  return label;
}

UiLabel* CaptionOnColour(UiRect* rect, const std::string& text, float size) {
  UiLabel* label = Label(rect, text, size, Color(1, 1, 1, 1));
  label->style.outline = true;
  label->style.weight = engine::FontWeight::Bold;
  label->style.wrap = false;
  return label;
}

UiRect* Card(engine::Transform* parent, Vec2 at, Vec2 size) {
  UiRect* card = Rect(parent, "Card", at, size);
  UiImage* image = Image(card, Color(1, 1, 1, 1), ImageShape::RoundedRectangle);
  image->cornerRadius = 40;
  image->shadowSoftness = 36;
  image->shadowOffset = {0, -16};
  image->shadowColor = Color(0, 0, 0, 0.3f);
  return card;
}

namespace {

constexpr float RibbonTitleInset = 48;  // canvas units from each end of a ribbon to its title

}  // namespace

UiRect* Ribbon(UiRect* card, const std::string& title, float width) {
  UiRect* ribbon = Rect(&card->OwnerTransform(), "Ribbon", {0, 0}, {width, 132});
  // Anchoring to the middle of the card's top edge keeps the ribbon there whatever the card's
  // height; half of its 132 units, 66, stands above the card.
  ribbon->anchorMin = ribbon->anchorMax = {0.5f, 1};
  UiImage* image = Image(ribbon, SecondaryRole().face, ImageShape::RoundedRectangle);
  image->cornerRadius = 32;
  image->gradient = engine::GradientDirection::Vertical;
  image->gradientColor = SecondaryRole().edge;
  image->shadowSoftness = 16;
  image->shadowOffset = {0, -8};
  image->acceptsPointer = false;
  // The title keeps clear of the ribbon's rounded ends, drawn smaller rather than reach them.
  UiRect* titleRect = Fill(&ribbon->OwnerTransform(), "Title");
  titleRect->SetOffsetMin({RibbonTitleInset, 0});
  titleRect->SetOffsetMax({-RibbonTitleInset, 0});
  // The title may shrink from 72 to 50.4 units; a ribbon 700 wide leaves it 604 between the
  // insets.
  CaptionOnColour(titleRect, title, TitleSize)->minFontSize = TitleSize * 0.7f;
  return ribbon;
}

namespace {

// A raised button: the role's darker edge below, the face lifted 8 units above it, the face
// the button's target graphic.
struct RaisedButton {
  engine::UiButton* button;
  UiRect* faceRect;
  UiImage* face;
};

// The root carries the edge-coloured image and the UiButton, and the face is a child covering all
// but the bottom 8 units: a button 140 high has a face 132 high. The face refuses the pointer so
// that presses land on the root, and as target graphic it takes the tints while the edge keeps its
// colour.
RaisedButton MakeRaisedButton(engine::Transform* parent, const std::string& name, Vec2 at,
                              Vec2 size, Role role) {
  UiRect* root = Rect(parent, name, at, size);
  Image(root, role.edge, ImageShape::Circle);
  auto* button = root->Owner().AddComponent<engine::UiButton>();
  UiRect* faceRect = Fill(&root->OwnerTransform(), "Face");
  faceRect->SetOffsetMin({0, 8});
  UiImage* face = Image(faceRect, role.face, ImageShape::Circle);
  face->acceptsPointer = false;
  button->targetGraphic = face;
  return {button, faceRect, face};
}

}  // namespace

PillButton MakePillButton(engine::Transform* parent, const std::string& name, Vec2 at, Vec2 size,
                          Role role, const std::string& text) {
  const auto [button, faceRect, face] = MakeRaisedButton(parent, name, at, size, role);
  button->look.hovered = Color(0.93f, 0.93f, 0.93f, 1);
  button->look.pressed = Color(0.8f, 0.8f, 0.8f, 1);
  button->look.disabled = Color(1, 1, 1, 1);  // the grey role already reads as disabled
  // The caption keeps a quarter of the pill's height clear of each round end, drawn smaller
  // (down to three quarters of its size) rather than reach them.
  UiRect* captionRect = Fill(&faceRect->OwnerTransform(), "Caption");
  // For a pill of 400 x 140 the inset is 35 at each end, leaving 330 for the text. The font size
  // is min(44, 56) = 44 and may shrink to 33; a pill 80 high starts at 32 and may shrink to 24.
  captionRect->SetOffsetMin({size.y * 0.25f, 0});
  captionRect->SetOffsetMax({-size.y * 0.25f, 0});
  UiLabel* caption = CaptionOnColour(captionRect, text, std::min(BodySize, size.y * 0.4f));
  caption->minFontSize = caption->style.fontSize * 0.75f;
  return {button, face, caption};
}

// Hands back the face's rect instead of its image, because content placed under the face is
// centred on the lifted surface and not on the whole button.
RoundButtonFace MakeRoundButton(engine::Transform* parent, const std::string& name, Vec2 at,
                                float diameter, Role role) {
  const RaisedButton raised = MakeRaisedButton(parent, name, at, {diameter, diameter}, role);
  raised.button->look.pressedScale = {0.92f, 0.92f};
  return {raised.button, raised.faceRect};
}

engine::UiButton* MakeCloseButton(engine::Transform* parent, Vec2 at) {
  const RoundButtonFace round = MakeRoundButton(parent, "Close", at, 112, DangerRole());
  // The cross is a text character under the face, which puts it 4 units above the button's centre,
  // half of the 8-unit lift.
  CaptionOnColour(Fill(&round.face->OwnerTransform(), "Cross"), "×", 72);
  return round.button;
}

CounterPill MakeCounterPill(engine::Transform* parent, const std::string& name, Vec2 at,
                            float width) {
  UiRect* root = Rect(parent, name, at, {width, 84});
  UiImage* pill = Image(root, Color(1, 1, 1, 0.92f), ImageShape::Circle);
  pill->shadowSoftness = 12;
  pill->shadowOffset = {0, -6};
  pill->acceptsPointer = false;
  // Centred on the pill's left end, the icon reaches 48 units inward, so the value's inset of 64
  // leaves a gap of 16. At 96 units it also stands out 6 above and below the 84-unit pill.
  UiRect* icon = Rect(&root->OwnerTransform(), "Icon", {0, 0}, {96, 96});
  icon->anchorMin = icon->anchorMax = {0, 0.5f};
  UiRect* valueRect = Fill(&root->OwnerTransform(), "Value");
  valueRect->SetOffsetMin({64, 0});
  valueRect->SetOffsetMax({-20, 0});
  UiLabel* value = Label(valueRect, "0", BodySize, Slate);
  value->style.weight = engine::FontWeight::Bold;
  value->style.wrap = false;
  return {root, icon, value};
}

// The disc goes on the icon rect itself and follows its size, while the ring is fixed at 62 units
// to suit a 96-unit icon.
void CoinIcon(UiRect* icon) {
  UiImage* disc = Image(icon, Yellow, ImageShape::Circle);
  disc->gradient = engine::GradientDirection::Vertical;
  disc->gradientColor = CoinShade;
  disc->acceptsPointer = false;
  UiRect* ringRect = Rect(&icon->OwnerTransform(), "Ring", {0, 0}, {62, 62});
  UiImage* ring = Image(ringRect, CoinRing, ImageShape::Circle);
  ring->outlineWidth = 7;
  ring->acceptsPointer = false;
}

void EnergyIcon(UiRect* icon) {
  UiImage* disc = Image(icon, Orange, ImageShape::Circle);
  disc->acceptsPointer = false;
  UiRect* boltRect = Rect(&icon->OwnerTransform(), "Bolt", {0, 0}, {76, 76});
  // The glyph sprite is white, so the image colour alone makes the bolt yellow.
  UiImage* bolt = Image(boltRect, BoltYellow);
  bolt->sprite = GlyphSprite(Glyph::Bolt);
  bolt->acceptsPointer = false;
}

// Unlike the coin and energy recipes, this adds nothing to the icon rect itself, only two
// children. The shackle spans -10 to 38 vertically and the body -31 to 11, so the body, created
// later, hides the ring's lower 21 units and leaves an arch.
void LockIcon(UiRect* icon) {
  const Color grey = DisabledRole().edge;
  UiRect* shackle = Rect(&icon->OwnerTransform(), "Shackle", {0, 14}, {40, 48});
  UiImage* ring = Image(shackle, grey, ImageShape::Circle);
  ring->outlineWidth = 8;
  ring->acceptsPointer = false;
  UiRect* body = Rect(&icon->OwnerTransform(), "Body", {0, -10}, {56, 42});
  UiImage* bodyImage = Image(body, grey, ImageShape::RoundedRectangle);
  bodyImage->cornerRadius = 10;
  bodyImage->acceptsPointer = false;
}

engine::UiSlider* MakeSlider(engine::Transform* parent, Vec2 at, float width) {
  UiRect* track = Rect(parent, "Slider", at, {width, 40});
  Image(track, Color::Hex(0xe3e8ef), ImageShape::Circle);
  auto* slider = track->Owner().AddComponent<engine::UiSlider>();
  // Giving these three states the same white keeps the track from changing tint between them.
  slider->look.hovered = slider->look.pressed = slider->look.selected = Color(1, 1, 1, 1);
  UiRect* fill = Fill(&track->OwnerTransform(), "Fill");
  UiImage* fillImage = Image(fill, MainRole().face, ImageShape::Circle);
  fillImage->gradient = engine::GradientDirection::Horizontal;
  fillImage->gradientColor = Orange;
  fillImage->acceptsPointer = false;
  UiRect* handle = Rect(&track->OwnerTransform(), "Handle", {0, 0}, {84, 84});
  // The knob still accepts the pointer: at 84 units it extends 22 beyond the 40-unit track above
  // and below, and a press there would miss the track's image.
  UiImage* knob = Image(handle, Color(1, 1, 1, 1), ImageShape::Circle);
  knob->shadowSoftness = 10;
  knob->shadowOffset = {0, -5};
  UiRect* dot = Rect(&handle->OwnerTransform(), "Dot", {0, 0}, {36, 36});
  Image(dot, Orange, ImageShape::Circle)->acceptsPointer = false;
  // The slider needs both rects to show its value, so the sizes and positions given above are only
  // where they start.
  slider->fillRect = fill;
  slider->handleRect = handle;
  return slider;
}

engine::UiToggle* MakeSwitch(engine::Transform* parent, Vec2 at) {
  UiRect* track = Rect(parent, "Switch", at, {150, 84});
  Image(track, DisabledRole().face, ImageShape::Circle);
  auto* toggle = track->Owner().AddComponent<engine::UiToggle>();
  toggle->look.pressedScale = {0.94f, 0.94f};
  // Both knobs share this recipe. Half the track less half the knob is 75 - 34 = 41, so an x of 33
  // leaves 8 units at the end, equal to the (84 - 68) / 2 above and below.
  auto knob = [](engine::Transform* under, float x) {
    UiRect* k = Rect(under, "Knob", {x, 0}, {68, 68});
    UiImage* image = Image(k, Color(1, 1, 1, 1), ImageShape::Circle);
    image->shadowSoftness = 6;
    image->shadowOffset = {0, -3};
    image->acceptsPointer = false;
  };
  knob(&track->OwnerTransform(), -33);
  // The on state is a complete second picture with its own knob, created after the off knob so
  // that it covers it. Nothing slides: the toggle only has to show or hide this one object, its
  // checkmark.
  UiRect* on = Fill(&track->OwnerTransform(), "On");
  Image(on, ConfirmRole().face, ImageShape::Circle)->acceptsPointer = false;
  knob(&on->OwnerTransform(), 33);
  toggle->checkmark = &on->Owner();
  return toggle;
}

}  // namespace widgets
