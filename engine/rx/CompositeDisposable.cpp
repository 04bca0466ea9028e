#include "engine/rx/CompositeDisposable.h"

namespace engine {

CompositeDisposable::~CompositeDisposable() {
  Clear();
}

void CompositeDisposable::Add(Disposable subscription) {
  if (disposed_) {
    subscription.Dispose();
    return;
  }
  items_.push_back(std::move(subscription));
}

void CompositeDisposable::Dispose() {
  disposed_ = true;
  Clear();
}

void CompositeDisposable::Clear() {
  // A dispose action may add to or clear this group; work on a detached list.
  std::vector<Disposable> items = std::move(items_);
  items_.clear();
  for (Disposable& d : items) d.Dispose();
}

}  // namespace engine
