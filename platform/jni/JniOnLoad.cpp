// The phone's host loads the game's library from its activity (System.loadLibrary, on a Java
// thread that sees the host's classes). This is where the game finds the host: it binds the
// JNI bridge as the game's host and registers the entry points the host calls back.

#include "platform/jni/JniHost.h"

namespace salon {
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    // Never destroyed: the library stays loaded until the process ends, and the JVM may be gone
    // by the time static destructors would run.
    static JniHost* host = new JniHost(vm, static_cast<JNIEnv*>(env));
    host->registerEntryPoints(static_cast<JNIEnv*>(env));
    HostBridge::install(host);
    return JNI_VERSION_1_6;
}

} // namespace salon
