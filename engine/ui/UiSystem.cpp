#include "engine/ui/UiSystem.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiResources.h"
#include "engine/ui/UiScrollView.h"

namespace engine {

namespace {
constexpr float AxisPress = 0.5f;        // axis value that counts as a direction held
constexpr float RepeatDelay = 0.4f;      // seconds before a held direction repeats
constexpr float RepeatInterval = 0.12f;  // seconds between repeats
}  // namespace

UiSystem::UiSystem() = default;
UiSystem::~UiSystem() = default;

// A size with a zero or negative side is ignored, so layout keeps the last usable one.
void UiSystem::SetScreenSize(Vec2 pixels) {
  if (pixels.x > 0 && pixels.y > 0) screen_ = pixels;
}

bool UiSystem::EnableDrawing(std::string& error) {
  renderer_ = UiRenderer::Create(error);
  return renderer_ != nullptr;
}

void UiSystem::DisableDrawing() {
  renderer_.reset();
}

int UiSystem::LastDrawCalls() const {
  return renderer_ ? renderer_->LastDrawCalls() : 0;
}

// Controls refresh first because that can change what is laid out: a toggle switches its checkmark
// object there. A frame that also draws raises the frame number twice.
void UiSystem::Layout() {
  for (UiSelectable* s : UiSelectable::Enabled()) s->Refresh();
  layout_.Run(screen_, ++frame_);
}

GameObject* UiSystem::HitTest(Vec2 p) const {
  const auto& nodes = layout_.Nodes();
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    const UiNode& n = *it;
    // The clip's edges count as inside.
    if (!n.hittable || p.x < n.clip.x || p.y < n.clip.y || p.x > n.clip.z || p.y > n.clip.w)
      continue;
    bool target = false;
    for (const UiGraphic* g : n.graphics)
      target = target || (g->acceptsPointer && g->IsActiveAndEnabled());
    // The box is in the node's own space, so the point goes back through the inverse transform. A
    // miss lets the search go on to nodes drawn earlier.
    if (target && n.box.Contains(n.toScreen.Inverse().Apply(p))) return n.object;
  }
  return nullptr;
}

std::string UiSystem::HitTestName(Vec2 screen) const {
  const GameObject* hit = HitTest(screen);
  return hit ? hit->Name() : std::string();
}

void UiSystem::ProcessPointers(const std::vector<PointerSample>& pointers) {
  router_.NewFrame();
  Route(pointers);
}

void UiSystem::Route(const std::vector<PointerSample>& pointers) {
  router_.Process(
      pointers, [this](Vec2 p) { return HitTest(p); },
      [this](GameObject* hit) {
        // A press selects the control it lands on, or clears the selection.
        navigator_.Select(hit ? hit->GetComponentInParent<UiSelectable>() : nullptr);
      });
}

void UiSystem::ReadInput() {
  router_.NewFrame();
  // A press and a release of one pointer within this frame: the state between them goes first
  // (pressed after a press and release, released after a release and a new press), so a tap
  // shorter than a frame is a click and a quick second click is not lost.
  const bool mouse = Input::PointerIsMouse();
  const bool mouseBoth = mouse && Input::GetPointerDown(0) && Input::GetPointerUp(0);
  bool touchBoth = false;
  for (const TouchPoint& t : Input::Touches()) touchBoth = touchBoth || t.beganThisFrame;
  for (int pass = mouseBoth || touchBoth ? 0 : 1; pass < 2; ++pass) {
    const bool between = pass == 0;
    std::vector<PointerSample>& samples = samples_;
    samples.clear();
    if (mouse) {
      const bool held = Input::GetPointer(0);
      samples.push_back({-1, Input::PointerPosition(), between && mouseBoth ? !held : held, true});
    }
    for (const TouchPoint& t : Input::Touches()) {
      const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
      samples.push_back({t.fingerId, t.position, !ended || (between && t.beganThisFrame), false});
    }
    Route(samples);
  }
}

void UiSystem::ReadNavigation() {
  const float h = Input::GetAxis("Horizontal"), v = Input::GetAxis("Vertical");
  const int x = h > AxisPress ? 1 : (h < -AxisPress ? -1 : 0);
  const int y = v > AxisPress ? 1 : (v < -AxisPress ? -1 : 0);
  const float now = Time::UnscaledTime();
  const bool changed = x != heldX_ || y != heldY_;
  heldX_ = x;
  heldY_ = y;
  // A new direction acts at once, then waits 0.4 s, then repeats every 0.12 s: held from 2.0, it
  // moves at 2.0, 2.4 and 2.52 at the earliest. On a diagonal the vertical axis wins.
  if ((x || y) && (changed || now >= nextRepeat_)) {
    nextRepeat_ = now + (changed ? RepeatDelay : RepeatInterval);
    if (y)
      Navigate(y > 0 ? NavDirection::Up : NavDirection::Down);
    else
      Navigate(x > 0 ? NavDirection::Right : NavDirection::Left);
  }
  if (Input::GetButtonDown("Submit")) Submit();
}

void UiSystem::BeginFrame() {
  if (followsScreen_)
    SetScreenSize({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
  // Pointers are tested against the nodes, so layout must precede input.
  Layout();
  if (!readsInput_) return;
  ReadInput();
  ReadNavigation();
}

const UiBatch& UiSystem::BuildBatch() {
  batch_.Clear();
  UiResources& resources = UiResources::Get();
  for (const UiNode& n : layout_.Nodes()) {
    // A graphic draws in its own object's rectangle; one without a UiRect draws nothing.
    if (!n.rect || n.graphics.empty() || n.alpha <= 0 || n.clip.x >= n.clip.z ||
        n.clip.y >= n.clip.w)
      continue;
    for (UiGraphic* g : n.graphics) {
      if (!g->IsActiveAndEnabled()) continue;
      UiDrawContext ctx{*n.rect, n.alpha, n.clip, n.pixelsPerUnit, batch_, resources};
      g->Draw(ctx);
    }
  }
  return batch_;
}

void UiSystem::Render() {
  const float dt = Time::UnscaledDeltaTime();
  for (const UiNode& n : layout_.Nodes())
    if (n.scrollView && n.scrollView->IsActiveAndEnabled()) n.scrollView->Tick(dt);
  // Without a GL renderer (or on a frame that draws nothing) nothing is shown: no second
  // layout, no batch, no text shaping (and so no fonts or atlas are ever loaded). The next
  // BeginFrame lays out before anyone reads it.
  if (!renderer_ || !Runtime::Get().Drawing()) return;
  Layout();
  BuildBatch();
  renderer_->Draw(batch_, UiResources::Get().Atlas(), screen_);
}

}  // namespace engine
