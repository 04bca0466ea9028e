#pragma once
// Tweens of a Transform's placement. Every one dies with the transform's object and starts
// from the placement read when it starts. Positions in world units (metres, or canvas units
// under a canvas), angles in degrees.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

enum class TweenAxis { X, Y, Z };

enum class RotateMode {
  Shortest,    // along the shorter arc to the target rotation
  EulerAngles  // each Euler angle from its reading (0..360) to the given value, which may
               // lie beyond 360: 12 -> 380 turns 368 degrees
};

class TransformTweens {
 public:
  static Tween MoveTo(Transform* transform, Vec3 world, float duration);
  static Tween MoveLocalTo(Transform* transform, Vec3 local, float duration);
  // One coordinate; the other two keep whatever they are at each step.
  static Tween MoveAxisTo(Transform* transform, TweenAxis axis, float world, float duration);
  static Tween MoveLocalAxisTo(Transform* transform, TweenAxis axis, float local, float duration);

  static Tween ScaleTo(Transform* transform, Vec3 scale, float duration);
  static Tween ScaleTo(Transform* transform, float uniform, float duration);

  static Tween RotateTo(Transform* transform, Vec3 worldEulerDegrees, float duration,
                        RotateMode mode = RotateMode::Shortest);
  static Tween RotateLocalTo(Transform* transform, Vec3 localEulerDegrees, float duration,
                             RotateMode mode = RotateMode::Shortest);
  // Turns by `degrees` about `worldAxis` (clockwise looking along it), on top of the rotation
  // at the start; any number of turns.
  static Tween RotateBy(Transform* transform, Vec3 worldAxis, float degrees, float duration);
};

}  // namespace engine
