/*
 * Composes the shops' pictures from rounded boxes and circles, coloured by the catalogue's
 * records. Each picture gets a frame of its own under the caller's parent, and its shapes are
 * added from back to front, so the order of the calls decides what covers what. Mannequin hands
 * back its parts so that Paint can recolour them in place, while gun and wear pictures keep the
 * colours they were built with. WornLook turns the worn skin's number into the colours that both
 * steps take.
 */
#include "content/panels/ShopPictures.h"

#include "content/widgets/Widgets.h"
#include "rewards/shop/WornOutfit.h"

namespace panels {

using engine::Color;
using engine::ImageShape;
using engine::UiImage;
using engine::Vec2;

namespace {

// Pictures let the pointer through, so they never block a button or tile beneath them. The corner
// is in canvas units and does not follow a picture's scale unless the caller multiplies it.
UiImage* Shape(engine::Transform* parent, const char* name, Vec2 at, Vec2 size, Color colour,
               ImageShape shape = ImageShape::RoundedRectangle, float corner = 20) {
  UiImage* image = widgets::Image(widgets::Rect(parent, name, at, size), colour, shape);
  image->cornerRadius = corner;
  image->acceptsPointer = false;
  return image;
}

}  // namespace

// The worn number is a position in roleSkins, not a SkinLook id. With three skins listed, -1 and 3
// both give the default look.
SkinLook WornLook() {
  const auto& skins = RewardCatalogue::Get().roleSkins;
  const int n = WornOutfit::WornSkin();
  return n >= 0 && n < static_cast<int>(skins.size()) ? skins[n] : SkinLook{};
}

// Needs every part pointer set and its image still alive. The legs share the body's colour.
void MannequinPicture::Paint(const SkinLook& look) const {
  head->color = look.head;
  body->color = look.body;
  hips->color = look.hips;
  leftLeg->color = rightLeg->color = look.body;
  leftFoot->color = rightFoot->color = look.feet;
}

// The figure is designed in a 200 x 300 box and each offset and size is multiplied by s: 0.8 gives
// a 160 x 240 frame. Legs come first so that body and hips cover their tops.
MannequinPicture Mannequin(engine::Transform* parent, Vec2 at, float s, const SkinLook& look) {
  engine::Transform* f =
      &widgets::Rect(parent, "Mannequin", at, {200 * s, 300 * s})->OwnerTransform();
  MannequinPicture m{};
  m.leftLeg = Shape(f, "LegL", {-24 * s, -70 * s}, {34 * s, 110 * s}, look.body);
  m.rightLeg = Shape(f, "LegR", {24 * s, -70 * s}, {34 * s, 110 * s}, look.body);
  m.leftFoot = Shape(f, "FootL", {-30 * s, -132 * s}, {50 * s, 22 * s}, look.feet);
  m.rightFoot = Shape(f, "FootR", {30 * s, -132 * s}, {50 * s, 22 * s}, look.feet);
  for (float x : {-72.f, 72.f}) Shape(f, "Arm", {x * s, 30 * s}, {28 * s, 110 * s}, look.body);
  m.body = Shape(f, "Body", {0, 36 * s}, {116 * s, 120 * s}, look.body,
                 ImageShape::RoundedRectangle, 30 * s);
  m.hips = Shape(f, "Hips", {0, -16 * s}, {104 * s, 40 * s}, look.hips);
  m.head = Shape(f, "Head", {0, 112 * s}, {64 * s, 64 * s}, look.head, ImageShape::Circle);
  for (float x : {-12.f, 12.f})
    Shape(f, "Eye", {x * s, 114 * s}, {9 * s, 9 * s}, widgets::Slate, ImageShape::Circle);
  m.Paint(look);
  return m;
}

// Has no scale of its own; a caller that needs another size scales the parent. The gun points
// right: the muzzle at 205 caps the barrel's end at 60 + 140 = 200.
void GunPicture(engine::Transform* parent, Vec2 at, const GunRecord& gun) {
  engine::Transform* g = &widgets::Rect(parent, "Gun", at, {420, 220})->OwnerTransform();
  Shape(g, "Barrel", {60, 40}, {280, 54}, gun.body, ImageShape::RoundedRectangle, 27);
  Shape(g, "Muzzle", {205, 40}, {40, 70}, gun.trim, ImageShape::RoundedRectangle, 14);
  Shape(g, "Body", {-70, 30}, {200, 100}, gun.body, ImageShape::RoundedRectangle, 36);
  Shape(g, "Grip", {-110, -50}, {64, 130}, gun.trim, ImageShape::RoundedRectangle, 24);
  Shape(g, "Trigger", {-50, -30}, {30, 50}, gun.trim, ImageShape::RoundedRectangle, 12);
  Shape(g, "Tank", {-40, 84}, {90, 40}, Color(1, 1, 1, 0.85f), ImageShape::RoundedRectangle, 20);
}

void WearPicture(engine::Transform* parent, Vec2 at, const WearRecord& wear) {
  engine::Transform* w = &widgets::Rect(parent, "Wear", at, {160, 160})->OwnerTransform();
  switch (wear.id) {
    case 0:  // top hat
      Shape(w, "Brim", {0, -40}, {150, 24}, wear.color, ImageShape::RoundedRectangle, 12);
      Shape(w, "Crown", {0, 16}, {96, 100}, wear.color, ImageShape::RoundedRectangle, 10);
      // Two units wider than the crown, so it stands out by one on each side.
      Shape(w, "Band", {0, -14}, {98, 20}, wear.trim, ImageShape::Rectangle);
      break;
    case 1:  // sunglasses
      Shape(w, "Bridge", {0, 8}, {40, 10}, wear.trim, ImageShape::Rectangle);
      for (float x : {-40.f, 40.f})
        Shape(w, "Lens", {x, 0}, {66, 50}, wear.color, ImageShape::RoundedRectangle, 22);
      break;
    case 2:  // cape
      Shape(w, "Cloth", {0, -10}, {120, 130}, wear.color, ImageShape::RoundedRectangle, 30);
      Shape(w, "Collar", {0, 52}, {130, 24}, wear.trim, ImageShape::RoundedRectangle, 12);
      break;
    // Also draws any id other than 0, 1 and 2, so a new wear looks like a crown until it has its
    // own case.
    default:  // crown
      Shape(w, "Ring", {0, -30}, {130, 50}, wear.color, ImageShape::RoundedRectangle, 8);
      for (float x : {-50.f, 0.f, 50.f})
        Shape(w, "Point", {x, 16}, {30, 60}, wear.color, ImageShape::RoundedRectangle, 15);
      Shape(w, "Jewel", {0, -30}, {26, 26}, wear.trim, ImageShape::Circle);
      break;
  }
}

}  // namespace panels
