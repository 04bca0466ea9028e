/*
 * Connects the Java host's native callback to the message queue, either through explicit
 * registration or through the exported function name.
 */
#include "host/transport/jni/HostBridgeNatives.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "host/transport/jni/JniException.h"
#include "host/transport/jni/JniString.h"

namespace host {

bool HostBridgeNatives::Register(JNIEnv* env, jclass bridgeClass) {
  JNINativeMethod method{
      const_cast<char*>("nativeSendMessage"),
      const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
      reinterpret_cast<void*>(&Java_com_quorbelin_game_GameBridge_nativeSendMessage)};
  if (env->RegisterNatives(bridgeClass, &method, 1) == JNI_OK) return true;
  // A failed RegisterNatives can leave a Java exception pending; TakePending clears it as well as
  // describing it, so the caller may go on using env.
  engine::Log::Error("host answers cannot be bound: " + JniException::TakePending(env));
  return false;
}

}  // namespace host

extern "C" JNIEXPORT void JNICALL Java_com_quorbelin_game_GameBridge_nativeSendMessage(
    JNIEnv* env, jclass, jstring objectName, jstring methodName, jstring text) {
  // Checked before the conversion, because FromJavaString turns null into "" and a missing name
  // could no longer be told from an empty one. A null text is let through on purpose.
  if (!objectName || !methodName) {
    engine::Log::Warning("host answer without an object or method name dropped");
    return;
  }
  // Nothing may unwind into the Java VM.
  try {
    engine::MessageQueue::Post(host::FromJavaString(env, objectName),
                               host::FromJavaString(env, methodName),
                               host::FromJavaString(env, text));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("host answer lost: ") + e.what());
  }
}
