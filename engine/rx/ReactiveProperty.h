#pragma once
// One value (bool, int, float, an enumeration, anything copyable with ==) that tells its
// subscribers when it changes.
// - SetValue notifies only when the new value differs from the held one (operator!=), inside
//   the call, in subscription order, after the value is stored.
// - Subscribe delivers the current value at once and then every change; SubscribeChanges
//   (and Changes()) skip the current value.
// Subscriptions hold the property weakly: a token disposed after the property is gone does
// nothing, and a property destroyed by one of its own subscribers finishes the pass safely.
#include <memory>
#include <utility>

#include "engine/rx/Observable.h"
#include "engine/rx/ObserverList.h"

namespace engine {

template <class T>
class ReactiveProperty {
 public:
  explicit ReactiveProperty(T initial = T{})
      : state_(std::make_shared<State>(std::move(initial))) {}
  ReactiveProperty(const ReactiveProperty&) = delete;
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;

  const T& Value() const { return state_->value; }
  void SetValue(T value) {
    if (!(state_->value != value)) return;
    state_->value = value;
    std::shared_ptr<State> keep = state_;
    keep->list.Notify(value);
  }

  template <class F>
  Disposable Subscribe(F&& f) {
    return SubscribeTo(state_, MakeObserver<T>(std::forward<F>(f)), true);
  }
  template <class F>
  Disposable SubscribeChanges(F&& f) {
    return SubscribeTo(state_, MakeObserver<T>(std::forward<F>(f)), false);
  }

  // The current value on subscription, then every change.
  Observable<T> AsObservable() const { return View(true); }
  // Every change, without the current value.
  Observable<T> Changes() const { return View(false); }
  Observable<T> Where(std::function<bool(const T&)> pred) const {
    return AsObservable().Where(std::move(pred));
  }

  size_t SubscriberCount() const { return state_->list.Count(); }

 private:
  struct State {
    explicit State(T v) : value(std::move(v)) {}
    T value;
    ObserverList<T> list;
  };
  using Observer = typename Observable<T>::Observer;

  static Disposable SubscribeTo(const std::shared_ptr<State>& state, Observer observer,
                                bool withCurrent) {
    std::shared_ptr<ObserverList<T>> list(state, &state->list);
    return ObserverList<T>::Subscribe(list, std::move(observer),
                                      withCurrent ? &state->value : nullptr);
  }

  Observable<T> View(bool withCurrent) const {
    std::weak_ptr<State> weak = state_;
    return Observable<T>([weak, withCurrent](Observer next) -> Disposable {
      auto state = weak.lock();
      if (!state) return {};
      return SubscribeTo(state, std::move(next), withCurrent);
    });
  }

  std::shared_ptr<State> state_;
};

}  // namespace engine
