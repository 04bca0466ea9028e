#pragma once
// Base of everything that lives in a scene (objects and components) and the weak handle
// that tells a live object from a destroyed one.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object& operator=(const Object&) = delete;

  // Unique for the life of the process; never reused.
  uint64_t Id() const { return id_; }
  // True once destruction was requested (the object still exists until the end of the frame).
  bool IsDestroyRequested() const { return destroyRequested_; }

  // Shared flag that turns false when the object is freed; handles keep a weak copy.
  const std::shared_ptr<bool>& LifeToken() const { return life_; }

 protected:
  // A copy is a new object: its own id and life, nothing shared with the original.
  Object(const Object&) : Object() {}
  void MarkDestroyRequested() { destroyRequested_ = true; }
  friend class Runtime;

 private:
  uint64_t id_;
  bool destroyRequested_ = false;
  std::shared_ptr<bool> life_;
};

// A handle to an object that may be freed: Get() answers null once it is gone (destruction
// takes effect at the end of the frame in which it was requested).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object) { Reset(object); }  // NOLINT: implicit from a pointer by design
  void Reset(T* object = nullptr) {
    ptr_ = object;
    life_ = object ? std::weak_ptr<bool>(object->LifeToken()) : std::weak_ptr<bool>();
  }
  T* Get() const { return life_.expired() ? nullptr : ptr_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<bool> life_;
};

}  // namespace engine
