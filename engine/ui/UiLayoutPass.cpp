#include "engine/ui/UiLayoutPass.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiClip.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiScrollView.h"

namespace engine {

namespace {
bool IsRoot(const Canvas* c) {
  const Transform* parent = c->OwnerTransform().Parent();
  return !parent || !parent->Owner().GetComponentInParent<Canvas>();
}
}  // namespace

Vec4 UiLayoutPass::ScreenBounds(const UiBox& box, const UiAffine& m) {
  const Vec2 lo = box.min, hi = box.Max();
  const Vec2 c[4] = {m.Apply(lo), m.Apply({hi.x, lo.y}), m.Apply(hi), m.Apply({lo.x, hi.y})};
  const Vec2 mn = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
  const Vec2 mx = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
  return {mn.x, mn.y, mx.x, mx.y};
}

void UiLayoutPass::Run(Vec2 screen, uint64_t frame) {
  nodes_.clear();
  frame_ = frame;
  std::vector<Canvas*> roots;
  for (Canvas* c : Canvas::Enabled())
    if (IsRoot(c)) roots.push_back(c);
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  for (Canvas* canvas : roots) {
    const CanvasScaler* scaler = canvas->Owner().GetComponent<CanvasScaler>();
    const float factor = scaler ? scaler->ScaleFactor(screen) : 1.f;
    canvas->SetScaleFactor(factor);
    const Vec2 size = screen / factor;
    // The canvas's own space has its origin at the screen's centre.
    const UiBox box{-size * 0.5f, size};
    UiAffine toScreen;
    toScreen.axisX = {factor, 0};
    toScreen.axisY = {0, factor};
    toScreen.origin = screen * 0.5f;
    UiNode node;
    node.object = &canvas->Owner();
    node.rect = canvas->Owner().GetComponent<UiRect>();
    if (node.rect) node.rect->SetLayout(box, toScreen, frame);
    node.box = box;
    node.toScreen = toScreen;
    node.clip = {0, 0, screen.x, screen.y};  // nothing is drawn outside the canvas
    node.pixelsPerUnit = factor;
    float alpha = 1;
    bool hittable = true;
    for (const AlphaGroup* g : node.object->GetComponents<AlphaGroup>()) {
      alpha *= std::clamp(g->alpha, 0.f, 1.f);
      hittable = hittable && g->blocksPointer;
    }
    node.alpha = alpha;
    node.hittable = hittable;
    for (UiGraphic* g : node.object->GetComponents<UiGraphic>()) node.graphics.push_back(g);
    nodes_.push_back(node);
    for (Transform* child : canvas->OwnerTransform().Children())
      Visit(*child, box, toScreen, alpha, hittable, node.clip, factor);
  }
}

void UiLayoutPass::Visit(Transform& t, const UiBox& parentBox, const UiAffine& parentToScreen,
                         float alpha, bool hittable, Vec4 clip, float ppu) {
  GameObject& object = t.Owner();
  if (!object.ActiveSelf() || object.IsDestroyRequested()) return;
  UiNode node;
  node.object = &object;
  node.pixelsPerUnit = ppu;
  bool clips = false;
  for (const auto& c : object.Components()) {
    Component* component = c.get();
    if (component->IsDestroyRequested()) continue;
    if (auto* r = dynamic_cast<UiRect*>(component)) {
      if (!node.rect) node.rect = r;
    } else if (auto* g = dynamic_cast<UiGraphic*>(component)) {
      node.graphics.push_back(g);
    } else if (auto* a = dynamic_cast<AlphaGroup*>(component)) {
      alpha *= std::clamp(a->alpha, 0.f, 1.f);
      hittable = hittable && a->blocksPointer;
    } else if (dynamic_cast<UiClip*>(component)) {
      clips = true;
    } else if (auto* s = dynamic_cast<UiScrollView*>(component)) {
      node.scrollView = s;
    }
  }
  if (node.rect) {
    const UiRect& r = *node.rect;
    const UiBox placed = r.PlaceIn(parentBox);
    const Vec2 pivotPoint = placed.min + placed.size * r.pivot;
    node.box = {-placed.size * r.pivot, placed.size};
    const Quat q = t.LocalRotation();
    const Vec3 x = q * Vec3(1, 0, 0), y = q * Vec3(0, 1, 0);
    const Vec2 scale = Vec2(t.LocalScale()) * r.visualScale;
    UiAffine local;
    local.axisX = Vec2(x) * scale.x;
    local.axisY = Vec2(y) * scale.y;
    local.origin = pivotPoint + Vec2(t.LocalPosition());
    node.toScreen = parentToScreen.Then(local);
    node.rect->SetLayout(node.box, node.toScreen, frame_);
  } else {
    node.box = parentBox;
    node.toScreen = parentToScreen;
  }
  if (clips) {
    const Vec4 b = ScreenBounds(node.box, node.toScreen);
    clip = {std::max(clip.x, b.x), std::max(clip.y, b.y), std::min(clip.z, b.z),
            std::min(clip.w, b.w)};
  }
  node.alpha = alpha;
  node.hittable = hittable;
  node.clip = clip;
  const UiBox box = node.box;
  const UiAffine toScreen = node.toScreen;
  nodes_.push_back(std::move(node));
  for (Transform* child : t.Children()) Visit(*child, box, toScreen, alpha, hittable, clip, ppu);
}

}  // namespace engine
