// The lucky-bag events: a red card with the presentation that pops in and rocks, the tapping
// bar and the big tap button; the rain page lets red bags fall over the card.
#include "content/panels/LuckyBagPanels.h"

#include "content/panels/PanelKit.h"
#include "engine/assets/ResourceStore.h"
#include "rewards/luckybag/FDPanel.h"
#include "rewards/luckybag/FDYPanel.h"
#include "rewards/luckybag/JOperateFunction.h"

namespace panels {

using engine::Color;
using engine::ImageShape;
using engine::UiRect;
using engine::Vec2;
using namespace widgets;

namespace {

// Canvas units, shared by the props and rain dialogs. Measured from its centre the card reaches
// 450 to each side and 600 up and down, and the positions below are chosen against those edges.
constexpr Vec2 CardSize{900, 1200};

// Decoration only: turning the pointer off keeps a shape from taking a press meant for the button
// it is drawn on.
engine::UiImage* Shape(engine::Transform* parent, const char* name, Vec2 at, Vec2 size,
                       Color colour, ImageShape shape = ImageShape::RoundedRectangle) {
  engine::UiImage* image = Image(Rect(parent, name, at, size), colour, shape);
  image->acceptsPointer = false;
  return image;
}

// A presentation: an object whose first child is the picture that pops in and rocks.
engine::GameObject* Presentation(engine::Transform* card, int kind) {
  // The root spans 0 to 400 above the card's centre, which leaves the lower half to the text, bar
  // and button. The shapes go under the inner "Picture", so that child can move while the root
  // keeps its place.
  UiRect* root = Rect(card, "Presentation" + std::to_string(kind), {0, 200}, {400, 400});
  engine::Transform* p =
      &Rect(&root->OwnerTransform(), "Picture", {0, 0}, {400, 400})->OwnerTransform();
  // Kinds 0 to 2 have their own drawing and every other number gets the mystery item, which is how
  // kind 3 is drawn.
  switch (kind) {
    case 0:  // a lucky bag
      // The parts overlap so that no gap shows: the bag ends at 100, the neck runs from 85 to 135
      // and the knot from 120 to 160.
      Shape(p, "Bag", {0, -40}, {300, 280}, Red)->cornerRadius = 120;
      Shape(p, "Neck", {0, 110}, {130, 50}, Color::Hex(0xe03e44));
      Shape(p, "Knot", {0, 140}, {180, 40}, Yellow)->cornerRadius = 20;
      CaptionOnColour(Rect(p, "Luck", {0, -40}, {200, 160}), "福", 120)->color = Yellow;
      break;
    case 1:  // a gift box
      Shape(p, "Box", {0, -50}, {300, 240}, Blue, ImageShape::Rectangle);
      Shape(p, "Lid", {0, 90}, {340, 70}, Color::Hex(0x2a6fd6), ImageShape::Rectangle);
      Shape(p, "Ribbon", {0, -20}, {50, 300}, Yellow, ImageShape::Rectangle);
      break;
    case 2:  // a balloon
      Shape(p, "Balloon", {0, 40}, {260, 300}, Red, ImageShape::Circle);
      Shape(p, "String", {0, -160}, {8, 120}, Slate, ImageShape::Rectangle);
      break;
    default:  // a mystery item
      Shape(p, "Orb", {0, 0}, {300, 300}, Color::Hex(0xa66bff), ImageShape::Circle);
      CaptionOnColour(Rect(p, "Mark", {0, 0}, {200, 200}), "?", 180);
      break;
  }
  return &root->Owner();
}

engine::UiSlider* TapBar(engine::Transform* card, float y) {
  engine::UiSlider* slider = MakeSlider(card, {0, y}, 700);
  // The player cannot drag the bar, so it moves only when code sets its value. The zero below is
  // set without notifying listeners.
  slider->interactable = false;
  slider->SetValueWithoutNotify(0);
  return slider;
}

engine::GameObject* BagButton(engine::Transform* parent) {
  UiRect* root = Rect(parent, "FDBtn", {0, 0}, {150, 170});
  auto* button = root->Owner().AddComponent<engine::UiButton>();
  // A fully transparent image over the whole 150 by 170 root gives the button its press area,
  // since the shapes drawn on it refuse the pointer.
  Image(root, Color(1, 1, 1, 0));
  Shape(&root->OwnerTransform(), "Bag", {0, -15}, {140, 130}, Red)->cornerRadius = 60;
  Shape(&root->OwnerTransform(), "Knot", {0, 60}, {90, 26}, Yellow)->cornerRadius = 13;
  CaptionOnColour(Rect(&root->OwnerTransform(), "Luck", {0, -15}, {100, 100}), "福", 64)->color =
      Yellow;
  (void)button;
  return &root->Owner();
}

template <class Script>
engine::GameObject* Event(engine::Transform* parent, const char* name, const char* tag) {
  engine::GameObject* event = engine::GameObject::Create(name, parent);
  event->SetTag(tag);
  // Switched off before the script is added, so the script does not wake here. The object is
  // returned inactive and whoever creates it has to activate it.
  event->SetActive(false);
  event->AddComponent<Script>();
  return event;
}

}  // namespace

engine::GameObject* BuildFDPanel(engine::Transform* parent) {
  const auto [dialog, panel, c] =
      BeginDialog<FDPanel>(parent, CardSize, Text("幸运福袋", "Lucky bag"), DangerRole());
  // The array index is the kind number. All four are built at the same spot on the card, so they
  // cover one another if shown together.
  for (int kind = 0; kind < 4; ++kind) panel->FdTypeObj[kind] = Presentation(c, kind);
  // Starts empty, with the place reserved between the presentation and the bar.
  panel->fdContext = BodyText(c, {0, -80}, {800, 120}, "");
  panel->fdSlider = TapBar(c, -210);
  const PillButton open = MakePillButton(c, "Open", {0, -380}, {560, 160}, MainRole(), "OPEN");
  panel->openBtn = open.button;
  // The caption is kept apart from the button so the wording can change after "OPEN".
  panel->fdBtnText = open.caption;
  return Finish(dialog, panel, panel->closeBtn);
}

engine::GameObject* BuildQuorbelinFDPanel(engine::Transform* parent) {
  const auto [dialog, panel, c] = BeginDialog<QuorbelinFDPanel>(
      parent, {900, 700}, Text("连续点击", "Tap fast!"), DangerRole());
  panel->fdSlider = TapBar(c, 100);
  // Reuses the same field names as the props panel for its bar and button, but this dialog is
  // finished without a close button.
  panel->openBtn = IconButton(c, "Tap", {0, -120}, {560, 160}, MainRole(), Text("点 击", "TAP"));
  return Finish(dialog, panel);
}

engine::GameObject* BuildFDYPanel(engine::Transform* parent) {
  const auto [dialog, panel, c] =
      BeginDialog<FDYPanel>(parent, CardSize, Text("福袋雨", "Lucky bag rain"), DangerRole());
  // Both pages fill the same card, and only this one is active at first.
  UiRect* opening = Fill(c, "OpenForm");
  engine::Transform* o = &opening->OwnerTransform();
  panel->fdItem = Presentation(o, 0);
  BodyText(o, {0, -90}, {800, 120},
           Text("点击掉落的福袋，赢取体力!", "Tap the falling bags to win energy!"));
  panel->formBtn = panel->fdItem->AddComponent<engine::UiButton>();
  panel->openBtn = IconButton(o, "Open", {0, -330}, {560, 160}, MainRole(), Text("开始", "START"));
  UiRect* rainPage = Fill(c, "FDYForm");
  // The page has its own inactive state, so waking the panel's root in Finish does not start
  // RainAnime. It waits until this page is activated.
  rainPage->Owner().SetActive(false);
  auto* rain = rainPage->Owner().AddComponent<RainAnime>();
  // Six slots for each way of falling. All start at height 650, which is 50 above the card's top
  // edge at 600.
  for (int i = 0; i < 6; ++i) {
    UiRect* spawn = Rect(&rainPage->OwnerTransform(), "Spawn" + std::to_string(i), {0, 0}, {1, 1});
    // The slanted slots are shifted 400 to the right: x runs 100, 300, 500 and so on to 1100, so
    // the later ones lie well beyond the card's right edge at 450.
    spawn->OwnerTransform().SetLocalPosition({-300.f + i * 200.f + 400, 650, 0});
    rain->italicPostions.push_back(&spawn->OwnerTransform());
    UiRect* straight =
        Rect(&rainPage->OwnerTransform(), "Drop" + std::to_string(i), {0, 0}, {1, 1});
    // The straight slots run from -375 to 375 in steps of 150, the width of a bag button, so six
    // bags side by side span the card exactly from -450 to 450.
    straight->OwnerTransform().SetLocalPosition({-375.f + i * 150.f, 650, 0});
    rain->downPostions.push_back(&straight->OwnerTransform());
  }
  rain->timeText =
      Label(Rect(&rainPage->OwnerTransform(), "Time", {0, 520}, {300, 90}), "20", TitleSize, Slate);
  panel->rainAnime = rain;
  panel->OpenForm = &opening->Owner();
  panel->FDYForm = &rainPage->Owner();
  return Finish(dialog, panel, panel->closeBtn);
}

// Has to run before anything asks the store for these paths. The two lambdas exist because the
// store's factories take only a parent, while Event also needs a script type, a name and a tag.
void RegisterLuckyBagPrefabs() {
  engine::ResourceStore& store = engine::ResourceStore::Default();
  store.RegisterPrefab(RainAnime::ButtonPath, BagButton);
  store.RegisterPrefab(JOperateFunction::PropsEventPath, [](engine::Transform* parent) {
    return Event<FDScene>(parent, "RandomProps", FDPanel::Tag);
  });
  store.RegisterPrefab(JOperateFunction::RainEventPath, [](engine::Transform* parent) {
    return Event<FDYScene>(parent, "LuckyBagRain", FDYPanel::Tag);
  });
}

}  // namespace panels
