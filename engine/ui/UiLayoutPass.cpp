/*
 * Turns the canvas hierarchy into a flat list of nodes in draw order and gives each node its box,
 * screen map, clip and alpha. Run refreshes the root canvases and their order, has Build and
 * Collect remake the list when either changed, then calls Place on every pass. The node list and
 * the parts list share indices, so an entry must be added to both together. A parent's index is
 * always lower than its children's, which lets Place finish in one forward loop.
 */
#include "engine/ui/UiLayoutPass.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiClip.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiScrollView.h"

namespace engine {

namespace {
// The search starts at the parent object, so a canvas cannot find itself. A nested canvas is not a
// root: Collect walks through it as an ordinary object of the outer canvas.
bool IsRoot(const Canvas* c) {
  const Transform* parent = c->OwnerTransform().Parent();
  return !parent || !parent->Owner().GetComponentInParent<Canvas>();
}
}  // namespace

// Takes the extremes of all four corners, because after a rotation or a negative scale any of them
// can be the lowest or highest. For a turned rectangle the result is larger than the rectangle
// itself.
Vec4 UiLayoutPass::ScreenBounds(const UiBox& box, const UiAffine& m) {
  const Vec2 lo = box.min, hi = box.Max();
  const Vec2 c[4] = {m.Apply(lo), m.Apply({hi.x, lo.y}), m.Apply(hi), m.Apply({lo.x, hi.y})};
  const Vec2 mn = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
  const Vec2 mx = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
  return {mn.x, mn.y, mx.x, mx.y};
}

void UiLayoutPass::Run(Vec2 screen, uint64_t frame) {
  const uint64_t version = Runtime::Get().StructureVersion();
  const bool changed = version != structureVersion_;
  if (changed) {
    rootCanvases_.clear();
    for (Canvas* c : Canvas::Enabled())
      if (IsRoot(c)) rootCanvases_.push_back(c);
  }
  // Ascending sort order, ties in enabling order: an insertion sort, stable and without the
  // temporary buffer std::stable_sort allocates, for the handful of root canvases.
  order_.assign(rootCanvases_.begin(), rootCanvases_.end());
  // The strict comparison leaves equal canvases in place: sort orders 1, 0, 0 become the first 0,
  // the second 0, then 1.
  for (size_t i = 1; i < order_.size(); ++i)
    for (size_t j = i; j > 0 && order_[j]->sortOrder < order_[j - 1]->sortOrder; --j)
      std::swap(order_[j], order_[j - 1]);
  // Comparing the orders catches a changed sortOrder even when the structure version stayed the
  // same.
  if (changed || order_ != drawOrder_) {
    drawOrder_.assign(order_.begin(), order_.end());
    Build();
    structureVersion_ = version;
  }
  Place(screen, frame);
}

void UiLayoutPass::Build() {
  nodes_.clear();
  parts_.clear();
  for (Canvas* canvas : drawOrder_) {
    GameObject& object = canvas->Owner();
    UiNode node;
    node.object = &object;
    node.rect = object.GetComponent<UiRect>();
    node.graphics = object.GetComponents<UiGraphic>();
    Parts parts;
    parts.transform = &object.GetTransform();
    parts.canvas = canvas;
    parts.scaler = object.GetComponent<CanvasScaler>();
    for (const AlphaGroup* g : object.GetComponents<AlphaGroup>()) parts.groups.push_back(g);
    const int index = static_cast<int>(nodes_.size());
    nodes_.push_back(std::move(node));
    parts_.push_back(std::move(parts));
    for (Transform* child : canvas->OwnerTransform().Children()) Collect(*child, index);
  }
}

// Adds the object and then its subtree, depth first. Returning early for an inactive or dying
// object drops all its descendants as well.
void UiLayoutPass::Collect(Transform& t, int parent) {
  GameObject& object = t.Owner();
  if (!object.ActiveSelf() || object.IsDestroyRequested()) return;
  UiNode node;
  node.object = &object;
  Parts parts;
  parts.parent = parent;
  parts.transform = &t;
  for (const auto& c : object.Components()) {
    Component* component = c.get();
    if (component->IsDestroyRequested()) continue;
    if (auto* r = dynamic_cast<UiRect*>(component)) {
      // The first UiRect on an object wins; graphics and alpha groups all count.
      if (!node.rect) node.rect = r;
    } else if (auto* g = dynamic_cast<UiGraphic*>(component)) {
      node.graphics.push_back(g);
    } else if (auto* a = dynamic_cast<AlphaGroup*>(component)) {
      parts.groups.push_back(a);
    } else if (dynamic_cast<UiClip*>(component)) {
      parts.clips = true;
    } else if (auto* s = dynamic_cast<UiScrollView*>(component)) {
      node.scrollView = s;
    }
  }
  // Children get the parent's index rather than a pointer, since adding nodes can reallocate the
  // vector.
  const int index = static_cast<int>(nodes_.size());
  nodes_.push_back(std::move(node));
  parts_.push_back(std::move(parts));
  for (Transform* child : t.Children()) Collect(*child, index);
}

void UiLayoutPass::Place(Vec2 screen, uint64_t frame) {
  // Parents come before their children, so each node reads its parent's finished values.
  for (size_t i = 0; i < nodes_.size(); ++i) {
    UiNode& node = nodes_[i];
    const Parts& parts = parts_[i];
    float alpha = 1;
    bool hittable = true;
    if (parts.canvas) {
      const float factor = parts.scaler ? parts.scaler->ScaleFactor(screen) : 1.f;
      parts.canvas->SetScaleFactor(factor);
      // For a 1920x1080 screen and factor 2 the box is 960x540 from (-480, -270), and that corner
      // maps to 2 * -480 + 960 = 0 and 2 * -270 + 540 = 0, the screen's corner.
      const Vec2 size = screen / factor;
      // The canvas's own space has its origin at the screen's centre.
      node.box = {-size * 0.5f, size};
      node.toScreen = UiAffine{};
      node.toScreen.axisX = {factor, 0};
      node.toScreen.axisY = {0, factor};
      node.toScreen.origin = screen * 0.5f;
      if (node.rect) node.rect->SetLayout(node.box, node.toScreen, frame);
      node.clip = {0, 0, screen.x, screen.y};  // nothing is drawn outside the canvas
      node.pixelsPerUnit = factor;
    } else {
      const UiNode& up = nodes_[parts.parent];
      alpha = up.alpha;
      hittable = up.hittable;
      node.pixelsPerUnit = up.pixelsPerUnit;
      if (node.rect) {
        const UiRect& r = *node.rect;
        const Transform& t = *parts.transform;
        const UiBox placed = r.PlaceIn(up.box);
        // The pivot is found in the parent's space and the box is then restated around it, so
        // rotation and scale act about the pivot. A box at (10, 0) sized (100, 40) with pivot 0.5
        // has its pivot at (60, 20) and an own-space corner of (-50, -20).
        const Vec2 pivotPoint = placed.min + placed.size * r.pivot;
        node.box = {-placed.size * r.pivot, placed.size};
        const Quat q = t.LocalRotation();
        // The turned axes lose their z part below, so a rotation about x or y shows as a narrowed
        // rectangle.
        const Vec3 x = q * Vec3(1, 0, 0), y = q * Vec3(0, 1, 0);
        const Vec2 scale = Vec2(t.LocalScale()) * r.visualScale;
        UiAffine local;
        local.axisX = Vec2(x) * scale.x;
        local.axisY = Vec2(y) * scale.y;
        local.origin = pivotPoint + Vec2(t.LocalPosition());
        node.toScreen = up.toScreen.Then(local);
        node.rect->SetLayout(node.box, node.toScreen, frame);
      } else {
        // Without a UiRect the object's own position, rotation and scale have no effect on the
        // layout.
        node.box = up.box;
        node.toScreen = up.toScreen;
      }
      Vec4 clip = up.clip;
      if (parts.clips) {
        // Intersecting with the inherited clip means a nested clip can narrow the visible area but
        // never widen it.
        const Vec4 b = ScreenBounds(node.box, node.toScreen);
        clip = {std::max(clip.x, b.x), std::max(clip.y, b.y), std::min(clip.z, b.z),
                std::min(clip.w, b.w)};
      }
      node.clip = clip;
    }
    for (const AlphaGroup* g : parts.groups) {
      // Clamping keeps a group from making its content more opaque than its parent; two nested
      // groups at 0.5 give 0.25.
      alpha *= std::clamp(g->alpha, 0.f, 1.f);
      hittable = hittable && g->blocksPointer;
    }
    node.alpha = alpha;
    node.hittable = hittable;
  }
}

}  // namespace engine
