/*
 * Starts a Java VM inside the test process and wraps static calls on a Java test class. The public
 * functions all go through Get(), whose static local runs Start() on first use; later calls reuse
 * the stored VM, environment and class. A setup step or method lookup that fails aborts the
 * process, while an exception thrown by the called Java method becomes a test failure. A JNIEnv
 * belongs to one thread, so the wrappers must be called on the thread that made the first call.
 */
#include "tests/host/transport/jni/JavaVm.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "host/transport/jni/HostBridgeNatives.h"
#include "host/transport/jni/JniLocalRef.h"
#include "host/transport/jni/JniString.h"

namespace host::testing {

namespace {

struct Vm {
  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  // Start() drops its local reference on return; the global one keeps the class usable in later
  // calls.
  jclass testHost = nullptr;  // global reference
};

[[noreturn]] void Abort(const char* what) {
  std::cerr << "test Java VM: " << what << "\n";
  std::abort();
}

Vm Start() {
  // The first option points into this string, so it has to live until JNI_CreateJavaVM returns.
  std::string classPath = std::string("-Djava.class.path=") + QUORBELIN_TEST_CLASS_PATH;
  JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr},
                            {const_cast<char*>("-Xcheck:jni"), nullptr},
                            {const_cast<char*>("-Xmx64m"), nullptr}};
  // The 3 must match the number of options. JNI_FALSE makes the VM refuse to start on an option it
  // does not recognise.
  JavaVMInitArgs args{JNI_VERSION_1_8, 3, options, JNI_FALSE};
  Vm vm;
  if (JNI_CreateJavaVM(&vm.vm, reinterpret_cast<void**>(&vm.env), &args) != JNI_OK)
    Abort("JNI_CreateJavaVM failed");
  JNIEnv* env = vm.env;
  JniLocalRef<jclass> bridge(env, env->FindClass(HostBridgeNatives::BridgeClass));
  if (!bridge || !HostBridgeNatives::Register(env, bridge.get())) Abort("no GameBridge");
  JniLocalRef<jclass> testHost(env, env->FindClass("com/quorbelin/test/TestHost"));
  if (!testHost) Abort("no TestHost");
  vm.testHost = static_cast<jclass>(env->NewGlobalRef(testHost.get()));
  return vm;
}

Vm& Get() {
  static Vm vm = Start();
  return vm;
}

jmethodID StaticMethod(const char* name, const char* signature) {
  jmethodID id = MainEnv()->GetStaticMethodID(Get().testHost, name, signature);
  if (!id) Abort(name);
  return id;
}

void ExpectNothingPending(const char* method) {
  JNIEnv* env = MainEnv();
  if (env->ExceptionCheck()) {
    // Printing the exception also clears it, so the next JNI call starts with none pending.
    env->ExceptionDescribe();
    ADD_FAILURE() << "TestHost." << method << " threw";
  }
}

}  // namespace

JavaVM* TestVm() {
  return Get().vm;
}
JNIEnv* MainEnv() {
  return Get().env;
}

void CallTestHost(const char* method) {
  MainEnv()->CallStaticVoidMethod(Get().testHost, StaticMethod(method, "()V"));
  ExpectNothingPending(method);
}

int CallTestHostInt(const char* method) {
  jint value = MainEnv()->CallStaticIntMethod(Get().testHost, StaticMethod(method, "()I"));
  ExpectNothingPending(method);
  return value;
}

bool CallTestHostBool(const char* method) {
  jboolean value = MainEnv()->CallStaticBooleanMethod(Get().testHost, StaticMethod(method, "()Z"));
  ExpectNothingPending(method);
  return value == JNI_TRUE;
}

std::vector<std::string> ReceivedByJava() {
  JNIEnv* env = MainEnv();
  JniLocalRef<jobjectArray> array(
      env, static_cast<jobjectArray>(env->CallStaticObjectMethod(
               Get().testHost, StaticMethod("received", "()[Ljava/lang/String;"))));
  ExpectNothingPending("received");
  std::vector<std::string> out;
  // A null array, as after an exception, gives an empty list.
  for (jsize i = 0; array && i < env->GetArrayLength(array.get()); ++i) {
    JniLocalRef<jstring> item(env,
                              static_cast<jstring>(env->GetObjectArrayElement(array.get(), i)));
    out.push_back(FromJavaString(env, item.get()));
  }
  return out;
}

}  // namespace host::testing
