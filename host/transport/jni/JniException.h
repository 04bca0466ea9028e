#pragma once
// Takes the pending Java exception off the calling thread and describes it in one line.
#include <jni.h>

#include <string>

namespace host {

class JniException {
 public:
  // Clears the pending exception and answers its toString() ("" when none was pending).
  // Leaves no exception pending and no local reference behind.
  static std::string TakePending(JNIEnv* env);
};

}  // namespace host
