#include "engine/rx/Disposable.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/rx/CompositeDisposable.h"

namespace engine {

Disposable::Disposable(std::function<void()> onDispose) : state_(std::make_shared<State>()) {
  state_->onDispose = std::move(onDispose);
}

void Disposable::Dispose() {
  if (IsDisposed()) return;
  std::shared_ptr<State> keep = state_;  // the dispose action may drop the last other copy
  keep->disposed = true;
  for (Tie& tie : keep->ties)
    if (GameObject* o = tie.object.Get()) o->RemoveDestroyListener(tie.listenerId);
  keep->ties.clear();
  std::function<void()> action = std::move(keep->onDispose);
  keep->onDispose = nullptr;
  if (action) action();
}

Disposable Disposable::AddTo(GameObject* object) const {
  assert(object && "AddTo needs a live object");
  if (IsDisposed()) return *this;
  // The object keeps the subscription: a token dropped by the caller still ends with it.
  int id = object->AddDestroyListener([state = state_] {
    Disposable token;
    token.state_ = state;
    token.Dispose();
  });
  state_->ties.push_back({object, id});
  return *this;
}

Disposable Disposable::AddTo(CompositeDisposable& group) const {
  group.Add(*this);
  return *this;
}

}  // namespace engine
