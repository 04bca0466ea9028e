/*
 * Builds one endless swing when the script starts.
 */
#include "shell/ads/AdBtnAnime.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

void AdBtnAnime::OnStart() {
  engine::Sequence wobble = engine::Sequence::Create(&Owner());
  wobble.Append(engine::TransformTweens::RotateLocalTo(&OwnerTransform(), {0, 0, WobbleDegrees},
                                                       fadeTime, engine::RotateMode::EulerAngles)
                    .SetEasing(engine::Easing::Linear));
  // Each swing returns along the same path, so a full cycle takes twice fadeTime: 1 second at the
  // default 0.5.
  wobble.SetLoops(engine::Tween::Forever, engine::LoopMode::BackAndForth).SetUnscaled();
}
