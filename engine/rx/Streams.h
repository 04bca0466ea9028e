#pragma once
// Streams driven by the main loop.
//
//   Streams::EveryUpdate(&Owner()).Where([this](Unit) { return backWanted_; })
//       .Subscribe([] { ... }).AddTo(&Owner());
//   Streams::Timer(60).Subscribe([this] { ShowRetryHint(); }).AddTo(&Owner());
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"

namespace engine {

class GameObject;

class Streams {
 public:
  // One item per frame, from the object's update pass, while the object is active in the
  // hierarchy; ends when the object is destroyed. The first tick comes in the update pass
  // after the subscription (the next frame's when subscribed during an update).
  static Observable<Unit> EveryUpdate(GameObject* object);
  // One item once `seconds` have passed after the subscription, on scaled game time (stopped
  // while the time scale is 0) or, with `unscaled`, on real time. Fires after routines and
  // delayed calls of that frame. Disposing before then cancels it.
  static Observable<Unit> Timer(float seconds, bool unscaled = false);
};

}  // namespace engine
