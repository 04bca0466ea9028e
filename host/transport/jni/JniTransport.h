#pragma once
// Sends commands to the hosting Java activity: each command calls the activity's public
// method named after it, taking one String and returning void. The activity is looked up
// afresh for every command (the host may replace it) through a static member of a host class.
#include <jni.h>

#include <memory>
#include <string>

#include "host/transport/IHostTransport.h"

namespace host {

// Where the current activity object comes from: a static method taking nothing, or a static
// field, of `className`.
struct ActivityLookup {
  enum class Kind { StaticMethod, StaticField };
  std::string className = "com/quorbelin/game/GameBridge";  // JNI form, '/' separated
  std::string member = "currentActivity";
  Kind kind = Kind::StaticMethod;
  std::string typeDescriptor = "Ljava/lang/Object;";  // field type or method return type
};

class JniTransport : public IHostTransport {
 public:
  // Resolves the lookup's class and member now, on the calling thread: on Android call it
  // from a thread whose class loader sees the host classes (JNI_OnLoad or a call from Java).
  // Null, with a log line, when the class or member does not exist.
  static std::unique_ptr<JniTransport> Create(JavaVM* vm, const ActivityLookup& lookup = {});
  // Must run while the VM is alive.
  ~JniTransport() override;

  // Any thread; one that the VM does not know is attached. Throws HostCallError (logged) when
  // there is no current activity, the activity has no such method, or the method throws; the
  // Java exception is cleared and every local reference of the call released first.
  void ClientCell(const std::string& name, const std::string& parameter) override;

 private:
  JniTransport(JavaVM* vm, jclass hostClass, ActivityLookup::Kind kind, jmethodID method,
               jfieldID field);
  // The reason the call failed, or "" when it went through.
  std::string Call(const std::string& name, const std::string& parameter);
  jobject CurrentActivity(JNIEnv* env) const;

  JavaVM* vm_;
  jclass hostClass_;  // global reference: keeps the class and its member ids valid
  ActivityLookup::Kind kind_;
  jmethodID activityMethod_;
  jfieldID activityField_;
};

}  // namespace host
