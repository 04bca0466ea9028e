#pragma once
// A source that the owner feeds by hand: OnNext tells every subscriber, synchronously, in
// subscription order. Subscribers that come later do not get earlier items. A button hands
// out its clicks this way (Subject<Unit>, AsObservable()).
#include <memory>
#include <type_traits>

#include "engine/rx/Observable.h"
#include "engine/rx/ObserverList.h"
#include "engine/rx/Unit.h"

namespace engine {

template <class T>
class Subject {
 public:
  Subject() : list_(std::make_shared<ObserverList<T>>()) {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  void OnNext(const T& value) {
    auto keep = list_;
    keep->Notify(value);
  }
  void OnNext() requires std::is_same_v<T, Unit> { OnNext(Unit{}); }

  template <class F>
  Disposable Subscribe(F&& f) {
    return ObserverList<T>::Subscribe(list_, MakeObserver<T>(std::forward<F>(f)));
  }

  // Holds the subject weakly: subscribing after the subject is gone gives an empty token.
  Observable<T> AsObservable() const {
    std::weak_ptr<ObserverList<T>> weak = list_;
    return Observable<T>([weak](typename Observable<T>::Observer next) -> Disposable {
      auto list = weak.lock();
      if (!list) return {};
      return ObserverList<T>::Subscribe(list, std::move(next));
    });
  }
  Observable<T> Where(std::function<bool(const T&)> pred) const {
    return AsObservable().Where(std::move(pred));
  }

  size_t SubscriberCount() const { return list_->Count(); }

 private:
  std::shared_ptr<ObserverList<T>> list_;
};

}  // namespace engine
