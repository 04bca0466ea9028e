#pragma once
// Owns one JNI local reference and deletes it when it goes out of scope, so every path out of
// a native call (including the failing ones) releases what it created.
#include <jni.h>

#include <utility>

namespace host {

template <class T>
class JniLocalRef {
 public:
  JniLocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
  ~JniLocalRef() {
    if (ref_) env_->DeleteLocalRef(ref_);
  }
  JniLocalRef(const JniLocalRef&) = delete;
  JniLocalRef& operator=(const JniLocalRef&) = delete;

  T get() const { return ref_; }
  explicit operator bool() const { return ref_ != nullptr; }

 private:
  JNIEnv* env_;
  T ref_;
};

}  // namespace host
