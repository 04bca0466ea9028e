/*
 * Builds the tutorial film in two independent halves that meet only by position. BuildTutorialFilm
 * lays out the screen, draws each pose as its own full-size layer of bars and a disc, and hands
 * the layers to the player in order. TutorialClipFor makes the matching data: one numbered frame
 * per pose with its caption and duration. Pose, caption key and frame number must therefore stay
 * in the same order and of the same count, or a caption ends up with the wrong picture.
 */
#include "content/ingame/TutorialFilm.h"

#include <cmath>
#include <vector>

#include "content/widgets/Icons.h"
#include "content/widgets/Widgets.h"
#include "engine/core/GameObject.h"
#include "ingame/TutorialVideoPlayer.h"
#include "masterdata/MasterDataAssets.h"

namespace ingame_content {

using engine::Color;
using engine::UiRect;
using engine::Vec2;
using namespace widgets;

namespace {

// Shared by all the frames, so one pass of the four pictures lasts 4 × 1.6 = 6.4 seconds.
constexpr float FrameSeconds = 1.6f;
// In the order of the poses in BuildTutorialFilm: squat, take-off, tuck, landing. TutorialClipFor
// indexes this array from 0 to 3.
const char* const CaptionKeys[] = {"tutorial_hold", "tutorial_release", "tutorial_tuck",
                                   "tutorial_open"};

const Color Body = Orange, Head = Color::Hex(0xffc9a3), Feet = Color::Hex(0xb85a1f);

// A rounded bar from `a` to `b` (canvas units from the picture's centre).
void Limb(engine::Transform* parent, Vec2 a, Vec2 b, float thickness, Color colour) {
  // The bar is one thickness longer than the distance, so it reaches half a thickness past both
  // points and limbs that share a joint overlap there without a gap. A foot 26 long and 26 thick
  // becomes a 52 × 26 bar. atan2 gives radians while the transform takes degrees, hence the
  // conversion.
  const Vec2 d = b - a;
  UiRect* bar = Rect(parent, "Limb", (a + b) * 0.5f, {glm::length(d) + thickness, thickness});
  bar->OwnerTransform().SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(d.y, d.x))});
  Image(bar, colour, engine::ImageShape::Circle)->acceptsPointer = false;
}

// Like the limbs, the disc ignores the pointer, so the drawing never takes a tap.
void Disc(engine::Transform* parent, Vec2 at, float diameter, Color colour) {
  Image(Rect(parent, "Head", at, {diameter, diameter}), colour, engine::ImageShape::Circle)
      ->acceptsPointer = false;
}

// One pose: hips, shoulders and head, knees and feet, hands (canvas units).
struct Pose {
  // Points are measured from the centre of the film's screen with y upward. The poses are filled
  // by position, not by name, so reordering these fields silently rearranges the joints.
  Vec2 hips, neck, head, kneeL, footL, kneeR, footR, handL, handR;
};

// Draws one pose as a layer under the screen and returns that layer's object, which is what the
// player keeps in its list.
engine::GameObject* Picture(engine::Transform* screen, const std::string& name, const Pose& p,
                            bool spinArrow) {
  // The layer fills the screen, so both share a centre and the pose's points can be used
  // unchanged.
  UiRect* picture = Fill(screen, name);
  engine::Transform* t = &picture->OwnerTransform();
  // Created before the limbs, so the arrow is the layer's first child and the body comes after it.
  if (spinArrow) {
    UiRect* arrow = Rect(t, "Spin", {0, 40}, {420, 420});
    GlyphImage(arrow, Glyph::Retry, Blue.WithAlpha(0.85f));
  }
  // The order of these calls is the order of the children: left leg, torso, arms, right leg, head.
  // Changing it changes which limb overlaps which.
  Limb(t, p.hips, p.kneeL, 34, Body);
  Limb(t, p.kneeL, p.footL, 30, Body);
  // Both feet point 26 units towards positive x, so the mannequin faces right in all poses.
  Limb(t, p.footL, p.footL + Vec2(26, 0), 26, Feet);
  Limb(t, p.hips, p.neck, 54, Body);
  Limb(t, p.neck, p.handL, 26, Body);
  Limb(t, p.neck, p.handR, 26, Body);
  Limb(t, p.hips, p.kneeR, 34, Body);
  Limb(t, p.kneeR, p.footR, 30, Body);
  Limb(t, p.footR, p.footR + Vec2(26, 0), 26, Feet);
  Disc(t, p.head, 86, Head);
  return &picture->Owner();
}

}  // namespace

// Sky and ground come first, then the poses, then the caption, so the backdrop precedes the figure
// among the screen's children and the caption follows it.
TutorialVideoPlayer* BuildTutorialFilm(engine::Transform* parent, Vec2 at, Vec2 size) {
  UiRect* screen = Rect(parent, "Film", at, size);
  engine::UiImage* sky = SkyImage(screen, engine::ImageShape::RoundedRectangle);
  sky->cornerRadius = 32;
  sky->acceptsPointer = false;
  UiRect* ground = Rect(&screen->OwnerTransform(), "Ground", {0, 70}, {size.x - 40, 140});
  // Anchored to the middle of the bottom edge: a centre at 70 with a height of 140 makes the strip
  // run from the edge up to 140.
  ground->anchorMin = ground->anchorMax = {0.5f, 0};
  Image(ground, Color::Hex(0xcfe8c4), engine::ImageShape::RoundedRectangle)->acceptsPointer = false;
  engine::Transform* s = &screen->OwnerTransform();
  // The same height as the ground's top edge, seen from the screen's centre: a screen 900 high
  // gives -450 + 140 = -310.
  const float floor = -size.y * 0.5f + 140;  // the feet's line
  // Offsets are fixed canvas units and do not scale with `size`. The raised hands at floor + 640,
  // plus half an arm's thickness, need a screen about 793 high to stay inside.
  const std::vector<Pose> poses = {          // Squat: knees bent forward, hips low.
                                   {{0, floor + 150},
                                    {-30, floor + 290},
                                    {-40, floor + 350},
                                    {70, floor + 110},
                                    {0, floor},
                                    {80, floor + 100},
                                    {10, floor},
                                    {60, floor + 210},
                                    {70, floor + 230}},
                                   // Take-off: stretched upward, arms up.
                                   {{0, floor + 330},
                                    {0, floor + 490},
                                    {0, floor + 550},
                                    {10, floor + 230},
                                    {0, floor + 130},
                                    {-10, floor + 230},
                                    {-20, floor + 130},
                                    {-40, floor + 640},
                                    {40, floor + 640}},
                                   // Tuck: a ball in the air.
                                   {{0, floor + 380},
                                    {-60, floor + 470},
                                    {-40, floor + 530},
                                    {90, floor + 450},
                                    {30, floor + 350},
                                    {100, floor + 430},
                                    {40, floor + 340},
                                    {80, floor + 460},
                                    {90, floor + 440}},
                                   // Landing: upright, arms out for balance.
                                   {{0, floor + 200},
                                    {0, floor + 360},
                                    {0, floor + 420},
                                    {-30, floor + 100},
                                    {-40, floor},
                                    {30, floor + 100},
                                    {40, floor},
                                    {-150, floor + 340},
                                    {150, floor + 340}}};
  auto* player = screen->Owner().AddComponent<TutorialVideoPlayer>();
  // The index in `pictures` is the number TutorialClipFor puts in its frames. Only index 2, the
  // tuck, gets the turning arrow.
  for (size_t i = 0; i < poses.size(); ++i)
    player->pictures.push_back(Picture(s, "Pose" + std::to_string(i), poses[i], i == 2));
  // Sits on the ground strip: 120 high around 70 covers 10 to 130 of its 140, and the width leaves
  // 20 free on either side.
  UiRect* caption = Rect(s, "Caption", {0, 70}, {size.x - 80, 120});
  caption->anchorMin = caption->anchorMax = {0.5f, 0};
  // Starts empty because the texts belong to the clip, not to the screen.
  player->caption = Label(caption, "", BodySize, Slate);
  player->caption->style.weight = engine::FontWeight::Bold;
  return player;
}

// Makes a new clip on each call, so a language change needs another call; a clip already handed
// out keeps its texts. The comparison is exact: "JP" or an empty code gives English.
std::shared_ptr<const TutorialClip> TutorialClipFor(const std::string& language) {
  const bool japanese = language == "jp";
  auto clip = std::make_shared<TutorialClip>();
  const auto table = MasterDataAssets::Language();
  // The 4 must match both CaptionKeys and the number of poses.
  for (int i = 0; i < 4; ++i) {
    // Stays in place when the table has no such key, so a missing text shows on screen as
    // "[Key:tutorial_hold not found]".
    std::string caption = "[Key:" + std::string(CaptionKeys[i]) + " not found]";
    for (const auto& record : table->Values)
      if (record.Key == CaptionKeys[i]) {
        // The first record with the key wins and later duplicates are ignored. A record whose
        // column is empty gives an empty caption, not the placeholder.
        caption = japanese ? record.JP : record.EN;
        break;
      }
    clip->frames.push_back({i, caption, FrameSeconds});
  }
  return clip;
}

}  // namespace ingame_content
