#pragma once
// A group of subscriptions disposed together: by Dispose() or when the group is destroyed.
// After Dispose() the group stays disposed: a subscription added later is disposed at once.
#include <vector>

#include "engine/rx/Disposable.h"

namespace engine {

class CompositeDisposable {
 public:
  CompositeDisposable() = default;
  ~CompositeDisposable();
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;

  void Add(Disposable subscription);
  void Dispose();
  // Disposes the subscriptions held so far; the group accepts new ones afterwards.
  void Clear();
  bool IsDisposed() const { return disposed_; }
  size_t Count() const { return items_.size(); }

 private:
  std::vector<Disposable> items_;
  bool disposed_ = false;
};

}  // namespace engine
