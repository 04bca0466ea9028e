#pragma once
// The UI device: lays out every root canvas, routes pointer and touch events and keyboard or
// game-pad navigation, and draws all canvases in one batched pass after the 3D scene.
//
// Frame: BeginFrame (register the UI system after the input system, so the snapshot is
// fresh) lays out, sends this frame's pointer events and moves the selection; handlers run
// there, before behaviours update. Render glides scroll views and, when drawing is enabled (a
// GL context), lays out again with what the frame changed, builds the batch and draws it.
// Screen coordinates are pixels from the bottom-left corner, y up.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/ui/UiBatch.h"
#include "engine/ui/UiLayoutPass.h"
#include "engine/ui/UiNavigator.h"
#include "engine/ui/UiPointerRouter.h"

namespace engine {

class UiRenderer;

class UiSystem : public EngineSystem {
 public:
  UiSystem();
  ~UiSystem() override;

  void SetScreenSize(Vec2 pixels);
  // When on, each BeginFrame first takes the screen size the platform published to
  // engine::Screen (the running game); off by default, for tests that set the size.
  void SetFollowsScreen(bool follows) { followsScreen_ = follows; }
  Vec2 ScreenSize() const { return screen_; }
  // Whether BeginFrame reads the Input snapshot (on by default; tests feed pointers).
  void SetReadsInput(bool reads) { readsInput_ = reads; }
  // Creates the GL renderer; needs a current GL ES 3 context. False with `error` set.
  bool EnableDrawing(std::string& error);
  // Frees the GL renderer; call while its context is still current.
  void DisableDrawing();

  void BeginFrame() override;
  void Render() override;

  // The topmost object under a screen point that takes the pointer (null: none).
  GameObject* HitTest(Vec2 screen) const;
  // Its name, or "" when nothing is there.
  std::string HitTestName(Vec2 screen) const;

  UiSelectable* Selected() const { return navigator_.Selected(); }
  void Select(UiSelectable* selectable) { navigator_.Select(selectable); }
  void ClearSelection() { navigator_.Clear(); }
  void Navigate(NavDirection direction) { navigator_.Move(direction, frame_); }
  void Submit() { navigator_.Submit(); }
  // See UiNavigator::SetScope.
  void SetNavigationScope(std::function<bool(const UiSelectable&)> accepts) {
    navigator_.SetScope(std::move(accepts));
  }

  // Sends events for the pointers present now (one absent now counts as released).
  void ProcessPointers(const std::vector<PointerSample>& pointers);

  // Steps of a frame, for tools and benchmarks: refresh the controls' looks and lay out;
  // build the batch from the last layout.
  void Layout();
  const UiBatch& BuildBatch();
  const UiLayoutPass& LastLayout() const { return layout_; }
  const UiBatch& Batch() const { return batch_; }
  int LastDrawCalls() const;

 private:
  Vec2 screen_{1080, 1920};
  bool readsInput_ = true;
  bool followsScreen_ = false;
  uint64_t frame_ = 0;
  UiLayoutPass layout_;
  UiBatch batch_;
  UiPointerRouter router_;
  UiNavigator navigator_;
  std::unique_ptr<UiRenderer> renderer_;
  std::vector<PointerSample> samples_;  // this frame's pointers (reused)
  // Held-direction repeat of navigation.
  int heldX_ = 0, heldY_ = 0;
  float nextRepeat_ = 0;

  void ReadInput();
  void ReadNavigation();
};

}  // namespace engine
