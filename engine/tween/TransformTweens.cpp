/*
 * Builds tweens that read and write a Transform through small lambdas, tied to the life of its
 * owning object. Most go through Placement, which wraps a getter and a setter in a value tween and
 * hands it to Tween::Start. Turning by an angle has its own tween class, because a pair of end
 * rotations cannot express several full turns. The lambdas keep the raw Transform pointer, so the
 * target passed along is what stops a tween from touching a transform whose object is gone.
 */
#include "engine/tween/TransformTweens.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

constexpr float EulerSnap = 1e-3f;  // degrees: readings this close below 360 count as 0

int Index(TweenAxis axis) {
  return static_cast<int>(axis);
}

// An Euler reading with its rounding noise just under 360 folded back to 0, so that a turn
// from "0" does not first run a full circle backwards.
Vec3 EulerStart(Vec3 reading) {
  // A reading of 359.9995 becomes -0.0005, so going to 90 turns about 90 degrees forward instead
  // of about 270 back; 359.99 is left alone.
  for (int i = 0; i < 3; ++i)
    if (360.f - reading[i] < EulerSnap) reading[i] -= 360.f;
  return reading;
}

// Turns by a growing angle about a fixed axis, on top of the rotation read at the start.
class TurnTween : public TweenCore {
 public:
  TurnTween(Transform* transform, Vec3 axis, float degrees)
      : transform_(transform), axis_(glm::normalize(axis)), degrees_(degrees) {}

 protected:
  void Begin() override { start_ = transform_->Rotation(); }
  void Seek(double passTime) override {
    // Each step computes the whole angle from start_ rather than adding to the current rotation,
    // so rounding does not build up and 720 degrees really makes two turns. Multiplying on the
    // left applies the turn after the start rotation, about the world axis.
    transform_->SetRotation(AngleAxis(degrees_ * EasingValue(easing, Progress(passTime)), axis_) *
                            start_);
  }

 private:
  Transform* transform_;
  Vec3 axis_;
  float degrees_;
  Quat start_{1, 0, 0, 0};
};

Object* TargetOf(Transform* transform) {
  assert(transform && "a transform tween needs a transform");
  return &transform->Owner();
}

// A value tween of the transform through the given lambdas, dying with its object.
template <class V, class Get, class Set>
Tween Placement(Transform* t, Get getter, Set setter, V end, float duration) {
  return Tween::Start(MakeValueTween<V>(std::move(getter), std::move(setter), end), TargetOf(t),
                      duration);
}

}  // namespace

Tween TransformTweens::MoveTo(Transform* t, Vec3 world, float duration) {
  return Placement<Vec3>(
      t, [t] { return t->Position(); }, [t](Vec3 p) { t->SetPosition(p); }, world, duration);
}

Tween TransformTweens::MoveLocalTo(Transform* t, Vec3 local, float duration) {
  return Placement<Vec3>(
      t, [t] { return t->LocalPosition(); }, [t](Vec3 p) { t->SetLocalPosition(p); }, local,
      duration);
}

Tween TransformTweens::MoveAxisTo(Transform* t, TweenAxis axis, float world, float duration) {
  int i = Index(axis);
  return Placement<float>(
      t, [t, i] { return t->Position()[i]; },
      [t, i](float v) {
        // The position is read afresh at every step and only one coordinate replaced, so an X
        // tween and a Y tween can run on the same transform together.
        Vec3 p = t->Position();
        p[i] = v;
        t->SetPosition(p);
      },
      world, duration);
}

Tween TransformTweens::MoveLocalAxisTo(Transform* t, TweenAxis axis, float local, float duration) {
  int i = Index(axis);
  return Placement<float>(
      t, [t, i] { return t->LocalPosition()[i]; },
      [t, i](float v) {
        // Same read, replace and write as in MoveAxisTo, in the parent's space.
        Vec3 p = t->LocalPosition();
        p[i] = v;
        t->SetLocalPosition(p);
      },
      local, duration);
}

Tween TransformTweens::ScaleTo(Transform* t, Vec3 scale, float duration) {
  return Placement<Vec3>(
      t, [t] { return t->LocalScale(); }, [t](Vec3 s) { t->SetLocalScale(s); }, scale, duration);
}

Tween TransformTweens::ScaleTo(Transform* t, float uniform, float duration) {
  return ScaleTo(t, Vec3(uniform), duration);
}

Tween TransformTweens::RotateTo(Transform* t, Vec3 degrees, float duration, RotateMode mode) {
  // Angles are interpolated as plain numbers here, which keeps full turns. The quaternion branch
  // below loses them: about one axis, 12 to 380 turns 368 degrees here but only 8 there, since 380
  // and 20 are the same rotation.
  if (mode == RotateMode::EulerAngles)
    return Placement<Vec3>(
        t, [t] { return EulerStart(t->EulerAngles()); }, [t](Vec3 e) { t->SetEulerAngles(e); },
        degrees, duration);
  return Placement<Quat>(
      t, [t] { return t->Rotation(); }, [t](Quat q) { t->SetRotation(q); }, EulerToQuat(degrees),
      duration);
}

Tween TransformTweens::RotateLocalTo(Transform* t, Vec3 degrees, float duration, RotateMode mode) {
  if (mode == RotateMode::EulerAngles)
    return Placement<Vec3>(
        t, [t] { return EulerStart(t->LocalEulerAngles()); },
        [t](Vec3 e) { t->SetLocalEulerAngles(e); }, degrees, duration);
  return Placement<Quat>(
      t, [t] { return t->LocalRotation(); }, [t](Quat q) { t->SetLocalRotation(q); },
      EulerToQuat(degrees), duration);
}

Tween TransformTweens::RotateBy(Transform* t, Vec3 worldAxis, float degrees, float duration) {
  // TurnTween normalizes the axis, which has no meaningful result for zero length.
  assert(glm::length(worldAxis) > 0 && "RotateBy needs an axis");
  return Tween::Start(std::make_shared<TurnTween>(t, worldAxis, degrees), TargetOf(t), duration);
}

}  // namespace engine
