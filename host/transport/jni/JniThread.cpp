#include "host/transport/jni/JniThread.h"

#include "engine/core/Log.h"

namespace host {

namespace {

// Detaches the thread from the VM when a thread that this file attached ends.
struct Detacher {
  JavaVM* vm = nullptr;
  ~Detacher() {
    if (vm) vm->DetachCurrentThread();
  }
};

thread_local Detacher detacher;

}  // namespace

JNIEnv* JniThread::Env(JavaVM* vm) {
  JNIEnv* env = nullptr;
  jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (state == JNI_OK) return env;
  if (state != JNI_EDETACHED) {
    engine::Log::Error("the Java VM does not support JNI 1.6");
    return nullptr;
  }
  JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("quorbelin-host-call"), nullptr};
#if defined(__ANDROID__)
  jint attached = vm->AttachCurrentThreadAsDaemon(&env, &args);  // takes JNIEnv** there
#else
  jint attached = vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), &args);
#endif
  if (attached != JNI_OK) {
    engine::Log::Error("could not attach this thread to the Java VM");
    return nullptr;
  }
  detacher.vm = vm;
  return env;
}

}  // namespace host
