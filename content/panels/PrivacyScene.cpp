/*
 * Builds the privacy scene's canvas and wires its three pages to two controllers, JPP and
 * JPPDetails. The controllers are created first, because the page builders capture them in button
 * handlers and fill in their fields. Each page is left inactive. Last, the policy page and the
 * full-text page are entered in each other's focus exclusions, which needs both to exist.
 */
#include "content/panels/PrivacyScene.h"

#include "content/panels/PanelKit.h"
#include "content/panels/PanelSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiClip.h"
#include "engine/ui/UiScrollView.h"
#include "foundation/FocusRequired.h"
#include "foundation/SafeAreaBounds.h"
#include "foundation/WideScreenResize.h"
#include "shell/dialogs/JPP.h"
#include "shell/dialogs/JPPDetails.h"

namespace panels {

using engine::Color;
using engine::GameObject;
using engine::UiRect;
using engine::Vec2;
using namespace widgets;

namespace {

constexpr const char* HealthAdviceZh =
    "抵制不良游戏，拒绝盗版游戏。\n注意自我保护，谨防受骗上当。\n适度游戏益脑，沉迷游戏伤身。\n"
    "合理安排时间，享受健康生活。";
constexpr const char* HealthAdviceEn =
    "Say no to harmful and pirated games.\n\nProtect yourself and beware of scams.\n\n"
    "Play in moderation: too much play harms your health.\n\n"
    "Plan your time and enjoy a healthy life.";

// Makes a full-size box that is also the target of its own SafeAreaBounds, so whatever a page
// places under it follows the safe area.
UiRect* SafeBox(engine::Transform* canvas, const char* name) {
  UiRect* box = Fill(canvas, name);
  auto* safe = box->Owner().AddComponent<SafeAreaBounds>();
  safe->target = box;
  return box;
}

// A text button that reads as a link.
engine::UiButton* LinkButton(engine::Transform* parent, const char* name, Vec2 at,
                             const std::string& text) {
  UiRect* rect = Rect(parent, name, at, {380, 80});
  // Fully transparent: it draws nothing but gives the button a 380 x 80 surface to press.
  Image(rect, Color(1, 1, 1, 0));
  auto* button = rect->Owner().AddComponent<engine::UiButton>();
  Label(Fill(&rect->OwnerTransform(), "Text"), text, BodySize, SecondaryRole().face)->style.weight =
      engine::FontWeight::Bold;
  return button;
}

// Returns the page for the caller to store in the gate. The handlers hold `gate` and `details` as
// plain pointers, so both must live as long as these buttons.
GameObject* PolicyPage(engine::Transform* canvas, JPP* gate, JPPDetails* details) {
  UiRect* page = SafeBox(canvas, "PolicyPage");
  UiRect* card = Card(&page->OwnerTransform(), {0, -110}, {920, 1240});
  UiRect* ribbon = Ribbon(card, Text("用户协议与隐私政策", "Terms and privacy"), 760);
  // Replaces the colour the ribbon was built with; this relies on Ribbon putting a UiImage on the
  // rect it returns.
  ribbon->Owner().GetComponent<engine::UiImage>()->color = SecondaryRole().face;
  engine::Transform* c = &card->OwnerTransform();
  BodyText(
      c, {0, 210}, {800, 560},
      Text("欢迎来到 "
           "Quorbelin！\n\n我们只在您的设备上保存游戏进度与设置，不收集您的姓名、电话等个人信息。"
           "广告与奖励视频由应用平台提供。\n\n请阅读《用户协议》与《隐私政策》，同意后即可开始游戏"
           "。",
           "Welcome to Quorbelin!\n\nYour progress and settings stay on this device; we do not "
           "collect your name, phone number or other personal data. Ads and reward videos come "
           "from the app platform.\n\nPlease read the terms and the privacy policy; agree to "
           "start playing."),
      40);
  // The two links go to different controllers: this one calls the gate, the next one calls
  // `details`. At x = -200 and 200 with a width of 380 they leave 20 units between them.
  BasePanel::OnClick(LinkButton(c, "Terms", {-200, -140}, Text("《用户协议》", "Terms")),
                     [gate] { gate->showPP(); });
  BasePanel::OnClick(LinkButton(c, "Policy", {200, -140}, Text("《隐私政策》", "Privacy policy")),
                     [details] { details->show(); });
  BasePanel::OnClick(IconButton(c, "Disagree", {-200, -430}, {340, 140}, DisabledRole(),
                                Text("不同意", "Disagree")),
                     [gate] { gate->onExit(); });
  engine::UiButton* agree =
      IconButton(c, "Agree", {200, -430}, {340, 140}, ConfirmRole(), Text("同意", "Agree"));
  BasePanel::OnClick(agree, [gate] { gate->onEnter(); });
  // Keyboard and game-pad focus starts on Agree.
  page->Owner().AddComponent<FocusRequired>()->InitialSelection = &agree->Owner();
  return &page->Owner();
}

// Unlike the other page builders it returns nothing: the page, its label and its scroll view are
// stored in `details`, and BuildPrivacyScene reads details->View afterwards.
void DetailsPage(engine::Transform* canvas, JPPDetails* details) {
  UiRect* page = SafeBox(canvas, "PolicyText");
  // A half-dark sheet over the page's whole box, which sets the card off from what lies behind it.
  Image(page, Color(0, 0, 0, 0.55f));
  UiRect* card = Card(&page->OwnerTransform(), {0, -20}, {960, 1560});
  Ribbon(card, Text("隐私政策", "Privacy policy"), 600);
  engine::Transform* c = &card->OwnerTransform();
  UiRect* viewport = Rect(c, "Viewport", {0, 20}, {860, 1220});
  // The clip hides whatever part of the content lies outside the viewport. The content is 4000
  // high against 1220, so 2780 units are out of sight at a time.
  viewport->Owner().AddComponent<engine::UiClip>();
  Image(viewport, Color::Hex(0xf6f8fb), engine::ImageShape::RoundedRectangle)->cornerRadius = 24;
  auto* scroll = viewport->Owner().AddComponent<engine::UiScrollView>();
  UiRect* text = Rect(&viewport->OwnerTransform(), "Content", {0, 0}, {800, 4000});
  // Anchor and pivot both sit at the top centre, so position 0 puts the content's top edge on the
  // viewport's and the text runs down from there.
  text->anchorMin = text->anchorMax = {0.5f, 1};
  text->pivot = {0.5f, 1};
  engine::UiLabel* label = Label(text, "", SmallSize, Slate, engine::TextAlign::Left);
  // The label fills a very tall rect, so without top alignment a short text could land far below
  // the visible part.
  label->style.verticalAlign = engine::TextVerticalAlign::Top;
  scroll->content = text;
  engine::UiButton* close =
      IconButton(c, "Close", {0, -680}, {440, 130}, SecondaryRole(), Text("关闭", "Close"));
  BasePanel::OnClick(close, [details] { details->hide(); });
  page->Owner().AddComponent<FocusRequired>()->InitialSelection = &close->Owner();
  details->View = &page->Owner();
  details->contetText = label;
  details->scrollView = scroll;
  page->Owner().SetActive(false);
}

// Besides building the page, this hands the gate the image, the two empty labels and the age marks
// it needs to fill the page in.
GameObject* HealthPage(engine::Transform* canvas, JPP* gate) {
  UiRect* page = SafeBox(canvas, "HealthAdvice");
  SkyImage(page);
  engine::Transform* p = &page->OwnerTransform();
  UiRect* card = Card(p, {0, 140}, {920, 720});
  Ribbon(card, Text("健康游戏忠告", "Healthy gaming"), 720);
  BodyText(&card->OwnerTransform(), {0, -20}, {820, 520}, Text(HealthAdviceZh, HealthAdviceEn), 40)
      ->style.lineSpacing = 1.3f;
  // The same 128 x 160 as the sprites AgeMark draws, so they show without stretching.
  UiRect* age = Rect(p, "AgeMark", {-360, -400}, {128, 160});
  gate->AGE = Image(age, Color(1, 1, 1, 1));
  gate->AGE->acceptsPointer = false;
  UiRect* author = Rect(p, "Publisher", {80, -370}, {700, 60});
  gate->SCI_author = Label(author, "", SmallSize, Slate, engine::TextAlign::Left);
  UiRect* number = Rect(p, "PublicationNumber", {80, -440}, {700, 60});
  gate->SCI_number = Label(number, "", SmallSize, Slate, engine::TextAlign::Left);
  // Pushed in rating order, so rating r is at index r - 1: 12+ is rating 2 and sits at index 1.
  for (int rating = 1; rating <= 4; ++rating) gate->AGEImgArr.push_back(AgeMark(rating));
  page->Owner().SetActive(false);
  return &page->Owner();
}

}  // namespace

void BuildPrivacyScene() {
  GameObject* canvas = GameObject::Create("PrivacyCanvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::CanvasScaler>();
  canvas->AddComponent<UiRect>();
  canvas->AddComponent<WideScreenResize>();
  SkyImage(Fill(&canvas->GetTransform(), "Sky"));
  UiRect* title = Rect(&canvas->GetTransform(), "Title", {0, -170}, {960, 200});
  // Anchored to the top centre: a centre 170 down and a height of 200 put the title from 70 to 270
  // below the upper edge.
  title->anchorMin = title->anchorMax = {0.5f, 1};
  GameTitle(title);

  GameObject* scripts = GameObject::Create("Privacy");
  auto* gate = scripts->AddComponent<JPP>();
  auto* details = scripts->AddComponent<JPPDetails>();
  // The page can be built only now, since its handlers copy both pointers as they stand.
  gate->ppView = PolicyPage(&canvas->GetTransform(), gate, details);
  gate->ppView->SetActive(false);
  gate->hdView = HealthPage(&canvas->GetTransform(), gate);
  DetailsPage(&canvas->GetTransform(), details);
  // The keyboard and game pad stay on the page in front.
  gate->ppView->GetComponent<FocusRequired>()->NotSelectables.emplace_back(details->View.Get());
  // The same exclusion the other way round. It reads details->View, so it must come after
  // DetailsPage.
  details->View->GetComponent<FocusRequired>()->NotSelectables.emplace_back(gate->ppView.Get());
}

}  // namespace panels
