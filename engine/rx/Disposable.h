#pragma once
// A subscription token. Dispose() ends the subscription once; further calls do nothing.
// Copies share one subscription. Letting a token go out of scope does not end it: keep it,
// dispose it, or tie it to an object with AddTo so it ends when the object is destroyed.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class CompositeDisposable;
class GameObject;

class Disposable {
 public:
  // An empty token: already disposed.
  Disposable() = default;
  explicit Disposable(std::function<void()> onDispose);

  void Dispose();
  bool IsDisposed() const { return !state_ || state_->disposed; }

  // Disposes this subscription when `object` is freed (at the end of the frame in which its
  // destruction was asked). Disposing earlier unhooks it from the object.
  Disposable AddTo(GameObject* object) const;
  // Hands the subscription to a group that disposes it with the others.
  Disposable AddTo(CompositeDisposable& group) const;

 private:
  struct Tie {
    Ref<GameObject> object;
    int listenerId;
  };
  struct State {
    std::function<void()> onDispose;
    std::vector<Tie> ties;
    bool disposed = false;
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
