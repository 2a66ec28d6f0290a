#pragma once
// One Java virtual machine for the whole test process, started in it with JNI_CreateJavaVM, with
// the test host's classes (tests/jni/java) on its class path; and the few calls the tests make
// on those classes themselves.

#include <jni.h>

#include <string>

namespace jnitest {

// Started on first use, on the calling thread (the test's main thread), and never stopped.
JavaVM* Jvm();
// The main thread's environment.
JNIEnv* Env();

// Calls a static void method of the test host; fails the test if it throws.
void CallStatic(const char* cls, const char* name, const char* signature, ...);
// What the test host activity has been asked since the last take, one call a line (see
// SalonActivity.takeCalls).
std::string TakeHostCalls();
// Whether a Java exception is pending on the main thread (the bridge must never leave one).
bool ExceptionPending();
// The warnings -Xcheck:jni printed since the last take (a JNI call the bridge should not have
// made as it did), one a line; empty when there were none.
std::string TakeJniWarnings();

} // namespace jnitest
