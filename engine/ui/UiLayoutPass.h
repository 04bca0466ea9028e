#pragma once
// One pass over every root canvas: places each UI rectangle (UiRect), multiplies the alpha
// groups down the tree, carries the pointer-blocking flag and the clip boxes, and lists the
// objects in draw order (canvases by sort order, then hierarchy order: a parent before its
// children, the last sibling last). Hit tests and drawing read this list.
//
// Which objects take part and what they carry is looked up only when the scene's structure
// changed (Runtime::StructureVersion) or the canvases' draw order did; other passes only
// place the rectangles again, without type look-ups or allocation.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace engine {

class AlphaGroup;
class Canvas;
class CanvasScaler;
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
  Vec4 clip{0};             // screen-pixel clip box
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
  // What a node is made of, found when the list is built (parallel to nodes_).
  struct Parts {
    int parent = -1;  // index of the parent node; -1 for a root canvas
    Transform* transform = nullptr;
    Canvas* canvas = nullptr;  // set on root canvases
    const CanvasScaler* scaler = nullptr;
    std::vector<const AlphaGroup*> groups;
    bool clips = false;
  };
  std::vector<UiNode> nodes_;
  std::vector<Parts> parts_;
  std::vector<Canvas*> rootCanvases_;  // enabled root canvases, in the order they were enabled
  std::vector<Canvas*> drawOrder_;     // root canvases in the order nodes_ was built for
  std::vector<Canvas*> order_;         // this pass's order (reused)
  uint64_t structureVersion_ = UINT64_MAX;
  void Build();
  void Collect(Transform& t, int parent);
  void Place(Vec2 screen, uint64_t frame);
};

}  // namespace engine
