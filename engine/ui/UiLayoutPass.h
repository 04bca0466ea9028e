#pragma once
// One pass over every root canvas: places each UI rectangle (UiRect), multiplies the alpha
// groups down the tree, carries the pointer-blocking flag and the clip boxes, and lists the
// objects in draw order (canvases by sort order, then hierarchy order: a parent before its
// children, the last sibling last). Hit tests and drawing read this list.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class GameObject;
class Transform;
class UiGraphic;
class UiScrollView;

struct UiNode {
  GameObject* object = nullptr;
  UiRect* rect = nullptr;   // null: the object uses its parent's rectangle
  UiBox box;                // own-space rectangle (canvas units)
  UiAffine toScreen;        // own space to screen pixels
  float alpha = 1;          // product of the alpha groups down to here
  bool hittable = true;     // no group above sets blocksPointer off
  Vec4 clip;                // screen-pixel clip box
  float pixelsPerUnit = 1;  // the canvas's scale factor
  std::vector<UiGraphic*> graphics;
  UiScrollView* scrollView = nullptr;
};

class UiLayoutPass {
 public:
  // Lays out every enabled root canvas for a screen of `screen` pixels.
  void Run(Vec2 screen, uint64_t frame);
  const std::vector<UiNode>& Nodes() const { return nodes_; }
  // The screen-aligned bounds of a node's rectangle (pixels).
  static Vec4 ScreenBounds(const UiBox& box, const UiAffine& toScreen);

 private:
  std::vector<UiNode> nodes_;
  uint64_t frame_ = 0;
  void Visit(Transform& t, const UiBox& parentBox, const UiAffine& parentToScreen, float alpha,
             bool hittable, Vec4 clip, float ppu);
};

}  // namespace engine
