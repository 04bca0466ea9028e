/*
 * Builds two native ad views in code: a card strip at the bottom of the screen, and an icon view
 * holding a small picture and a compact card. Each view gets its own canvas root that is kept
 * across scene loads. Both cards come from one shared builder, driven by a table of positions, and
 * the pieces it returns are then copied into the view component's differently named fields. Taps
 * run back through a checked reference to the view's handlers. The cards, the mini icon and the
 * media groups are built inactive and without ad content, so other code has to fill and show them.
 */
#include "content/ads/NativeAdViews.h"

#include <functional>
#include <string>

#include "content/widgets/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "shell/ads/ADCanvasIconInfo.h"
#include "shell/ads/ADCanvasInfo.h"
#include "shell/ads/JADMask.h"

using engine::Color;
using engine::ImageShape;
using engine::UiImage;
using engine::UiLabel;
using engine::UiRect;
using engine::Vec2;
using namespace widgets;

namespace {

constexpr Color Ink = Slate;
constexpr Color Muted = Color::Hex(0x78838f);
constexpr Color MediaGround = Color::Hex(0xe3e8ee);

// Bridges the two handles used here: rects are what gets configured, while the widget builders
// take a Transform as parent.
engine::Transform* Under(UiRect* rect) {
  return &rect->OwnerTransform();
}

// An image that calls `action` when tapped.
UiImage* Tap(UiRect* rect, Color colour, ImageShape shape, std::function<void()> action) {
  UiImage* image = Image(rect, colour, shape);
  rect->Owner().AddComponent<engine::UiButton>()->AddClickListener(std::move(action));
  return image;
}

// The text starts empty and stays on one line unless the caller turns wrapping back on. It ignores
// the pointer so that a tap on the words reaches the tappable area behind them.
UiLabel* Text(UiRect* rect, float size, Color colour, engine::TextAlign align) {
  UiLabel* label = Label(rect, "", size, colour, align);
  label->style.wrap = false;
  label->acceptsPointer = false;
  return label;
}

// A picture slot: a rounded grey ground the downloaded picture covers, fitted inside.
UiImage* Picture(UiRect* rect) {
  // The slot ignores the pointer, so taps go to the group around it. A caller that wants the slot
  // itself tappable must switch that back on, as Media does for the three-picture group.
  UiImage* image = Image(rect, MediaGround, ImageShape::RoundedRectangle);
  image->cornerRadius = 12;
  image->preserveAspect = true;
  image->acceptsPointer = false;
  return image;
}

// The "AD" tag every ad carries.
void AdTag(engine::Transform* parent, Vec2 at, Vec2 anchor, float scale) {
  // Both anchors sit on one point, so `at` runs from that corner to the tag's centre. On the
  // strip, {44, -28} at scale 1 puts the 48 by 26 tag 20 units from the left edge and 15 below the
  // top.
  UiRect* tag = Rect(parent, "AdTag", at, Vec2(48, 26) * scale);
  tag->anchorMin = tag->anchorMax = anchor;
  UiImage* ground = Image(tag, Color(0, 0, 0, 0.45f), ImageShape::RoundedRectangle);
  ground->cornerRadius = 6 * scale;
  ground->acceptsPointer = false;
  CaptionOnColour(Fill(Under(tag), "Text"), "AD", 18 * scale)->acceptsPointer = false;
}

// Pointers into one built set of media groups. The three-picture group is held as its image, not
// its object, because its ground is itself a picture slot.
struct MediaRefs {
  engine::GameObject *imageGroup, *smallGroup, *videoGroup;
  UiImage *image, *smallImage, *threeGroup, *video;
  std::vector<engine::Ref<UiImage>> threeImages;
};

// The media groups over an area of `size` centred at `at`, all hidden; a tap on them is a
// tap on the ad.
// Objects are named `prefix` + "ImageGroup", "Image", ... ("Ad" on the card, "Icon_Ad" on the
// icon view).
MediaRefs Media(engine::Transform* parent, const std::string& prefix, Vec2 at, Vec2 size,
                int threeCount, const std::function<void()>& click) {
  MediaRefs m{};
  // Makes a hidden group whose image has alpha 0: it shows nothing but still gives the button an
  // area to tap. The groups share one centre, so they overlap if more than one is active.
  auto group = [&](const std::string& name, Vec2 groupSize, Vec2 offset) {
    UiRect* rect = Rect(parent, prefix + name, at + offset, groupSize);
    Tap(rect, Color(1, 1, 1, 0), ImageShape::Rectangle, click);
    rect->Owner().SetActive(false);
    return rect;
  };
  UiRect* big = group("ImageGroup", size, {0, 0});
  m.imageGroup = &big->Owner();
  m.image = Picture(Fill(Under(big), prefix + "Image"));

  UiRect* video = group("VideoGroup", size, {0, 0});
  m.videoGroup = &video->Owner();
  m.video = Picture(Fill(Under(video), prefix + "video"));
  // The play mark scales with the height of the media area: 164 units high gives a disc about 52
  // wide, 200 gives 64.
  const float play = size.y * 0.32f;
  UiRect* playRect = Rect(Under(video), "Play", {0, 0}, {play, play});
  Image(playRect, Color(0, 0, 0, 0.5f), ImageShape::Circle)->acceptsPointer = false;
  CaptionOnColour(Fill(Under(playRect), "Triangle"), "▶", play * 0.5f)->acceptsPointer = false;

  // The small format keeps the full height and takes 1.3 times that as its width: 164 high gives
  // about 213 wide.
  const Vec2 smallSize(size.y * 1.3f, size.y);
  UiRect* small = group("SmallGroup", smallSize, {0, 0});
  m.smallGroup = &small->Owner();
  m.smallImage = Picture(Fill(Under(small), prefix + "SmallImage"));

  // Built without the helper above because this group needs a visible ground that is also returned
  // as an image.
  UiRect* three = Rect(parent, prefix + "ThreeGroup", at, size);
  m.threeGroup = Picture(three);
  m.threeGroup->color = MediaGround;
  three->Owner().AddComponent<engine::UiButton>()->AddClickListener(click);
  // Picture switched the pointer off; without this line the button just added would have no image
  // that accepts taps.
  m.threeGroup->acceptsPointer = true;
  const float gap = 8;
  // The pictures share the width left after the gaps. For 240 units and three pictures: (240 - 16)
  // / 3, about 74.7 each. A single picture has no gap and takes the whole width.
  const float each = (size.x - gap * static_cast<float>(threeCount - 1)) / threeCount;
  for (int i = 0; i < threeCount; ++i) {
    // Centre of picture i, counted from the middle of the group. With the same numbers the centres
    // are about -82.7, 0 and 82.7.
    const float x = -size.x / 2 + each / 2 + static_cast<float>(i) * (each + gap);
    m.threeImages.emplace_back(Picture(
        Rect(Under(three), prefix + "ThreeImage" + std::to_string(i), {x, 0}, {each, size.y})));
  }
  three->Owner().SetActive(false);
  return m;
}

struct CloseRefs {
  UiImage* button;
  engine::GameObject* icon;
};

// The area around the close button (top-right corner of `card`, `around` big), the button's
// hit area on it (sized and placed by the record) and the cross drawn in the hit area.
// Named `prefix` + "CloseBg", "CloseBtn", "CloseIcon".
CloseRefs Close(UiRect* card, const std::string& prefix, Vec2 around, float cross,
                NativeAdView* view) {
  // The handlers capture this reference rather than the raw pointer, so each can test that the
  // view is still there before calling it.
  engine::Ref<NativeAdView> ref(view);
  // The rect is placed by its centre, so half its size inward from the top-right corner makes it
  // sit flush there: {96, 72} gives an offset of {-48, -36}.
  UiRect* bg = Rect(Under(card), prefix + "CloseBg", -around / 2.f, around);
  bg->anchorMin = bg->anchorMax = {1, 1};
  Tap(bg, Color(1, 1, 1, 0), ImageShape::Rectangle, [ref] {
    if (ref) ref->clickNativeCloseBg();
  });
  // Starts with no size. Since anchor and pivot are both the top-right corner, a size set later
  // extends left and down from the card's corner.
  UiRect* hit = Rect(Under(card), prefix + "CloseBtn", {0, 0}, {0, 0});
  hit->anchorMin = hit->anchorMax = {1, 1};
  hit->pivot = {1, 1};
  UiImage* button = Tap(hit, NativeAdView::CloseColour, ImageShape::Rectangle, [ref] {
    if (ref) ref->onNativeClose();
  });
  // The centre lies 0.75 of the cross size in from the hit area's corner, leaving a margin of a
  // quarter: a cross of 36 has its centre 27 in and its edge 9 in. It has its own tap handler
  // because it can reach beyond the hit area, which begins at zero size.
  UiRect* icon =
      Rect(Under(hit), prefix + "CloseIcon", {-cross * 0.75f, -cross * 0.75f}, {cross, cross});
  icon->anchorMin = icon->anchorMax = {1, 1};
  Tap(icon, Color(0, 0, 0, 0.4f), ImageShape::Circle, [ref] {
    if (ref) ref->onNativeClose();
  });
  CaptionOnColour(Fill(Under(icon), "Cross"), "×", cross * 0.8f)->acceptsPointer = false;
  return {button, &icon->Owner()};
}

// Makes the root for one view; the caller adds the view component. Both roots use the same sort
// order and survive scene loads, so loading another scene does not remove them.
engine::GameObject* ViewCanvas(const char* name) {
  engine::GameObject* root = engine::GameObject::Create(name);
  root->AddComponent<engine::Canvas>()->sortOrder = NativeAdViews::CanvasOrder;
  root->AddComponent<engine::CanvasScaler>();
  root->AddComponent<UiRect>();
  engine::SceneManager::KeepAcrossLoads(root);
  return root;
}

// The face takes the taps that no child with its own handler catches, and treats them as a tap on
// the ad. The card is centred in its parent until the caller anchors it elsewhere.
UiRect* CardFace(engine::Transform* parent, const char* name, Vec2 size,
                 const std::function<void()>& click) {
  UiRect* card = Rect(parent, name, {0, 0}, size);
  UiImage* face = Tap(card, Color(1, 1, 1, 1), ImageShape::RoundedRectangle, click);
  face->cornerRadius = 18;
  face->shadowSoftness = 14;
  face->shadowOffset = {0, -6};
  return card;
}

// Where the parts of a card go, in canvas units from the card's centre (the tag from its
// top-left corner).
struct CardLayout {
  // Filled with designated initialisers, which must follow the order of these fields; a field left
  // out becomes zero.
  Vec2 tagAt;
  float tagScale;
  Vec2 sourceAt, sourceSize;
  float sourceFont;
  Vec2 mediaAt, mediaSize;
  int threeCount;
  Vec2 textsAt, textsSize;
  float titleFont;
  Vec2 downloadAt;
  float downloadSide;
  Vec2 closeAround;
  float cross;
};

// Handed back instead of written into the view, because the two views name their matching fields
// differently.
struct CardParts {
  UiLabel* source;
  MediaRefs media;
  engine::GameObject* texts;
  UiLabel* title;
  CloseRefs close;
};

// The tag, source, media, title (the text group), download button and close button of a card;
// objects are named `prefix` + "SourceText", "TextGroup", "Title", "DownloadBtn", ...
CardParts CardContent(UiRect* card, const std::string& prefix, const CardLayout& l,
                      NativeAdView* view, const std::function<void()>& click) {
  engine::Ref<NativeAdView> ref(view);
  CardParts parts{};
  // The media comes before the tag, because on the strip the tag lies over the media's top-left
  // part.
  parts.media = Media(Under(card), prefix, l.mediaAt, l.mediaSize, l.threeCount, click);
  AdTag(Under(card), l.tagAt, {0, 1}, l.tagScale);
  parts.source = Text(Rect(Under(card), prefix + "SourceText", l.sourceAt, l.sourceSize),
                      l.sourceFont, Muted, engine::TextAlign::Left);
  UiRect* texts = Rect(Under(card), prefix + "TextGroup", l.textsAt, l.textsSize);
  // The text area reports to a handler of its own, not to the general click of the card and media.
  Tap(texts, Color(1, 1, 1, 0), ImageShape::Rectangle, [ref] {
    if (ref) ref->clickNativeTextGroup();
  });
  parts.texts = &texts->Owner();
  parts.title =
      Text(Fill(Under(texts), prefix + "Title"), l.titleFont, Ink, engine::TextAlign::Left);
  parts.title->style.weight = engine::FontWeight::Bold;
  // Text turns wrapping off; the title needs it back to use the height of its area.
  parts.title->style.wrap = true;
  UiRect* download =
      Rect(Under(card), prefix + "DownloadBtn", l.downloadAt, {l.downloadSide, l.downloadSide});
  Tap(download, SecondaryRole().face, ImageShape::Circle, [ref] {
    if (ref) ref->onNativeDownload();
  });
  CaptionOnColour(Fill(Under(download), "Arrow"), "↓", l.downloadSide * 0.6f)->acceptsPointer =
      false;
  // Comes last so that it lies above the other parts. On the strip its area and the text group
  // share x 180 to 242 and y 26 to 50 from the card's centre.
  parts.close = Close(card, prefix, l.closeAround, l.cross, view);
  return parts;
}

ADCanvasInfo* BuildCard() {
  engine::GameObject* root = ViewCanvas("ADCanvasInfo");
  auto* view = root->AddComponent<ADCanvasInfo>();
  engine::Ref<NativeAdView> ref(view);
  const auto click = [ref] {
    if (ref) ref->clickNativeBtn();
  };
  // A strip across the bottom, low enough to leave the panels' buttons above it free:
  // the media on the left, the texts and buttons on the right.
  const Vec2 size(552, 196);
  UiRect* card = CardFace(&root->GetTransform(), "NativeAd", size, click);
  card->anchorMin = card->anchorMax = {0.5f, 0};
  // Measured from the middle of the screen's bottom edge to the card's centre: 196 / 2 + 12 = 110,
  // which leaves 12 units free below the card.
  card->anchoredPosition = {0, size.y / 2 + 12};
  view->NativeAd = &card->Owner();

  const CardParts parts = CardContent(card, "Ad",
                                      {.tagAt = {44, -28},
                                       .tagScale = 1,
                                       .sourceAt = {112, 68},
                                       .sourceSize = {220, 28},
                                       .sourceFont = 18,
                                       .mediaAt = {-144, 0},
                                       .mediaSize = {240, 164},
                                       .threeCount = 3,
                                       .textsAt = {122, 14},
                                       .textsSize = {240, 72},
                                       .titleFont = 22,
                                       .downloadAt = {36, -56},
                                       .downloadSide = 52,
                                       .closeAround = {96, 72},
                                       .cross = 36},
                                      view, click);
  const MediaRefs& media = parts.media;
  view->AdImageGroup = media.imageGroup;
  view->AdImage = media.image;
  view->AdSmallGroup = media.smallGroup;
  view->AdSmallImage = media.smallImage;
  view->AdThreeGroup = media.threeGroup;
  view->AdThreeImages = media.threeImages;
  view->AdVideoGroup = media.videoGroup;
  view->Advideo = media.video;
  view->AdSourceText = parts.source;
  view->AdTextGroup = parts.texts;
  view->AdTitle = parts.title;
  view->AdCloseBtn = parts.close.button;
  view->AdCloseIcon = parts.close.icon;

  // Only the strip has this wide button, so it is made here and not in CardContent. It spans x 80
  // to 256, clear of the download button at 10 to 62, with the same height and centre line. Its
  // caption stays empty until other code sets it.
  UiRect* action = Rect(Under(card), "AdBtn", {168, -56}, {176, 52});
  Tap(action, MainRole().face, ImageShape::Circle, click);
  view->AdBtn = &action->Owner();
  view->AdBtnText = CaptionOnColour(Fill(Under(action), "AdBtnText"), "", 24);
  view->AdBtnText->acceptsPointer = false;

  // The cover the host takes away once its ad is in place.
  UiRect* cover = Fill(Under(card), "AdMaskView");
  Image(cover, Color(1, 1, 1, 1), ImageShape::RoundedRectangle)->cornerRadius = 18;
  root->AddComponent<JADMask>()->View = &cover->Owner();

  // Hides the card alone; the root and its components stay active.
  card->Owner().SetActive(false);
  return view;
}

ADCanvasIconInfo* BuildIcon() {
  engine::GameObject* root = ViewCanvas("ADCanvasIconInfo");
  auto* view = root->AddComponent<ADCanvasIconInfo>();
  engine::Ref<NativeAdView> ref(view);
  const auto click = [ref] {
    if (ref) ref->clickNativeBtn();
  };
  // Fills the canvas and holds both forms of the icon view. The group itself stays active, while
  // the mini icon and the card are each hidden on their own.
  UiRect* group = Fill(&root->GetTransform(), "Icon_NativeGroup");
  view->Icon_NativeGroup = &group->Owner();

  // The mini icon: one picture with the "AD" tag and a close button.
  UiRect* mini = Rect(Under(group), "Icon_miniAD", {0, 0}, {200, 200});
  UiImage* miniFace = Tap(mini, Color(1, 1, 1, 1), ImageShape::RoundedRectangle, click);
  miniFace->cornerRadius = 36;
  miniFace->shadowSoftness = 14;
  view->Icon_miniAD = mini;
  UiRect* miniPicture = Fill(Under(mini), "Icon_miniAdImage");
  // Insets the picture by 10 on each side, so a 180 by 180 picture leaves a white rim on the 200
  // by 200 face. Its corner radius is then raised from the slot's 12 to 28, to suit the face's 36.
  miniPicture->SetOffsetMin({10, 10});
  miniPicture->SetOffsetMax({-10, -10});
  view->Icon_miniAdImage = Picture(miniPicture);
  view->Icon_miniAdImage->cornerRadius = 28;
  // Anchored to the bottom-left corner, away from the close button at the top right; the offsets
  // are therefore positive, unlike the cards' tags.
  AdTag(Under(mini), {36, 24}, {0, 0}, 1.4f);
  const CloseRefs miniClose = Close(mini, "Icon_miniAd", {90, 90}, 54, view);
  view->Icon_miniAdCloseBtn = miniClose.button;
  view->Icon_miniAdCloseIcon = miniClose.icon;
  mini->Owner().SetActive(false);

  // The small card: source, media, title, download button.
  const Vec2 size(460, 340);
  UiRect* card = CardFace(Under(group), "Icon_NativeAd", size, click);
  view->Icon_NativeAd = card;
  // With a count of one, the three-picture group holds a single slot as wide as the media area, so
  // Icon_AdThreeImages gets one entry.
  const CardParts parts = CardContent(card, "Icon_Ad",
                                      {.tagAt = {44, -30},
                                       .tagScale = 1.3f,
                                       .sourceAt = {-10, 140},
                                       .sourceSize = {270, 40},
                                       .sourceFont = 30,
                                       .mediaAt = {0, 14},
                                       .mediaSize = {428, 200},
                                       .threeCount = 1,
                                       .textsAt = {-40, -130},
                                       .textsSize = {360, 64},
                                       .titleFont = 32,
                                       .downloadAt = {186, -130},
                                       .downloadSide = 64,
                                       .closeAround = {120, 90},
                                       .cross = 48},
                                      view, click);
  const MediaRefs& media = parts.media;
  view->Icon_AdImageGroup = media.imageGroup;
  view->Icon_AdImage = media.image;
  view->Icon_AdSmallGroup = media.smallGroup;
  view->Icon_AdSmallImage = media.smallImage;
  view->Icon_AdThreeGroup = media.threeGroup;
  view->Icon_AdThreeImages = media.threeImages;
  view->Icon_AdVideoGroup = media.videoGroup;
  view->Icon_Advideo = media.video;
  view->Icon_AdSourceText = parts.source;
  view->Icon_AdTextGroup = parts.texts;
  view->Icon_AdTitle = parts.title;
  view->Icon_AdCloseBtn = parts.close.button;
  view->Icon_AdCloseIcon = parts.close.icon;
  card->Owner().SetActive(false);
  return view;
}

}  // namespace

// The card is built first, then the icon view. Each call makes a new pair of roots that outlast
// scene loads and looks for no earlier pair, so a second call adds a second set.
NativeAdViews::Built NativeAdViews::Create() {
  return {BuildCard(), BuildIcon()};
}
