/*
 * Sends a command by calling the Java method of that name on the current activity. Create resolves
 * the host class and its lookup member once and keeps a global reference with the member id.
 * ClientCell then goes through Call, which fetches the activity, finds the method on its class,
 * converts the parameter and makes the call. Call reports a failure as text with the Java
 * exception already cleared, and ClientCell turns that text into a log line and a HostCallError.
 */
#include "host/transport/jni/JniTransport.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "host/transport/HostCallError.h"
#include "host/transport/jni/JniException.h"
#include "host/transport/jni/JniLocalRef.h"
#include "host/transport/jni/JniString.h"
#include "host/transport/jni/JniThread.h"

namespace host {

namespace {

// Command names become Java method names; anything else is refused before it reaches the VM.
bool IsJavaMethodName(const std::string& name) {
  // A leading digit is refused, so "2x" fails here, while "show-ad" fails below on its hyphen.
  if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '$';
  });
}

}  // namespace

std::unique_ptr<JniTransport> JniTransport::Create(JavaVM* vm, const ActivityLookup& lookup) {
  JNIEnv* env = JniThread::Env(vm);
  if (!env) return nullptr;
  // Taking the pending exception here leaves env usable for the local reference's destructor and
  // for the caller.
  auto fail = [&](const std::string& what) -> std::unique_ptr<JniTransport> {
    std::string cause = JniException::TakePending(env);
    engine::Log::Error("host transport: " + what + (cause.empty() ? "" : " (" + cause + ")"));
    return nullptr;
  };

  JniLocalRef<jclass> local(env, env->FindClass(lookup.className.c_str()));
  if (!local) return fail("no host class " + lookup.className);
  jmethodID method = nullptr;
  jfieldID field = nullptr;
  if (lookup.kind == ActivityLookup::Kind::StaticMethod) {
    // The default descriptor gives "()Ljava/lang/Object;": no arguments, returning an Object.
    std::string signature = "()" + lookup.typeDescriptor;
    method = env->GetStaticMethodID(local.get(), lookup.member.c_str(), signature.c_str());
    if (!method) return fail("no static method " + lookup.member + signature);
  } else {
    field =
        env->GetStaticFieldID(local.get(), lookup.member.c_str(), lookup.typeDescriptor.c_str());
    if (!field) return fail("no static field " + lookup.member + " " + lookup.typeDescriptor);
  }
  // The local reference ends with this function, and member ids hold only while the class stays
  // loaded, so the transport keeps a global one.
  auto global = static_cast<jclass>(env->NewGlobalRef(local.get()));
  if (!global) return fail("no room for a global reference");
  return std::unique_ptr<JniTransport>(new JniTransport(vm, global, lookup.kind, method, field));
}

JniTransport::JniTransport(JavaVM* vm, jclass hostClass, ActivityLookup::Kind kind,
                           jmethodID method, jfieldID field)
    : vm_(vm), hostClass_(hostClass), kind_(kind), activityMethod_(method), activityField_(field) {}

JniTransport::~JniTransport() {
  // The destroying thread may differ from the creating one, so its own env is fetched; if there is
  // none, the reference is not deleted.
  if (JNIEnv* env = JniThread::Env(vm_)) env->DeleteGlobalRef(hostClass_);
}

void JniTransport::ClientCell(const std::string& name, const std::string& parameter) {
  // Call has returned by the time the exception is thrown, so its local references are already
  // released.
  std::string failure = Call(name, parameter);
  if (failure.empty()) return;
  engine::Log::Warning("host command \"" + name + "\" failed: " + failure);
  throw HostCallError(name, failure);
}

// Answers a new local reference that the caller must release, or null; a Java exception from the
// lookup method is left pending for the caller to check.
jobject JniTransport::CurrentActivity(JNIEnv* env) const {
  if (kind_ == ActivityLookup::Kind::StaticMethod)
    return env->CallStaticObjectMethod(hostClass_, activityMethod_);
  return env->GetStaticObjectField(hostClass_, activityField_);
}

std::string JniTransport::Call(const std::string& name, const std::string& parameter) {
  if (!IsJavaMethodName(name)) return "not a Java method name";
  JNIEnv* env = JniThread::Env(vm_);
  if (!env) return "this thread cannot reach the Java VM";
  auto thrown = [env](const char* otherwise) {
    std::string cause = JniException::TakePending(env);
    return cause.empty() ? std::string(otherwise) : cause;
  };

  JniLocalRef<jobject> activity(env, CurrentActivity(env));
  // Tested before the null check, since a throwing lookup also yields no object and its exception
  // must be cleared.
  if (env->ExceptionCheck()) return thrown("the activity lookup failed");
  if (!activity) return "no current activity";

  JniLocalRef<jclass> type(env, env->GetObjectClass(activity.get()));
  // Looked up anew per command on the object's runtime class, because the next activity may be of
  // another class and a method id belongs to its class.
  jmethodID method = env->GetMethodID(type.get(), name.c_str(), "(Ljava/lang/String;)V");
  if (!method) return thrown("the activity has no such method");

  JniLocalRef<jstring> text(env, ToJavaString(env, parameter));
  if (!text) return thrown("no room for the parameter");

  env->CallVoidMethod(activity.get(), method, text.get());
  if (env->ExceptionCheck()) return thrown("the host method failed");
  return {};
}

}  // namespace host
