#include "app/HostOverlay.h"

#include <map>

#include "content/widgets/Widgets.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

using engine::Color;
using engine::UiRect;
using namespace widgets;

namespace {

constexpr int OverlayOrder = 100;  // above the game's panels

}  // namespace

HostOverlay* HostOverlay::Create() {
  engine::GameObject* root = engine::GameObject::Create("HostOverlay");
  root->AddComponent<engine::Canvas>()->sortOrder = OverlayOrder;
  root->AddComponent<engine::CanvasScaler>();
  root->AddComponent<UiRect>();
  auto* group = root->AddComponent<engine::AlphaGroup>();
  group->blocksPointer = false;
  auto* overlay = root->AddComponent<HostOverlay>();
  auto slot = [&](const char* name, engine::Vec2 anchor, engine::Vec2 at, engine::Vec2 size,
                  Color colour, float fontSize, bool rounded) {
    UiRect* rect = Rect(&root->GetTransform(), name, at, size);
    rect->anchorMin = rect->anchorMax = anchor;
    engine::UiImage* face = Image(
        rect, colour, rounded ? engine::ImageShape::RoundedRectangle : engine::ImageShape::Circle);
    face->acceptsPointer = false;
    face->shadowSoftness = 16;
    auto* slotGroup = rect->Owner().AddComponent<engine::AlphaGroup>();
    slotGroup->alpha = 0;
    slotGroup->blocksPointer = false;
    UiRect* text = Fill(&rect->OwnerTransform(), "Text");
    text->SetOffsetMin({30, 0});
    text->SetOffsetMax({-30, 0});
    return Slot{slotGroup, CaptionOnColour(text, "", fontSize), 0};
  };
  overlay->toast_ = slot("Toast", {0.5f, 0}, {0, 420}, {900, 110}, Color(0.15f, 0.2f, 0.22f, 0.9f),
                         SmallSize, false);
  overlay->toast_.label->style.wrap = true;
  overlay->banner_ =
      slot("Banner", {0.5f, 0}, {0, 70}, {1000, 100}, Color::Hex(0x6b7280, 0.85f), SmallSize, true);
  overlay->interstitial_ = slot("Interstitial", {0.5f, 0.5f}, {0, 0}, {760, 420},
                                Slate.WithAlpha(0.88f), BodySize, true);
  engine::SceneManager::KeepAcrossLoads(root);
  return overlay;
}

std::string HostOverlay::PlacementName(const std::string& code) {
  static const std::map<std::string, std::string> names = {
      {"101", "dialog"},        {"102", "loading"}, {"103", "win"},        {"104", "lose"},
      {"105", "level choice"},  {"106", "home"},    {"107", "other"},      {"108", "in game"},
      {"109", "in-game pause"}, {"110", "to game"}, {"144", "loading end"}};
  auto it = names.find(code);
  return it == names.end() ? "" : it->second;
}

void HostOverlay::Show(Slot& slot, const std::string& text, float seconds) {
  if (!slot.group) return;
  slot.label->SetText(text);
  slot.group->alpha = 1;
  slot.hideAt = engine::Time::UnscaledTime() + seconds;
}

void HostOverlay::ShowToast(const std::string& text) {
  Show(toast_, text, ToastSeconds);
}

void HostOverlay::ShowBanner(const std::string&, const std::string& code) {
  const std::string name = PlacementName(code);
  Show(banner_, name.empty() ? "Ad" : "Ad · " + name, BannerSeconds);
}

void HostOverlay::ShowInterstitial(const std::string&) {
  Show(interstitial_, "Ad", InterstitialSeconds);
}

const std::string& HostOverlay::ToastText() const {
  return toast_.label->Text();
}
const std::string& HostOverlay::BannerText() const {
  return banner_.label->Text();
}
bool HostOverlay::ToastShown() const {
  return toast_.group && toast_.group->alpha > 0;
}
bool HostOverlay::BannerShown() const {
  return banner_.group && banner_.group->alpha > 0;
}
bool HostOverlay::InterstitialShown() const {
  return interstitial_.group && interstitial_.group->alpha > 0;
}

void HostOverlay::OnUpdate() {
  // A tap anywhere closes the interstitial, as a real one's close button would.
  if (InterstitialShown() && (engine::Input::GetPointerDown(0) ||
                              (engine::Input::TouchCount() > 0 &&
                               engine::Input::GetTouch(0).phase == engine::TouchPhase::Began)))
    interstitial_.group->alpha = 0;
  const float now = engine::Time::UnscaledTime();
  for (Slot* slot : {&toast_, &banner_, &interstitial_})
    if (slot->group && slot->group->alpha > 0 && now >= slot->hideAt) slot->group->alpha = 0;
}
