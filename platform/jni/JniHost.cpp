/*
 * Carries calls between the game and static Java methods in both directions. Going out, a call
 * gets the thread's JNIEnv, opens a local frame, looks up the method on a class reference cached
 * by the constructor, converts its strings, calls, and clears whatever was thrown. Coming in, the
 * native functions copy their arguments into C++ values and post them to the Director. The
 * constructor must run before registerEntryPoints, which works on the cached classes. Most JNI
 * functions may not be called while an exception is pending, so each step that can throw is
 * checked before the next.
 */
#include "platform/jni/JniHost.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "platform/HostEntryPoints.h"
#include "platform/jni/Utf16.h"

#include <utility>

namespace salon {
namespace {

constexpr const char* kShareMethod = "SaveImageAndroidJNI";
constexpr const char* kShareSignature = "(Ljava/lang/String;)V";
constexpr const char* kRateMethod = "openRatePage";
constexpr const char* kRateSignature = "()V";
constexpr const char* kAlertMethod = "showNativeAlert";
// Five strings in, one string out. The lookup matches this text exactly, so it must change
// together with the Java declaration and the argument list in showNativeAlert.
constexpr const char* kAlertSignature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
                                        "String;Ljava/lang/String;)Ljava/lang/String;";

// A thread the bridge attached itself (the game's thread, when nothing attached it before) is
// detached when it ends, so the JVM does not keep a dead thread.
struct ThreadAttachment {
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        // Stays null on threads that Java created or that were attached elsewhere; detaching those
        // here would pull the environment from under their owner.
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local ThreadAttachment attachedByUs;

// The game's thread never returns to Java, so local references made on it would pile up for
// the life of the process: every call makes its own frame of them and drops it at the end.
class LocalFrame {
  public:
    explicit LocalFrame(JNIEnv* env) : env_(env), pushed_(env->PushLocalFrame(16) == JNI_OK) {
        // A failed push leaves an OutOfMemoryError pending. It is cleared so the call can go on
        // without a frame of its own.
        if (!pushed_) env_->ExceptionClear();
    }
    ~LocalFrame() {
        // Popped only if pushed, or it would drop a frame belonging to someone else. Every local
        // reference made since the push dies here, so results must be copied into C++ values
        // before the scope ends.
        if (pushed_) env_->PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

  private:
    JNIEnv* env_;
    bool pushed_;
};

// Expects no pending exception, since it calls back into Java. The object's own toString may throw
// too; that second exception is cleared and a fixed text stands in.
std::string describeThrowable(JNIEnv* env, jthrowable thrown) {
    jclass cls = env->GetObjectClass(thrown);
    jmethodID toString = env->GetMethodID(cls, "toString", "()Ljava/lang/String;");
    if (!toString) {
        env->ExceptionClear();
        return "an exception";
    }
    auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return "an exception";
    }
    return FromJavaString(env, text);
}

// Clears what the host's method threw, if anything, and logs it. True when it threw.
bool clearThrown(JNIEnv* env, const std::string& method) {
    if (!env->ExceptionCheck()) return false;
    // The order matters: the reference is taken first because clearing forgets the exception, and
    // clearing comes before describeThrowable because that calls Java methods.
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    eng::log("host: %s threw %s", method.c_str(), describeThrowable(env, thrown).c_str());
    return true;
}

// The two entry points. Java may call them on any thread; the game hears them on its own.
void JNICALL nativeSetGDPR(JNIEnv* /*env*/, jclass /*cls*/, jint value) {
    // The value is captured by copy, as the lambda runs after this function has returned to Java.
    eng::Director::get().post([value] { setGDPR(value); });
}

void JNICALL nativeAlertDidDismiss(JNIEnv* env, jclass /*cls*/, jstring alertId, jint buttonIndex) {
    // Converted before posting: the jstring is a local reference, valid only on this thread and
    // until this native call returns.
    std::string id = FromJavaString(env, alertId);
    eng::Director::get().post([id = std::move(id), buttonIndex] { alertDidDismiss(id, buttonIndex); });
}

} // namespace

jstring NewJavaString(JNIEnv* env, const std::string& utf8) {
    // NewString takes a length rather than a terminator, so a NUL inside the text survives and an
    // empty string becomes an empty Java string, not null.
    const std::u16string utf16 = Utf8ToUtf16(utf8);
    // The cast below reads char16_t storage as jchar, which needs both to have the same size.
    static_assert(sizeof(jchar) == sizeof(char16_t));
    return env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
}

std::string FromJavaString(JNIEnv* env, jstring s) {
    if (!s) return {};
    // The length counts UTF-16 units, not characters. GetStringRegion then copies into our own
    // buffer, so there is nothing to release afterwards.
    std::u16string utf16(static_cast<size_t>(env->GetStringLength(s)), u'\0');
    env->GetStringRegion(s, 0, static_cast<jsize>(utf16.size()), reinterpret_cast<jchar*>(utf16.data()));
    return Utf16ToUtf8(utf16);
}

JniHost::JniHost(JavaVM* vm, JNIEnv* env, JniHostClasses classes) : vm_(vm) {
    activity_.name = std::move(classes.activity);
    nativeAlert_.name = std::move(classes.nativeAlert);
    for (HostClass* cls : {&activity_, &nativeAlert_}) {
        jclass local = env->FindClass(cls->name.c_str());
        if (!local) {
            // A failed FindClass leaves an exception pending, which must go before the loop looks
            // up the next class. The null ref then marks the class as missing for findStatic and
            // registerEntryPoints.
            env->ExceptionClear();
            eng::log("host: class %s not found; its calls do nothing", cls->name.c_str());
            continue;
        }
        // A local reference would end with the current native call and could not be used from
        // another thread; the global one lasts until the destructor deletes it.
        cls->ref = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
    }
}

JniHost::~JniHost() {
    JNIEnv* e = env();
    if (!e) return;
    for (HostClass* cls : {&activity_, &nativeAlert_})
        if (cls->ref) e->DeleteGlobalRef(cls->ref);
}

bool JniHost::registerEntryPoints(JNIEnv* env) {
    struct EntryPoint {
        HostClass* cls;
        const char* name;
        const char* signature;
        void* function;
    };
    // The function pointers are untyped here, so nothing checks them against their signatures:
    // "(I)V" must stay in step with nativeSetGDPR's jint, and the other with its jstring and jint.
    const EntryPoint entries[] = {
        {&activity_, "setGDPR", "(I)V", reinterpret_cast<void*>(&nativeSetGDPR)},
        {&nativeAlert_, "alertDidDismiss", "(Ljava/lang/String;I)V",
         reinterpret_cast<void*>(&nativeAlertDidDismiss)},
    };
    bool all = true;
    for (const EntryPoint& e : entries) {
        if (!e.cls->ref) {
            eng::log("host: class %s not found; %s cannot reach the game", e.cls->name.c_str(), e.name);
            all = false;
            continue;
        }
        const JNINativeMethod method{const_cast<char*>(e.name), const_cast<char*>(e.signature), e.function};
        // Registered one at a time, so a failure on one class does not keep the other from being
        // registered. A failure raises an exception, cleared before the next round.
        if (env->RegisterNatives(e.cls->ref, &method, 1) != JNI_OK) {
            env->ExceptionClear();
            eng::log("host: %s declares no native %s%s; it cannot reach the game", e.cls->name.c_str(),
                     e.name, e.signature);
            all = false;
        }
    }
    return all;
}

JNIEnv* JniHost::env() const {
    void* env = nullptr;
    const jint got = vm_->GetEnv(&env, JNI_VERSION_1_6);
    if (got == JNI_OK) return static_cast<JNIEnv*>(env);
    // Only a detached thread is attached; any other GetEnv error falls through to the log line.
    if (got == JNI_EDETACHED && vm_->AttachCurrentThread(&env, nullptr) == JNI_OK) {
        // Arms the detach at thread end. Later calls on this thread get JNI_OK above and do not
        // attach again.
        attachedByUs.vm = vm_;
        return static_cast<JNIEnv*>(env);
    }
    eng::log("host: this thread cannot reach Java; the call does nothing");
    return nullptr;
}

jmethodID JniHost::findStatic(JNIEnv* env, const HostClass& cls, const char* name,
                              const char* signature) const {
    if (!cls.ref) {
        eng::log("host: class %s not found; %s not called", cls.name.c_str(), name);
        return nullptr;
    }
    jmethodID method = env->GetStaticMethodID(cls.ref, name, signature);
    if (!method) {
        env->ExceptionClear();
        eng::log("host: %s has no static %s%s; not called", cls.name.c_str(), name, signature);
    }
    return method;
}

void JniHost::saveImage(const std::string& fileName) {
    JNIEnv* e = env();
    if (!e) return;
    LocalFrame frame(e);
    jmethodID method = findStatic(e, activity_, kShareMethod, kShareSignature);
    if (!method) return;
    jstring name = NewJavaString(e, fileName);
    // Running out of memory leaves an exception pending, and the Java method must not be called in
    // that state.
    if (clearThrown(e, "NewString")) return;
    e->CallStaticVoidMethod(activity_.ref, method, name);
    clearThrown(e, activity_.name + "." + kShareMethod);
}

void JniHost::openRatePage() {
    JNIEnv* e = env();
    if (!e) return;
    LocalFrame frame(e);
    jmethodID method = findStatic(e, activity_, kRateMethod, kRateSignature);
    if (!method) return;
    e->CallStaticVoidMethod(activity_.ref, method);
    clearThrown(e, activity_.name + "." + kRateMethod);
}

std::string JniHost::showNativeAlert(const std::string& title, const std::string& message,
                                     const std::string& otherButtonTitle,
                                     const std::string& returnButtonTitle,
                                     const std::string& cancelButtonTitle) {
    JNIEnv* e = env();
    if (!e) return {};
    LocalFrame frame(e);
    jmethodID method = findStatic(e, nativeAlert_, kAlertMethod, kAlertSignature);
    if (!method) return {};
    // Filled in the order of the Java parameters: title, message, other, return, cancel. These
    // five references and the returned id fit within the frame's 16.
    jstring args[5];
    const std::string* texts[5] = {&title, &message, &otherButtonTitle, &returnButtonTitle,
                                   &cancelButtonTitle};
    for (int i = 0; i < 5; ++i) {
        args[i] = NewJavaString(e, *texts[i]);
        // Checked on every round, because the next string may not be created while an exception is
        // pending.
        if (clearThrown(e, "NewString")) return {};
    }
    auto id = static_cast<jstring>(
        e->CallStaticObjectMethod(nativeAlert_.ref, method, args[0], args[1], args[2], args[3], args[4]));
    if (clearThrown(e, nativeAlert_.name + "." + kAlertMethod)) return {};
    // An empty result tells NativeAlert to keep no callback, since no dismissal could be matched
    // to it.
    if (!id) {
        eng::log("host: %s.%s gave no dialog id", nativeAlert_.name.c_str(), kAlertMethod);
        return {};
    }
    return FromJavaString(e, id);
}

} // namespace salon
