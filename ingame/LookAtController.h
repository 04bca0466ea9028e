#pragma once
// On a spectator figure with a FigureAnimator: turns its upper body and head toward the
// player's head. At start it takes the animator on its own object, the main camera's position
// as the first point to look at, and the head of the first PlayerViewModel under the scene
// object named "Player"; each frame the point follows that head; in the animator's look pass
// it asks for the whole look (weight 1) with body 0.1, head 0.8, eyes 0 and clamp 0.
// Without an animator it does nothing; without a player under "Player" it keeps looking at
// where the camera was (one log line each).
#include "engine/anim/FigureAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class LookAtController : public engine::Behaviour, public engine::LookPass {
 public:
  static constexpr engine::LookWeights Look{
      .weight = 1, .body = 0.1f, .head = 0.8f, .eyes = 0, .clamp = 0};

  engine::Vec3 TargetPosition() const { return targetPos; }
  engine::Transform* Target() const { return _target.Get(); }

  void OnLookPass(engine::FigureAnimator& animator) override;
  const char* TypeName() const override { return "LookAtController"; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Ref<engine::FigureAnimator> animator;
  engine::Vec3 targetPos{0};
  engine::Ref<engine::Transform> _target;
};
