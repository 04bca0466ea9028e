#pragma once
// A snapshot of components of one type (Runtime::Live<T>): iterate it with a range-for and
// keep it for as long as needed. The Runtime rebuilds its cached list only after the scene's
// structure changed, into a new vector, so a snapshot in hand never changes under its loop.
// Pointers in it stay valid until the end of the frame (destruction is deferred).
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

template <class T>
class ComponentList {
 public:
  explicit ComponentList(std::shared_ptr<const std::vector<T*>> items) : items_(std::move(items)) {}

  auto begin() const { return items_->begin(); }
  auto end() const { return items_->end(); }
  size_t size() const { return items_->size(); }
  bool empty() const { return items_->empty(); }
  T* front() const { return items_->front(); }
  T* operator[](size_t i) const { return (*items_)[i]; }
  const std::vector<T*>& Items() const { return *items_; }

 private:
  std::shared_ptr<const std::vector<T*>> items_;
};

}  // namespace engine
