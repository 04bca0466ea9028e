/*
 * Builds panels in stages around a root that stays inactive. BeginPanel makes the root and its
 * content box, BeginDialog adds a card and ribbon on top of that, and the recipe then hangs
 * labels, tiles and buttons on the card. Finish comes last, because it fills the shared script
 * fields and activates the root. The smaller helpers each build one widget and return the part a
 * recipe is likely to keep, such as the label or the button.
 */
#include "content/panels/PanelKit.h"

#include "engine/ui/AlphaGroup.h"
#include "foundation/SafeAreaBounds.h"
#include "shell/ads/AdShow.h"

namespace panels {

using engine::Color;
using engine::GameObject;
using engine::UiRect;
using engine::Vec2;
using namespace widgets;

// The language is chosen at the moment of the call and the result is a plain string, so a later
// change of language does not by itself alter text already built.
std::string Text(const char* zh, const char* en) {
  return AdShow::AdFanYi(zh, en);
}

engine::UiLabel* GameTitle(UiRect* rect) {
  engine::UiLabel* label = CaptionOnColour(rect, "Quorbelin", 150);
  label->color = Yellow;
  return label;
}

PanelRoot BeginPanel(engine::Transform* parent, const std::string& name, bool dim) {
  UiRect* root = Fill(parent, name);
  // Deactivated before any child or script is added, so nothing wakes half built.
  root->Owner().SetActive(false);
  // The dimming image sits on the root, not on a child, so the content box remains the first child
  // and the dimming covers the area outside the safe bounds too.
  if (dim) Image(root, Color(0, 0, 0, 0.55f));
  UiRect* content = Fill(&root->OwnerTransform(), "Content");
  auto* safe = content->Owner().AddComponent<SafeAreaBounds>();
  safe->target = content;
  return {&root->Owner(), content};
}

// The fields must be set before SetActive, since activation is what wakes the script and it may
// read them at once.
GameObject* Finish(const PanelRoot& built, BasePanel* panel) {
  panel->rectTransform = built.root->GetComponent<UiRect>();
  panel->formTransForm = built.content;
  panel->IsPortrait = true;
  built.root->SetActive(true);
  return built.root;
}

DialogRoot BeginDialog(engine::Transform* parent, const std::string& name, Vec2 size,
                       const std::string& title, Role ribbon) {
  const PanelRoot built = BeginPanel(parent, name, true);
  UiRect* card = Card(&built.content->OwnerTransform(), {0, -20}, size);
  // The ribbon leaves 60 free at each side of the card but never grows past 720: a card 700 wide
  // gets 580, one 900 wide gets 720 instead of 780.
  UiRect* band = Ribbon(card, title, std::min(size.x - 120, 720.f));
  auto* image = band->Owner().GetComponent<engine::UiImage>();
  image->color = ribbon.face;
  image->gradientColor = ribbon.edge;
  // Relies on Ribbon naming its caption "Title". The result is used straight away, so the two
  // names have to stay in step.
  engine::Transform* caption = band->OwnerTransform().FindChild("Title");
  return {built, &card->OwnerTransform(), caption->Owner().GetComponent<engine::UiLabel>(), size};
}

GameObject* Finish(const DialogRoot& dialog, BasePanel* panel) {
  return Finish(dialog.built, panel);
}

// Call it after all other card content is in place, because children added later would draw over
// the button. `close` is a reference to the panel's own field, filled before the script wakes.
GameObject* Finish(const DialogRoot& dialog, BasePanel* panel,
                   engine::Ref<engine::UiButton>& close) {
  // Measured from the card's centre, 40 in from both edges: (410, 560) on a 900 by 1200 card.
  close = MakeCloseButton(dialog.card, dialog.size / 2.f - Vec2(40));
  return Finish(dialog, panel);
}

engine::UiLabel* BoldLine(engine::Transform* card, float y, float width, float fontSize) {
  engine::UiLabel* label = Label(Rect(card, "Line", {0, y}, {width, 70}), "", fontSize, Slate);
  label->style.weight = engine::FontWeight::Bold;
  return label;
}

engine::UiLabel* CheckRow(engine::Transform* card, float y, float width,
                          const std::string& caption) {
  UiRect* row = Rect(card, "Check", {0, y}, {width, 96});
  Image(row, Color::Hex(0xf2f5f9), engine::ImageShape::RoundedRectangle)->cornerRadius = 30;
  UiRect* text = Fill(&row->OwnerTransform(), "Caption");
  // Only the sides are inset, so the caption can use the full height of the row.
  text->SetOffsetMin({40, 0});
  text->SetOffsetMax({-40, 0});
  return Label(text, caption, BodySize, Slate, engine::TextAlign::Left);
}

// The inset applies on all four sides of the disc's bounding square: a disc of 220 with an inset
// of 40 leaves a glyph of 140.
engine::UiImage* GlyphDisc(engine::Transform* parent, const std::string& name, Vec2 at,
                           float diameter, Color colour, Glyph glyph, float inset) {
  UiRect* disc = Rect(parent, name, at, {diameter, diameter});
  engine::UiImage* image = Image(disc, colour, engine::ImageShape::Circle);
  UiRect* icon = Fill(&disc->OwnerTransform(), "Icon");
  icon->SetOffsetMin({inset, inset});
  icon->SetOffsetMax({-inset, -inset});
  GlyphImage(icon, glyph, Color(1, 1, 1, 1));
  return image;
}

void ClearBadge(engine::Transform* card, float y) {
  GlyphDisc(card, "Badge", {0, y}, 220, ConfirmRole().face, Glyph::Check, 40)->shadowSoftness = 18;
}

engine::UiImage* Picture(engine::Transform* parent, const std::string& name, Vec2 at, float side,
                         std::shared_ptr<const engine::UiSprite> sprite) {
  engine::UiImage* image = Image(Rect(parent, name, at, {side, side}), Color(1, 1, 1, 1));
  image->sprite = std::move(sprite);
  image->preserveAspect = true;
  image->acceptsPointer = false;
  return image;
}

engine::UiLabel* BodyText(engine::Transform* parent, Vec2 at, Vec2 size, const std::string& text,
                          float fontSize) {
  engine::UiLabel* label = Label(Rect(parent, "Body", at, size), text, fontSize, Slate);
  label->style.wrap = true;
  return label;
}

// `glyph` is read only during the call, so a pointer to a local is enough, and null gives a plain
// pill.
engine::UiButton* IconButton(engine::Transform* parent, const std::string& name, Vec2 at, Vec2 size,
                             Role role, const std::string& text, const Glyph* glyph) {
  PillButton pill = MakePillButton(parent, name, at, size, role, text);
  if (glyph) {
    engine::Transform* face = &pill.face->OwnerTransform();
    const float side = size.y * 0.56f;
    // The icon hangs from the face's left end. At a height of 200 its side is 112 and its centre
    // lies at 96, so it covers 40 to 152, and the caption below starts at that same 152.
    UiRect* icon = Rect(face, "Icon", {side * 0.5f + 40, 0}, {side, side});
    icon->anchorMin = icon->anchorMax = {0, 0.5f};
    GlyphImage(icon, *glyph, Color(1, 1, 1, 1));
    UiRect* caption = pill.caption->Owner().GetComponent<UiRect>();
    caption->SetOffsetMin({side + 40, 0});
  }
  return pill.button;
}

engine::UiButton* RoundButton(engine::Transform* parent, const std::string& name, Vec2 at,
                              float diameter, Role role, Glyph glyph) {
  const RoundButtonFace round = MakeRoundButton(parent, name, at, diameter, role);
  UiRect* icon = Fill(&round.face->OwnerTransform(), "Icon");
  // A fifth of the diameter is kept free on each side, so the glyph scales with the button: 22.4
  // for a diameter of 112.
  icon->SetOffsetMin(Vec2(diameter * 0.2f));
  icon->SetOffsetMax(Vec2(-diameter * 0.2f));
  GlyphImage(icon, glyph, Color(1, 1, 1, 1));
  return round.button;
}

UiRect* Tile(engine::Transform* parent, const std::string& name, Vec2 at, Vec2 size) {
  UiRect* tile = Rect(parent, name, at, size);
  engine::UiImage* ground = Image(tile, Color::Hex(0xf2f5f9), engine::ImageShape::RoundedRectangle);
  ground->cornerRadius = 30;
  ground->acceptsPointer = false;
  return tile;
}

engine::UiButton* PlusButton(engine::Transform* parent, const std::string& name, Vec2 at,
                             float diameter) {
  const RoundButtonFace round = MakeRoundButton(parent, name, at, diameter, ConfirmRole());
  CaptionOnColour(Fill(&round.face->OwnerTransform(), "Plus"), "+", TitleSize);
  return round.button;
}

// Call it on a finished button, as it looks up the face and caption by name. Without a "Face"
// child the badge goes on the button itself, and without a "Caption" the text step is skipped.
void EnergyCostBadge(engine::UiButton* button) {
  // Inside the face, at its right end: the selection ring around the button and the buttons
  // beside it never cross the badge, and it squashes with the face.
  constexpr Vec2 size{112, 60};
  constexpr float inset = 14;  // from the face's right end
  engine::Transform* face = button->OwnerTransform().FindChild("Face", false);
  if (!face) face = &button->OwnerTransform();
  UiRect* badge = Rect(face, "Cost", {-size.x * 0.5f - inset, 0}, size);
  badge->anchorMin = badge->anchorMax = {1, 0.5f};
  engine::UiImage* pill = Image(badge, Color(1, 1, 1, 1), engine::ImageShape::Circle);
  pill->shadowSoftness = 6;
  pill->shadowOffset = {0, -3};
  pill->acceptsPointer = false;
  // Within the 112 wide badge the bolt covers 9 to 51 and the text box 50 to 104.
  UiRect* bolt = Rect(&badge->OwnerTransform(), "Bolt", {30, 0}, {42, 42});
  bolt->anchorMin = bolt->anchorMax = {0, 0.5f};
  GlyphImage(bolt, Glyph::Bolt, Orange);
  UiRect* text = Fill(&badge->OwnerTransform(), "Text");
  text->SetOffsetMin({50, 0});
  text->SetOffsetMax({-8, 0});
  engine::UiLabel* label = Label(text, "-1", SmallSize, Slate);
  label->style.weight = engine::FontWeight::Bold;
  // The caption keeps to the face left of the badge and shrinks rather than run under it.
  if (engine::Transform* caption = face->FindChild("Caption", false)) {
    auto* rect = caption->Owner().GetComponent<UiRect>();
    // The badge takes 112 plus its inset of 14, and 6 more is the gap, so the caption ends 132
    // before the right end. Only the right offset changes, which keeps the room IconButton made
    // for an icon on the left.
    rect->SetOffsetMax({-(size.x + inset + 6), rect->OffsetMax().y});
    if (auto* words = caption->Owner().GetComponent<engine::UiLabel>())
      words->minFontSize = SmallSize;
  }
}

}  // namespace panels
