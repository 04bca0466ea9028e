#pragma once
// The host's way back into the game: the Java host calls
//   com.quorbelin.game.GameBridge.nativeSendMessage(objectName, methodName, text)
// from any thread, and the answer is posted to engine::MessageQueue, which delivers it on the
// main loop between frames in arrival order. A null object or method name drops the answer
// with a log line; a null text arrives as "".
#include <jni.h>

namespace host {

class HostBridgeNatives {
 public:
  // The Java class that declares `static native void nativeSendMessage(String, String, String)`.
  static constexpr const char* BridgeClass = "com/quorbelin/game/GameBridge";

  // Binds the native method to `bridgeClass` explicitly, so it works whatever class loader
  // loaded it and whether or not the library's symbols are visible to the VM. False, with a
  // log line and no exception pending, when the class lacks the method.
  static bool Register(JNIEnv* env, jclass bridgeClass);
};

}  // namespace host

extern "C" JNIEXPORT void JNICALL Java_com_quorbelin_game_GameBridge_nativeSendMessage(
    JNIEnv* env, jclass bridgeClass, jstring objectName, jstring methodName, jstring text);
