/*
 * Builds streams that do nothing until subscribed to: each subscription then finds the object's
 * ticker or starts a timer of its own.
 */
#include "engine/rx/Streams.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/rx/TimerSystem.h"
#include "engine/rx/UpdateTicker.h"

namespace engine {

Observable<Unit> Streams::EveryUpdate(GameObject* object) {
  assert(object && "EveryUpdate needs an object");
  Ref<GameObject> ref = object;
  return Observable<Unit>([ref](Observable<Unit>::Observer next) -> Disposable {
    GameObject* o = ref.Get();
    // The stream may be kept longer than its object; subscribing then gives an empty token.
    if (!o || o->IsDestroyRequested()) return {};
    auto* ticker = o->GetComponent<UpdateTicker>();
    // Added once; later subscriptions to the same object share this ticker.
    if (!ticker) ticker = o->AddComponent<UpdateTicker>();
    return ticker->Ticks().Subscribe(std::move(next));
  });
}

Observable<Unit> Streams::Timer(float seconds, bool unscaled) {
  return Observable<Unit>([seconds, unscaled](Observable<Unit>::Observer next) -> Disposable {
    return TimerSystem::Installed().Add(seconds, unscaled, [next] { next(Unit{}); });
  });
}

}  // namespace engine
