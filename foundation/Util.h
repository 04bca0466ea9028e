#pragma once
// Touch queries that read the same on desktop (mouse) and on a touch screen, and null-safe
// callback calls.
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"

namespace engine {
class Camera;
}

class Util {
 public:
  enum class TouchInfo { BEGAN = 0, MOVED = 1, STATIONARY = 2, ENDED = 3, CANCELED = 4, NONE = 99 };

  // Desktop (mouse pointer): button 0 went down → BEGAN, held → MOVED, went up → ENDED, else
  // NONE. Touch screen: NONE without a finger, else the phase of touch 0.
  static TouchInfo GetTouch();
  // Pixels from the bottom-left corner; zero when nothing touches.
  static engine::Vec3 GetTouchPosition();
  // GetTouchPosition() seen through `camera` (its z, 0, is the distance from the camera).
  static engine::Vec3 GetTouchWorldPosition(const engine::Camera& camera);

  // Calls `event` with the arguments, converted to its parameter types (an int for a float
  // parameter, a literal for a const std::string&); does nothing when `event` is empty. The
  // parameter types come from `event` alone, so the call never has to match them exactly.
  template <class... Params>
  static void SafeCall(const std::function<void(Params...)>& event,
                       std::type_identity_t<Params>... args) {
    if (event) event(std::forward<Params>(args)...);
  }

 private:
  static inline engine::Vec3 TouchPosition{0};
};
