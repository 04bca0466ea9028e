#pragma once
// A list that tells its subscribers of each added element, synchronously, in subscription
// order, after the element is stored. Removal and clearing are silent.
#include <memory>
#include <utility>
#include <vector>

#include "engine/rx/Observable.h"
#include "engine/rx/ObserverList.h"

namespace engine {

template <class T>
class ReactiveCollection {
 public:
  ReactiveCollection() : state_(std::make_shared<State>()) {}
  ReactiveCollection(const ReactiveCollection&) = delete;
  ReactiveCollection& operator=(const ReactiveCollection&) = delete;

  void Add(T item) {
    state_->items.push_back(item);
    std::shared_ptr<State> keep = state_;
    keep->list.Notify(item);
  }
  void RemoveAt(size_t index) { state_->items.erase(state_->items.begin() + index); }
  void Clear() { state_->items.clear(); }

  size_t Count() const { return state_->items.size(); }
  const T& operator[](size_t index) const { return state_->items.at(index); }
  const std::vector<T>& Items() const { return state_->items; }
  auto begin() const { return state_->items.begin(); }
  auto end() const { return state_->items.end(); }

  // Each element added from now on (elements already held are not replayed).
  template <class F>
  Disposable SubscribeAdd(F&& f) {
    return ObserverList<T>::Subscribe(ListOf(state_), MakeObserver<T>(std::forward<F>(f)));
  }
  Observable<T> ObserveAdd() const {
    std::weak_ptr<State> weak = state_;
    return Observable<T>([weak](typename Observable<T>::Observer next) -> Disposable {
      auto state = weak.lock();
      if (!state) return {};
      return ObserverList<T>::Subscribe(ListOf(state), std::move(next));
    });
  }

 private:
  struct State {
    std::vector<T> items;
    ObserverList<T> list;
  };
  static std::shared_ptr<ObserverList<T>> ListOf(const std::shared_ptr<State>& state) {
    return std::shared_ptr<ObserverList<T>>(state, &state->list);
  }
  std::shared_ptr<State> state_;
};

}  // namespace engine
