#pragma once
// Asks the host for a background picture ("CustomizeImg" with its index). A host that never
// answers must not hold a screen: after TimeoutSeconds of real time the screen goes on without
// a picture, and a late answer is ignored.
#include <functional>

#include "engine/core/Behaviour.h"
#include "host/HostPicture.h"

class PictureRequest {
 public:
  static constexpr float TimeoutSeconds = 2.0f;  // real time

  // `then` runs once on the main loop: with the host's picture (null: it has none) or with null
  // after the time-out. Nothing runs once `owner` is gone.
  static void Request(engine::Behaviour& owner, int index,
                      std::function<void(HostPictureRef)> then);
};
