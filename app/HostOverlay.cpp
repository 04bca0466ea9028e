/*
 * Shows toasts, banners, interstitials and a rewarded video by switching the alpha of groups on
 * one canvas. Create builds the three caption slots hidden; a request writes the text, raises the
 * alpha and sets a deadline, and OnUpdate lowers the alpha again once that deadline passes. The
 * video screen is built by the first PlayVideo and closes through EndVideo, reached from the skip
 * button or from OnUpdate when the time is up. Alpha is also the state itself: the queries for
 * what is shown read it, so no separate flag has to be kept in step.
 */
#include "app/HostOverlay.h"

#include <cmath>
#include <map>

#include "content/panels/PanelKit.h"
#include "content/widgets/Icons.h"
#include "content/widgets/Widgets.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"

using engine::Color;
using engine::UiRect;
using namespace widgets;

namespace {

constexpr int OverlayOrder = 100;  // above the game's panels

// The banner's centre from its edge, canvas units: at the bottom (where it is made) or at the top
// under the counters along it.
constexpr float BottomBannerInset = 70;
constexpr float TopBannerInset = 210;

}  // namespace

// The new object owns the overlay, so the returned pointer is only borrowed.
HostOverlay* HostOverlay::Create() {
  engine::GameObject* root = engine::GameObject::Create("HostOverlay");
  root->AddComponent<engine::Canvas>()->sortOrder = OverlayOrder;
  root->AddComponent<engine::CanvasScaler>();
  root->AddComponent<UiRect>();
  auto* overlay = root->AddComponent<HostOverlay>();
  // Both anchors are set to one point, so `at` is an offset from that point: {0.5, 0} with {0,
  // 420} puts the toast 420 units above the middle of the bottom edge.
  auto slot = [&](const char* name, engine::Vec2 anchor, engine::Vec2 at, engine::Vec2 size,
                  Color colour, float fontSize, bool rounded) {
    UiRect* rect = Rect(&root->GetTransform(), name, at, size);
    rect->anchorMin = rect->anchorMax = anchor;
    engine::UiImage* face = Image(
        rect, colour, rounded ? engine::ImageShape::RoundedRectangle : engine::ImageShape::Circle);
    // Together with blocksPointer below, this lets a tap on a visible slot reach the game under
    // it.
    face->acceptsPointer = false;
    face->shadowSoftness = 16;
    auto* slotGroup = rect->Owner().AddComponent<engine::AlphaGroup>();
    slotGroup->alpha = 0;
    slotGroup->blocksPointer = false;
    UiRect* text = Fill(&rect->OwnerTransform(), "Text");
    // 30 units come off each side, so the 900 wide toast leaves 840 for its caption.
    text->SetOffsetMin({30, 0});
    text->SetOffsetMax({-30, 0});
    return Slot{slotGroup, CaptionOnColour(text, "", fontSize), 0};
  };
  overlay->toast_ = slot("Toast", {0.5f, 0}, {0, 420}, {900, 110}, Color(0.15f, 0.2f, 0.22f, 0.9f),
                         SmallSize, false);
  // A toast's text comes from the caller at any length; the other two slots hold short captions.
  overlay->toast_.label->style.wrap = true;
  overlay->banner_ = slot("Banner", {0.5f, 0}, {0, BottomBannerInset}, {1000, 100},
                          Color::Hex(0x6b7280, 0.85f), SmallSize, true);
  overlay->interstitial_ = slot("Interstitial", {0.5f, 0.5f}, {0, 0}, {760, 420},
                                Slate.WithAlpha(0.88f), BodySize, true);
  engine::SceneManager::KeepAcrossLoads(root);
  return overlay;
}

// Runs once, while video_.group is still empty, and leaves the screen hidden. PlayVideo then fills
// in the title and switches the group on.
void HostOverlay::BuildVideo(engine::Transform* root) {
  using panels::Text;
  UiRect* screen = Fill(root, "Video");
  // Opaque, as a real video covers the screen; takes the pointer: the game waits below.
  Image(screen, Color(0.03f, 0.04f, 0.07f, 1));
  video_.group = screen->Owner().AddComponent<engine::AlphaGroup>();
  video_.group->alpha = 0;
  // A hidden screen must neither catch the pointer nor offer its skip button, so alpha,
  // blocksPointer and interactable change together here, in PlayVideo and in EndVideo.
  video_.group->blocksPointer = false;
  video_.group->interactable = false;
  engine::Transform* s = &screen->OwnerTransform();
  // One line that shrinks to fit its box rather than wrap or clip.
  video_.title = Label(Rect(s, "Title", {0, 520}, {960, 100}), "", TitleSize, Color(1, 1, 1, 1));
  video_.title->style.weight = engine::FontWeight::Bold;
  video_.title->style.wrap = false;
  video_.title->minFontSize = BodySize;
  // The "picture": a play triangle in a rounded square on a bright band.
  UiRect* film = Rect(s, "Film", {0, 120}, {960, 540});
  Image(film, Color::Hex(0x3d8bfd), engine::ImageShape::RoundedRectangle)->cornerRadius = 40;
  UiRect* icon = Rect(&film->OwnerTransform(), "Icon", {0, 0}, {240, 240});
  Image(icon, Color(1, 1, 1, 0.25f), engine::ImageShape::RoundedRectangle)->cornerRadius = 56;
  UiRect* play = Fill(&icon->OwnerTransform(), "Play");
  play->SetOffsetMin({60, 60});
  play->SetOffsetMax({-60, -60});
  GlyphImage(play, Glyph::Play, Color(1, 1, 1, 1));
  UiRect* track = Rect(s, "Track", {0, -230}, {960, 28});
  Image(track, Color(1, 1, 1, 0.2f), engine::ImageShape::Circle);
  video_.bar = Image(Fill(&track->OwnerTransform(), "Bar"), MainRole().face);
  video_.bar->fillMethod = engine::FillMethod::Horizontal;
  video_.bar->fillAmount = 0;
  video_.countdown =
      Label(Rect(s, "Countdown", {0, -320}, {960, 80}), "", BodySize, Color(1, 1, 1, 1));
  video_.skip = MakePillButton(s, "Skip", {0, -520}, {560, 140}, DangerRole(),
                               Text("跳过（无奖励）", "Skip (no reward)"))
                    .button;
  // The listener holds a Ref and checks it, so a click does nothing once the overlay is gone.
  engine::Ref<HostOverlay> self(this);
  video_.skip->AddClickListener([self] {
    if (self) self->SkipVideo();
  });
}

void HostOverlay::PlayVideo(const std::string&, std::function<void(bool)> answer) {
  // Built on first use: its picture would open the text and picture libraries in every run.
  if (!video_.group) BuildVideo(&OwnerTransform());
  video_.answer = std::move(answer);
  // Unscaled time is needed because the hold below stops game time. A request during a running
  // video sets the deadline anew, to the full five seconds.
  video_.endAt = engine::Time::UnscaledTime() + VideoSeconds;
  // A second request finds the hold already taken and keeps it, so the single Release in EndVideo
  // is enough.
  if (!video_.hold.Held()) video_.hold = GameTimeScale::Stop("RewardedVideo");
  video_.title->SetText(panels::Text("看完视频即可领取奖励", "Watch to the end for your reward"));
  video_.group->alpha = 1;
  video_.group->blocksPointer = true;
  video_.group->interactable = true;
  if (engine::Runtime::Exists())
    if (auto* ui = engine::Runtime::Get().GetSystem<engine::UiSystem>())
      ui->Select(video_.skip.Get());
}

void HostOverlay::SkipVideo() {
  // Without a video on screen a skip does nothing.
  if (VideoShown()) EndVideo(false);
}

// Both endings come through here. The screen is hidden and the game released before the answer is
// called, so the callback finds the video already over.
void HostOverlay::EndVideo(bool watched) {
  if (!video_.group) return;
  video_.group->alpha = 0;
  video_.group->blocksPointer = false;
  video_.group->interactable = false;
  // The selection is cleared only if it is still the skip button; one made elsewhere stays.
  if (engine::Runtime::Exists())
    if (auto* ui = engine::Runtime::Get().GetSystem<engine::UiSystem>();
        ui && ui->Selected() == video_.skip.Get())
      ui->ClearSelection();
  video_.hold.Release();
  // The callback may ask for another video, which stores a new answer in video_. Moving the old
  // one out and emptying the member first keeps that new answer from being wiped.
  auto answer = std::move(video_.answer);
  video_.answer = nullptr;
  if (answer) answer(watched);
}

bool HostOverlay::VideoShown() const {
  return video_.group && video_.group->alpha > 0;
}

std::string HostOverlay::VideoCountdown() const {
  return VideoShown() ? video_.countdown->Text() : std::string();
}

std::string HostOverlay::VideoTitle() const {
  return VideoShown() ? video_.title->Text() : std::string();
}

std::string HostOverlay::PlacementName(const std::string& code) {
  static const std::map<std::string, std::string> names = {
      {"101", "dialog"},        {"102", "loading"}, {"103", "win"},        {"104", "lose"},
      {"105", "level choice"},  {"106", "home"},    {"107", "other"},      {"108", "in game"},
      {"109", "in-game pause"}, {"110", "to game"}, {"144", "loading end"}};
  auto it = names.find(code);
  return it == names.end() ? "" : it->second;
}

// There is no queue: a new text replaces the old one and restarts its time. A toast at 10 s would
// go at 12.5 s; another at 12 s keeps the slot up until 14.5 s.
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
  // Code "106" gives "Ad · home"; an unknown code gives plain "Ad".
  const std::string name = PlacementName(code);
  Show(banner_, name.empty() ? "Ad" : "Ad · " + name, BannerSeconds);
}

void HostOverlay::SetBannerAtTop(bool top) {
  if (!banner_.group) return;
  auto* rect = banner_.group->Owner().GetComponent<UiRect>();
  // Offsets count upwards, so the top inset is negated: the centre lies 210 units below the top
  // edge, or 70 above the bottom one. The place holds until the next call.
  rect->anchorMin = rect->anchorMax = {0.5f, top ? 1.f : 0.f};
  rect->anchoredPosition = {0, top ? -TopBannerInset : BottomBannerInset};
}

void HostOverlay::ShowInterstitial(const std::string&) {
  Show(interstitial_, "Ad", InterstitialSeconds);
}

// The text remains after the toast has faded from view; ToastShown tells whether it is still up.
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
  // Past this point the video's parts are known to exist.
  if (!VideoShown()) return;
  // Checked before the countdown is drawn, so the time left below is above zero and the caption
  // never reads 0. The return matters too, as the answer may have started a new video.
  if (now >= video_.endAt) {
    EndVideo(true);
    return;
  }
  // The screens below keep no selection while the video covers them.
  if (auto* ui = engine::Runtime::Get().GetSystem<engine::UiSystem>();
      ui && ui->Selected() != video_.skip.Get())
    ui->Select(video_.skip.Get());
  // With 2.3 s left of 5 the bar is filled to 0.54, and rounding up makes the caption say 3.
  const float left = video_.endAt - now;
  video_.bar->fillAmount = 1 - left / VideoSeconds;
  const std::string seconds = std::to_string(static_cast<int>(std::ceil(left)));
  video_.countdown->SetText(panels::Text(("还剩 " + seconds + " 秒获得奖励").c_str(),
                                         ("Reward in " + seconds + " s").c_str()));
}
