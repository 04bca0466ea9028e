#pragma once
// Runs a clean-up when the scope it was made in is left, by any return or exception, so that
// a function with several ways out tears down in one place and one order.
#include <utility>

namespace engine {

template <class F>
class ScopeExit {
 public:
  explicit ScopeExit(F cleanUp) : cleanUp_(std::move(cleanUp)) {}
  ~ScopeExit() { cleanUp_(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  F cleanUp_;
};

}  // namespace engine
