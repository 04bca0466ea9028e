/*
 * Turns a pending Java exception into text by calling its toString(), with a fixed sentence for
 * the cases where that fails.
 */
#include "host/transport/jni/JniException.h"

#include "host/transport/jni/JniLocalRef.h"
#include "host/transport/jni/JniString.h"

namespace host {

std::string JniException::TakePending(JNIEnv* env) {
  JniLocalRef<jthrowable> thrown(env, env->ExceptionOccurred());
  if (!thrown) return {};
  // Must come before the lookups below: JNI forbids most calls while an exception is pending. The
  // local reference keeps the throwable usable after the clear.
  env->ExceptionClear();

  const std::string undescribed = "a Java exception that could not describe itself";
  JniLocalRef<jclass> type(env, env->GetObjectClass(thrown.get()));
  jmethodID toString = env->GetMethodID(type.get(), "toString", "()Ljava/lang/String;");
  if (!toString) {
    env->ExceptionClear();
    return undescribed;
  }
  JniLocalRef<jstring> text(env,
                            static_cast<jstring>(env->CallObjectMethod(thrown.get(), toString)));
  // toString() is Java code and may throw too.
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return undescribed;
  }
  return text ? FromJavaString(env, text.get()) : undescribed;
}

}  // namespace host
