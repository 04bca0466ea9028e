#pragma once
// The JNIEnv of the calling thread. A thread the Java VM does not know yet is attached as a
// daemon (it never holds up the VM's shutdown) and detached again when the thread ends.
#include <jni.h>

namespace host {

class JniThread {
 public:
  // Null when the thread cannot be attached (logged).
  static JNIEnv* Env(JavaVM* vm);
};

}  // namespace host
