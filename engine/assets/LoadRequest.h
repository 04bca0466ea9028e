#pragma once
// An asynchronous load: made by ResourceStore::LoadAsync, completed by the store's next Tick
// (the start of the next frame), never within the frame that asked. Poll IsDone() or wait
// with a routine (`WaitUntil done{[r] { return r->IsDone(); }}; co_await done;`).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class ResourceStore;

template <class T>
class LoadRequest {
 public:
  explicit LoadRequest(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const { return path_; }
  bool IsDone() const { return done_; }
  // The asset once done; null before, and when the path holds no asset of this kind.
  const std::shared_ptr<T>& Result() const { return result_; }
  // Runs `callback` with the result when the request completes (at once if it already has).
  void OnDone(std::function<void(const std::shared_ptr<T>&)> callback) {
    if (done_) {
      callback(result_);
    } else {
      callbacks_.push_back(std::move(callback));
    }
  }

 private:
  friend class ResourceStore;
  void Complete(std::shared_ptr<T> result) {
    result_ = std::move(result);
    done_ = true;
    for (auto& callback : std::exchange(callbacks_, {})) callback(result_);
  }

  std::string path_;
  std::shared_ptr<T> result_;
  bool done_ = false;
  std::vector<std::function<void(const std::shared_ptr<T>&)>> callbacks_;
};

}  // namespace engine
