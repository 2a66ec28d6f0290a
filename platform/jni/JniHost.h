#pragma once
// The phone's host application, reached through JNI: the host activity's static
// "SaveImageAndroidJNI" and "openRatePage", the native-alert class's static "showNativeAlert",
// and the two entry points the host calls back, setGDPR and alertDidDismiss, registered as the
// native methods of those classes (so nothing here depends on the host's package path beyond the
// two class names).
//
// The game calls in from its main thread. Java may call the entry points from any thread (a
// dialog answers on the UI thread); each call is handed to the game's main thread and runs at
// the start of the next frame.
//
// Nothing the host does or fails to do reaches the game as an error: a missing class or method
// makes the call do nothing, a Java exception is cleared; either way one line is logged.

#include "platform/HostBridge.h"

#include <jni.h>

#include <string>

namespace salon {
struct JniHostClasses {
    // Binary names with slashes, as FindClass takes them.
    std::string activity = "com/glamorette/salon/SalonActivity";
    std::string nativeAlert = "com/glamorette/salon/SalonNativeAlert";
};

class JniHost final : public HostBridge {
  public:
    // `env` must be a thread whose class loader sees the host's classes: on the phone, the Java
    // thread that loads the game's library (JNI_OnLoad). The classes are found once, here,
    // because FindClass on the game's own thread would search only the system's classes. A
    // class that is missing is logged; every call to it then does nothing.
    JniHost(JavaVM* vm, JNIEnv* env, JniHostClasses classes = {});
    ~JniHost() override;
    JniHost(const JniHost&) = delete;
    JniHost& operator=(const JniHost&) = delete;

    // Registers setGDPR(int) on the activity class and alertDidDismiss(String, int) on the
    // native-alert class, both declared `static native void` there. False, with one line logged
    // per failure, when a class is missing or does not declare its entry point.
    bool registerEntryPoints(JNIEnv* env);

    void saveImage(const std::string& fileName) override;
    void openRatePage() override;
    // Empty when the host could not show the dialog (method missing, an exception, null).
    std::string showNativeAlert(const std::string& title, const std::string& message,
                                const std::string& otherButtonTitle, const std::string& returnButtonTitle,
                                const std::string& cancelButtonTitle) override;

  private:
    struct HostClass {
        std::string name;
        jclass ref = nullptr; // a global reference, or nullptr when the class is missing
    };
    // The environment of the calling thread, attaching it for the rest of its life if needed.
    [[nodiscard]] JNIEnv* env() const;
    // The static method, or nullptr (logged, no exception left pending).
    jmethodID findStatic(JNIEnv* env, const HostClass& cls, const char* name, const char* signature) const;

    JavaVM* vm_;
    HostClass activity_;
    HostClass nativeAlert_;
};

// A Java string for a UTF-8 one (a local reference; nullptr only when Java is out of memory).
jstring NewJavaString(JNIEnv* env, const std::string& utf8);
// The UTF-8 form of a Java string; null gives "".
std::string FromJavaString(JNIEnv* env, jstring s);

} // namespace salon
