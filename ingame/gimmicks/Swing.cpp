/*
 * Hands the whole motion to one endless tween at start, so the prop needs no step code of its own.
 */
#include "ingame/gimmicks/Swing.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"

void Swing::OnStart() {
  if (!Owner().GetComponent<engine::Rigidbody>()) {
    Refuse("is on an object without a body; it stands still");
    return;
  }
  // Each leg starts where the last one ended, so the rotation never jumps; a full cycle takes 4 s.
  swing_ = engine::TransformTweens::RotateLocalTo(&OwnerTransform(), Target, Seconds,
                                                  engine::RotateMode::Shortest)
               .SetEasing(engine::Easing::Linear)
               .SetLoops(engine::Tween::Forever, engine::LoopMode::BackAndForth)
               .SetFixedStep();
}
