#pragma once
// The test process's Java VM. A process can create only one, so it is started on first use
// (with the test host classes on its class path, JNI checking on, and the host natives bound)
// and lives until the process ends.
#include <jni.h>

#include <string>
#include <vector>

namespace host::testing {

JavaVM* TestVm();
// The JNIEnv of the thread that started the VM (the test's main thread).
JNIEnv* MainEnv();

// Static calls on com.quorbelin.test.TestHost; each asserts that no exception is left pending.
void CallTestHost(const char* method);
int CallTestHostInt(const char* method);
bool CallTestHostBool(const char* method);
// TestHost.received(): "command=parameter" for every command the host got, in order.
std::vector<std::string> ReceivedByJava();

}  // namespace host::testing
