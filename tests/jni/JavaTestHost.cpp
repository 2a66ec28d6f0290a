#include "JavaTestHost.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace jnitest {
namespace {

std::mutex jvmOutputMutex;
std::string jvmOutput;

// Everything the JVM prints comes through here (the "vfprintf" option): kept for the checks
// and printed as usual.
jint JNICALL keepJvmOutput(FILE* stream, const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    char text[2048];
    const int n = std::vsnprintf(text, sizeof text, format, copy);
    va_end(copy);
    {
        const std::lock_guard<std::mutex> lock(jvmOutputMutex);
        jvmOutput += text;
    }
    std::fputs(text, stream);
    return n;
}

// The main thread's environment after a call into Java: a test helper that leaves an
// exception pending would make every later check meaningless.
void expectNoException(JNIEnv* env, const char* what) {
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        ADD_FAILURE() << what << " threw";
    }
}

} // namespace

JavaVM* Jvm() {
    static JavaVM* vm = [] {
        std::string classPath = "-Djava.class.path=" SALON_TEST_HOST_JAR;
        // -Xcheck:jni makes the JVM check every JNI call the game makes (a call with an exception
        // pending, a wrong reference kind) and abort on misuse. -Xrs keeps the JVM off the
        // signals the test runner and the sanitizers use (SIGINT, SIGTERM, SIGQUIT).
        JavaVMOption options[] = {
            {classPath.data(), nullptr},
            {const_cast<char*>("-Xcheck:jni"), nullptr},
            {const_cast<char*>("-Xrs"), nullptr},
            {const_cast<char*>("-Xmx64m"), nullptr},
            {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
            {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&keepJvmOutput)},
        };
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = static_cast<jint>(std::size(options));
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* created = nullptr;
        void* env = nullptr;
        if (JNI_CreateJavaVM(&created, &env, &args) != JNI_OK) {
            ADD_FAILURE() << "the JVM did not start";
            std::abort();
        }
        return created;
    }();
    return vm;
}

JNIEnv* Env() {
    void* env = nullptr;
    if (Jvm()->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) std::abort();
    return static_cast<JNIEnv*>(env);
}

void CallStatic(const char* cls, const char* name, const char* signature, ...) {
    JNIEnv* env = Env();
    jclass c = env->FindClass(cls);
    ASSERT_NE(c, nullptr) << cls;
    jmethodID m = env->GetStaticMethodID(c, name, signature);
    ASSERT_NE(m, nullptr) << name << signature;
    va_list args;
    va_start(args, signature);
    env->CallStaticVoidMethodV(c, m, args);
    va_end(args);
    expectNoException(env, name);
    env->DeleteLocalRef(c);
}

std::string TakeHostCalls() {
    JNIEnv* env = Env();
    jclass c = env->FindClass("com/glamorette/salon/SalonActivity");
    jmethodID m = env->GetStaticMethodID(c, "takeCalls", "()Ljava/lang/String;");
    auto calls = static_cast<jstring>(env->CallStaticObjectMethod(c, m));
    expectNoException(env, "takeCalls");
    // The host escapes everything but printable ASCII, so this reading needs no conversion.
    const char* chars = env->GetStringUTFChars(calls, nullptr);
    std::string out = chars;
    env->ReleaseStringUTFChars(calls, chars);
    env->DeleteLocalRef(calls);
    env->DeleteLocalRef(c);
    return out;
}

bool ExceptionPending() {
    return Env()->ExceptionCheck() == JNI_TRUE;
}

std::string TakeJniWarnings() {
    const std::lock_guard<std::mutex> lock(jvmOutputMutex);
    std::string warnings;
    for (size_t at = jvmOutput.find("WARNING"); at != std::string::npos;
         at = jvmOutput.find("WARNING", at + 1))
        warnings += jvmOutput.substr(at, jvmOutput.find('\n', at) - at) + "\n";
    jvmOutput.clear();
    return warnings;
}

} // namespace jnitest
