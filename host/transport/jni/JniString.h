#pragma once
// Text between the game (UTF-8) and Java (UTF-16). The JNI "UTF" functions use a modified
// UTF-8 that differs for characters outside the basic plane (emoji) and for U+0000, so text
// crosses as UTF-16 instead. Malformed UTF-8 becomes U+FFFD by the rule of engine/core/Utf8.h.
#include <jni.h>

#include <string>
#include <string_view>

namespace host {

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// A new local reference, or null with an OutOfMemoryError pending.
jstring ToJavaString(JNIEnv* env, std::string_view utf8);
// "" for a null string.
std::string FromJavaString(JNIEnv* env, jstring text);

}  // namespace host
