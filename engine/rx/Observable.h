#pragma once
// A stream of items of type T that can be subscribed to. Sources (Subject, ReactiveProperty,
// ReactiveCollection, Streams) hand these out; operators return new observables without
// touching the source. An empty observable never emits.
//
//   model.IsFinish.AsObservable().Where([](bool v) { return v; })
//       .Subscribe([this] { OnFinished(); })
//       .AddTo(&Owner());
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/rx/Disposable.h"
#include "engine/rx/ObserverList.h"

namespace engine {

template <class T>
class Observable {
 public:
  using Observer = std::function<void(const T&)>;
  using Source = std::function<Disposable(Observer)>;

  Observable() = default;
  explicit Observable(Source source) : source_(std::move(source)) {}

  // `f` takes the item (by value or const reference) or nothing.
  template <class F>
  Disposable Subscribe(F&& f) const {
    if (!source_) return {};
    return source_(MakeObserver<T>(std::forward<F>(f)));
  }

  // Passes only the items for which `pred` holds.
  Observable Where(std::function<bool(const T&)> pred) const {
    return Observable([source = source_, pred](Observer next) -> Disposable {
      if (!source) return {};
      return source([pred, next](const T& v) {
        if (pred(v)) next(v);
      });
    });
  }

  // Maps each item through `map`.
  template <class F>
  auto Select(F map) const -> Observable<std::decay_t<std::invoke_result_t<F&, const T&>>> {
    using U = std::decay_t<std::invoke_result_t<F&, const T&>>;
    return Observable<U>(
        [source = source_, map](std::function<void(const U&)> next) mutable -> Disposable {
          if (!source) return {};
          return source([map, next](const T& v) mutable { next(map(v)); });
        });
  }

 private:
  Source source_;
};

}  // namespace engine
