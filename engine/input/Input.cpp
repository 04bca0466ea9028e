/*
 * Turns queued device events into one input snapshot per frame. Feed only appends to a queue;
 * BeginFrame takes that queue, clears the previous frame's changes and applies the events in the
 * order they came. The queries read the result from one shared State, so what they say about keys,
 * touches and axes holds until the next BeginFrame or Reset. The mutex guards the queue alone:
 * Feed may run on another thread, while queries belong on the thread that calls BeginFrame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <set>

namespace engine {
namespace {

// Names compare as string views, so a query by a literal builds no string.
using NameSet = std::set<std::string, std::less<>>;

// A name stays in held until its release, while down and up cover one frame. A press and release
// in the same frame leave it in down and up but not in held.
struct ButtonSet {
  NameSet held, down, up;
  void Press(const std::string& n) {
    // Insertion fails for a name already held, so repeated key events do not report a second
    // press.
    if (held.insert(n).second) down.insert(n);
  }
  void Release(const std::string& n) {
    if (held.erase(n)) up.insert(n);
  }
  void NewFrame() {
    down.clear();
    up.clear();
  }
};

struct State {
  std::mutex queueMutex;
  std::vector<InputEvent> queue;
  ButtonSet keys, pads, pointer;
  std::map<std::string, float, std::less<>> padAxes;
  Vec2 pointerPosition{0};
  bool pointerIsMouse = true;
  std::vector<TouchPoint> touches;
};
State& S() {
  static State s;
  return s;
}

std::string PadName(const std::string& number) {
  return "joystick button " + number;
}

float KeyAxis(std::string_view negA, std::string_view negB, std::string_view posA,
              std::string_view posB) {
  const NameSet& k = S().keys.held;
  float v = 0;
  // Opposite keys held together cancel out: -1 + 1 gives 0.
  if (k.count(negA) || k.count(negB)) v -= 1;
  if (k.count(posA) || k.count(posB)) v += 1;
  return v;
}

void Apply(const InputEvent& e) {
  State& s = S();
  switch (e.kind) {
    case InputEvent::Kind::KeyDown:
      s.keys.Press(e.name);
      break;
    case InputEvent::Kind::KeyUp:
      s.keys.Release(e.name);
      break;
    case InputEvent::Kind::PointerDown:
      s.pointerPosition = e.position;
      s.pointer.Press(std::to_string(e.id));
      break;
    case InputEvent::Kind::PointerUp:
      s.pointerPosition = e.position;
      s.pointer.Release(std::to_string(e.id));
      break;
    case InputEvent::Kind::PointerMove:
      s.pointerPosition = e.position;
      break;
    case InputEvent::Kind::TouchDown:
      s.touches.push_back({e.id, e.position, TouchPhase::Began, true});
      break;
    case InputEvent::Kind::TouchMove:
      for (auto& t : s.touches)
        if (t.fingerId == e.id) {
          t.position = e.position;
          // A touch that began this frame keeps Began even after moving, so its start is not
          // hidden from the frame's readers.
          if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
        }
      break;
    case InputEvent::Kind::TouchUp:
      for (auto& t : s.touches)
        if (t.fingerId == e.id) {
          t.position = e.position;
          // The touch stays listed as Ended until the next BeginFrame. beganThisFrame is left
          // alone, so a quick tap still shows that it started here.
          t.phase = TouchPhase::Ended;
        }
      break;
    case InputEvent::Kind::PadDown:
      s.pads.Press(PadName(e.name));
      break;
    case InputEvent::Kind::PadUp:
      s.pads.Release(PadName(e.name));
      break;
    case InputEvent::Kind::PadAxis:
      s.padAxes[e.name] = std::clamp(e.value, -1.f, 1.f);
      break;
  }
}

// Virtual buttons are made of keys and pad buttons.
const std::map<std::string, std::pair<std::string, std::string>, std::less<>>& Virtuals() {
  static const std::map<std::string, std::pair<std::string, std::string>, std::less<>> v{
      {"Submit", {"Return", "joystick button 16"}}, {"Cancel", {"Escape", "joystick button 17"}}};
  return v;
}

// `which` picks held, down or up, so one lookup serves all three button queries. A virtual name
// matches through its key or its pad button; other names are looked up among pad buttons only, so
// a key name gives false.
bool Query(std::string_view name, const NameSet ButtonSet::*which) {
  State& s = S();
  auto it = Virtuals().find(name);
  if (it == Virtuals().end()) return (s.pads.*which).count(name) > 0;
  return (s.keys.*which).count(it->second.first) > 0 ||
         (s.pads.*which).count(it->second.second) > 0;
}

}  // namespace

bool Input::GetKey(std::string_view n) {
  return S().keys.held.count(n) > 0;
}
bool Input::GetKeyDown(std::string_view n) {
  return S().keys.down.count(n) > 0;
}
bool Input::GetKeyUp(std::string_view n) {
  return S().keys.up.count(n) > 0;
}
bool Input::AnyKeyDown() {
  return !S().keys.down.empty();
}

bool Input::GetPointer(int b) {
  return S().pointer.held.count(std::to_string(b)) > 0;
}
bool Input::GetPointerDown(int b) {
  return S().pointer.down.count(std::to_string(b)) > 0;
}
bool Input::GetPointerUp(int b) {
  return S().pointer.up.count(std::to_string(b)) > 0;
}
Vec2 Input::PointerPosition() {
  return S().pointerPosition;
}
bool Input::PointerIsMouse() {
  return S().pointerIsMouse;
}
void Input::SetPointerIsMouse(bool mouse) {
  S().pointerIsMouse = mouse;
}

int Input::TouchCount() {
  return static_cast<int>(S().touches.size());
}
// An index out of range gives a default TouchPoint, whose phase is Began, so check TouchCount
// first.
TouchPoint Input::GetTouch(int i) {
  auto& t = S().touches;
  return i >= 0 && i < static_cast<int>(t.size()) ? t[i] : TouchPoint{};
}
const std::vector<TouchPoint>& Input::Touches() {
  return S().touches;
}

bool Input::GetButton(std::string_view n) {
  return Query(n, &ButtonSet::held);
}
bool Input::GetButtonDown(std::string_view n) {
  return Query(n, &ButtonSet::down);
}
bool Input::GetButtonUp(std::string_view n) {
  return Query(n, &ButtonSet::up);
}

namespace {
// The pad axis `name`, 0 when it has not moved yet.
float PadAxis(std::string_view name) {
  const auto& axes = S().padAxes;
  auto it = axes.find(name);
  return it == axes.end() ? 0.f : it->second;
}
}  // namespace

float Input::GetAxis(std::string_view name) {
  State& s = S();
  float keys = 0, stick = 0, dpad = 0;
  if (name == "Horizontal") {
    keys = KeyAxis("Left", "A", "Right", "D");
    stick = PadAxis("LeftX");
    dpad = (s.pads.held.count("joystick button 3") ? 1.f : 0.f) -
           (s.pads.held.count("joystick button 2") ? 1.f : 0.f);
  } else if (name == "Vertical") {
    keys = KeyAxis("Down", "S", "Up", "W");
    stick = PadAxis("LeftY");
    dpad = (s.pads.held.count("joystick button 0") ? 1.f : 0.f) -
           (s.pads.held.count("joystick button 1") ? 1.f : 0.f);
  } else {
    return PadAxis(name);
  }
  // The strongest source wins rather than the sum, and on a tie the earlier one stays: keys, then
  // stick, then d-pad. Keys 0, stick 0.3 and d-pad -1 give -1; keys 1 and stick -1 give 1.
  float best = keys;
  for (float v : {stick, dpad})
    if (std::fabs(v) > std::fabs(best)) best = v;
  return std::clamp(best, -1.f, 1.f);
}

void Input::Feed(const InputEvent& event) {
  std::lock_guard lock(S().queueMutex);
  S().queue.push_back(event);
}

void Input::BeginFrame() {
  State& s = S();
  std::vector<InputEvent> events;
  {
    std::lock_guard lock(s.queueMutex);
    // Swapping keeps the lock short; events fed from here on wait for the next frame.
    events.swap(s.queue);
  }
  // Old changes must go before the new events are applied, or this frame's presses would be erased
  // unseen.
  s.keys.NewFrame();
  s.pads.NewFrame();
  s.pointer.NewFrame();
  // Touches that ended last frame leave; the others become stationary until they move.
  s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                 [](const TouchPoint& t) {
                                   return t.phase == TouchPhase::Ended ||
                                          t.phase == TouchPhase::Canceled;
                                 }),
                  s.touches.end());
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.beganThisFrame = false;
  }
  for (const InputEvent& e : events) Apply(e);
}

// Drops held names without reporting a release, and leaves pointerIsMouse as it was.
void Input::Reset() {
  State& s = S();
  std::lock_guard lock(s.queueMutex);
  s.queue.clear();
  s.keys = {};
  s.pads = {};
  s.pointer = {};
  s.padAxes.clear();
  s.touches.clear();
  s.pointerPosition = Vec2(0);
}

}  // namespace engine
