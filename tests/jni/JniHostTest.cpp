// The host bridge over JNI against a real JVM in this process: the game's calls reach the test
// host's Java classes by name and signature, the host's calls from its own threads reach the
// game on its main thread at the next frame, and a host that lacks a method or throws leaves the
// game and the JVM as they were, with one line logged.

#include "JavaTestHost.h"

#include "engine/core/Log.h"
#include "engine/input/EventListener.h"
#include "platform/AdHelper.h"
#include "platform/jni/JniHost.h"
#include "tests/game/GameTestSupport.h"

#include <thread>

using namespace salon;

extern "C" jint JNI_OnLoad(JavaVM* vm, void* reserved);

namespace {

using jnitest::CallStatic;
using jnitest::Env;
using jnitest::Jvm;
using jnitest::TakeHostCalls;

constexpr const char* kAlertClass = "com/glamorette/salon/SalonNativeAlert";
constexpr const char* kActivityClass = "com/glamorette/salon/SalonActivity";

class JniBridge : public gametest::FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        TakeHostCalls();
        CallStatic(kAlertClass, "reset", "()V");
        jnitest::TakeJniWarnings();
        eng::setLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        eng::setLogSink(nullptr);
        EXPECT_FALSE(jnitest::ExceptionPending()) << "the bridge left a Java exception pending";
        EXPECT_EQ(jnitest::TakeJniWarnings(), "");
        FrameTest::TearDown();
        bridge.reset();
    }

    // The game launched with the test ads (its banner up, the scene squeezed) and the JNI bridge
    // as its host. What the bridge logged while binding is dropped.
    void launchWithJavaHost(JniHostClasses classes = {}) {
        launch();
        frames(60);
        ASSERT_LT(SceneScale, 1.0f);
        bridge = std::make_unique<JniHost>(Jvm(), Env(), std::move(classes));
        bridge->registerEntryPoints(Env());
        HostBridge::install(bridge.get());
        logged.clear();
    }

    static void answerDialogsWith(int buttonIndex) {
        CallStatic(kAlertClass, "answerWith", "(I)V", buttonIndex);
    }
    static void awaitAnswers() { CallStatic(kAlertClass, "awaitAnswers", "()V"); }
    static void answerFromThread(const std::string& id, int buttonIndex) {
        JNIEnv* env = Env();
        jstring javaId = NewJavaString(env, id);
        CallStatic(kAlertClass, "answerFromThread", "(Ljava/lang/String;I)V", javaId, buttonIndex);
        env->DeleteLocalRef(javaId);
    }

    std::unique_ptr<JniHost> bridge;
    std::vector<std::string> logged;
};

TEST_F(JniBridge, ShareAndRateReachTheHostActivityWithTheFileName) {
    launchWithJavaHost();
    AdHelper::OpenShare("Lookbella.png");
    AdHelper::OpenRate();
    EXPECT_EQ(TakeHostCalls(), "SaveImageAndroidJNI(Lookbella.png)\nopenRatePage()");
    EXPECT_TRUE(logged.empty()) << logged.front();
}

struct QuitCase {
    std::string name;
    int buttonIndex;
    bool ends;
    friend void PrintTo(const QuitCase& c, std::ostream* os) { *os << c.name; }
};

class QuitDialog : public JniBridge, public ::testing::WithParamInterface<QuitCase> {};

// The home screen's back key shows the quit dialog through Java; the Java side answers at once
// from a thread of its own, before the game has even stored the dialog's id.
TEST_P(QuitDialog, IsAnsweredFromAJavaThreadAndTheAnswerActsAtTheNextFrame) {
    const QuitCase& c = GetParam();
    launchWithJavaHost();
    const float squeezed = SceneScale;
    answerDialogsWith(c.buttonIndex);
    driver->runFor(2.1); // the home screen hears keys after 2 s
    driver->keyRelease(static_cast<int>(eng::KeyCode::Back));
    frames(1);
    awaitAnswers();
    // Other, return and cancel titles, in the host's order.
    EXPECT_EQ(TakeHostCalls(), "showNativeAlert(Quit|Do you want to quit the game?||Yes|No) -> alert-1");
    EXPECT_FLOAT_EQ(SceneScale, 1.0f) << "the banner goes while the dialog is up";
    ASSERT_TRUE(NativeAlert::isPending("alert-1")) << "answered, but not yet heard by the game";
    EXPECT_FALSE(eng::Director::get().hasEnded());

    frames(1);
    EXPECT_FALSE(NativeAlert::isPending("alert-1"));
    EXPECT_EQ(eng::Director::get().hasEnded(), c.ends);
    if (!c.ends) {
        EXPECT_EQ(screen(), "HomeScreen");
        EXPECT_FLOAT_EQ(SceneScale, squeezed) << "the banner comes back";
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, QuitDialog,
                         ::testing::Values(QuitCase{"no_keeps_playing", -2, false},
                                           QuitCase{"yes_ends", -1, true}),
                         gametest::CaseName{});

TEST_F(JniBridge, EachDialogIsAnsweredUnderItsOwnIdOnTheMainThread) {
    launchWithJavaHost();
    struct Heard {
        int tag;
        NativeAlert::ButtonType button;
        std::thread::id thread;
    };
    std::vector<Heard> heard;
    auto callback = [&heard](int tag, NativeAlert::ButtonType b) {
        heard.push_back({tag, b, std::this_thread::get_id()});
    };
    NativeAlert::showWithCallback("First", "1", "No", "Yes", "", 1, callback);
    NativeAlert::showWithCallback("Second", "2", "No", "Yes", "Later", 2, callback);
    EXPECT_EQ(TakeHostCalls(), "showNativeAlert(First|1||Yes|No) -> alert-1\n"
                               "showNativeAlert(Second|2|Later|Yes|No) -> alert-2");

    // The second closes first, from a Java thread, with the neutral button; nothing is heard
    // until the game's next frame, and then on the game's own thread.
    answerFromThread("alert-2", -3);
    EXPECT_TRUE(heard.empty());
    frames(1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].tag, 2);
    EXPECT_EQ(heard[0].button, NativeAlert::ButtonType::Other);
    EXPECT_EQ(heard[0].thread, std::this_thread::get_id());
    EXPECT_TRUE(NativeAlert::isPending("alert-1"));

    // Then the first, and the second once more: only the first is heard.
    answerFromThread("alert-1", -1);
    answerFromThread("alert-2", -1);
    frames(1);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].tag, 1);
    EXPECT_EQ(heard[1].button, NativeAlert::ButtonType::Return);
    EXPECT_FALSE(NativeAlert::isPending("alert-1"));
}

TEST_F(JniBridge, ConsentSentFromAJavaThreadReachesTheGameAtTheNextFrame) {
    launchWithJavaHost();
    ASSERT_EQ(isGdpr, 3);
    JNIEnv* env = Env();
    jintArray values = env->NewIntArray(2);
    const jint sent[] = {0, 1};
    env->SetIntArrayRegion(values, 0, 2, sent);
    CallStatic(kActivityClass, "sendConsentFromThread", "([I)V", values);
    env->DeleteLocalRef(values);
    EXPECT_EQ(isGdpr, 3) << "not on the game's thread";
    frames(1);
    EXPECT_EQ(isGdpr, 1) << "the last value stays";
}

// --- Texts beyond ASCII ---

TEST_F(JniBridge, TextsBeyondAsciiReachJavaAsTheSameCharacters) {
    launchWithJavaHost();
    // A bride emoji lies outside the basic plane: modified UTF-8 would turn it into two
    // surrogates of three bytes each, which Java would read as two wrong characters.
    AdHelper::OpenShare("\xc3\x87"
                        "a va \xe4\xb8\xad \xf0\x9f\x91\xb0.png");
    // Bytes that are not UTF-8 arrive as replacement characters, not as anything else.
    AdHelper::OpenShare("bad\xff.png");
    NativeAlert::showWithCallback("\xc3\x9c"
                                  "bersicht",
                                  "Wirklich beenden? \xf0\x9f\x99\x82", "Nein", "Ja", "", 1, {});
    EXPECT_EQ(TakeHostCalls(),
              "SaveImageAndroidJNI(\\u{c7}a va \\u{4e2d} \\u{1f470}.png)\n"
              "SaveImageAndroidJNI(bad\\u{fffd}.png)\n"
              "showNativeAlert(\\u{dc}bersicht|Wirklich beenden? \\u{1f642}||Ja|Nein) -> alert-1");
}

TEST_F(JniBridge, ADialogIdBeyondAsciiComesBackAsTheSameId) {
    CallStatic(kAlertClass, "useIdsBeyondAscii", "()V");
    launchWithJavaHost();
    answerDialogsWith(-1);
    std::vector<NativeAlert::ButtonType> heard;
    NativeAlert::showWithCallback("Quit", "Do you want to quit the game?", "No", "Yes", "", 7848,
                                  [&heard](int, NativeAlert::ButtonType b) { heard.push_back(b); });
    awaitAnswers();
    const std::string id = "Dialog \xc3\xbc\xc3\x9f \xe4\xb8\xad \xf0\x9f\x91\xb0 #1";
    EXPECT_TRUE(NativeAlert::isPending(id)) << "kept under the id as UTF-8";
    frames(1);
    EXPECT_EQ(heard, std::vector<NativeAlert::ButtonType>{NativeAlert::ButtonType::Return})
        << "Java's answer names the same id";
}

// --- Hosts that fall short ---

enum class GameCall { Share, Rate, Dialog };

struct FaultCase {
    std::string name;
    JniHostClasses classes;
    GameCall call;
    std::string logs;
    friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
};

class FaultyHost : public JniBridge, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FaultyHost, DoesNothingLogsOneLineAndLeavesNoExceptionPending) {
    const FaultCase& c = GetParam();
    launchWithJavaHost(c.classes);
    int called = 0;
    switch (c.call) {
    case GameCall::Share:
        AdHelper::OpenShare("Lookbella.png");
        break;
    case GameCall::Rate:
        AdHelper::OpenRate();
        break;
    case GameCall::Dialog:
        NativeAlert::showWithCallback("Quit", "Do you want to quit the game?", "No", "Yes", "", 7848,
                                      [&called](int, NativeAlert::ButtonType) { ++called; });
        // No dialog, so no id to wait under: nothing is kept for an answer that cannot come.
        EXPECT_FALSE(NativeAlert::isPending(""));
        EXPECT_FLOAT_EQ(SceneScale, 1.0f) << "the banner stays away until the next showAd";
        break;
    }
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find(c.logs), std::string::npos) << logged[0];
    EXPECT_FALSE(jnitest::ExceptionPending());
    EXPECT_EQ(TakeHostCalls(), "");

    // The game and the JVM carry on: the proper host still hears the next call.
    frames(2);
    EXPECT_EQ(called, 0);
    JniHost proper(Jvm(), Env());
    HostBridge::install(&proper);
    AdHelper::OpenRate();
    EXPECT_EQ(TakeHostCalls(), "openRatePage()");
    HostBridge::install(nullptr);
}

JniHostClasses activityFrom(const std::string& cls) {
    JniHostClasses c;
    c.activity = cls;
    return c;
}
JniHostClasses alertFrom(const std::string& cls) {
    JniHostClasses c;
    c.nativeAlert = cls;
    return c;
}

constexpr const char* kNoSuchClass = "com/glamorette/salon/NoSuchClass";
constexpr const char* kNoMethods = "com/glamorette/salon/broken/NoMethods";
constexpr const char* kThrowing = "com/glamorette/salon/broken/Throwing";

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultyHost,
    ::testing::Values(
        FaultCase{"share_without_class", activityFrom(kNoSuchClass), GameCall::Share,
                  "class com/glamorette/salon/NoSuchClass not found; SaveImageAndroidJNI not called"},
        FaultCase{"rate_without_class", activityFrom(kNoSuchClass), GameCall::Rate,
                  "class com/glamorette/salon/NoSuchClass not found; openRatePage not called"},
        FaultCase{"dialog_without_class", alertFrom(kNoSuchClass), GameCall::Dialog,
                  "class com/glamorette/salon/NoSuchClass not found; showNativeAlert not called"},
        FaultCase{"share_with_another_signature", activityFrom(kNoMethods), GameCall::Share,
                  "NoMethods has no static SaveImageAndroidJNI(Ljava/lang/String;)V; not called"},
        FaultCase{"rate_missing", activityFrom(kNoMethods), GameCall::Rate,
                  "NoMethods has no static openRatePage()V; not called"},
        FaultCase{"dialog_with_another_signature", alertFrom(kNoMethods), GameCall::Dialog,
                  "NoMethods has no static showNativeAlert(Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
                  "String;Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;; not called"},
        FaultCase{"share_throws", activityFrom(kThrowing), GameCall::Share,
                  "Throwing.SaveImageAndroidJNI threw java.lang.IllegalStateException: no app to share "
                  "Lookbella.png with"},
        FaultCase{"rate_throws", activityFrom(kThrowing), GameCall::Rate,
                  "Throwing.openRatePage threw java.lang.SecurityException: store not installed"},
        FaultCase{"dialog_throws", alertFrom(kThrowing), GameCall::Dialog,
                  "Throwing.showNativeAlert threw java.lang.IllegalArgumentException: activity is finishing"},
        FaultCase{"dialog_without_id", alertFrom("com/glamorette/salon/broken/NoDialog"), GameCall::Dialog,
                  "NoDialog.showNativeAlert gave no dialog id"}),
    gametest::CaseName{});

TEST_F(JniBridge, AMissingClassIsLoggedOnceWhenBoundAndEntryPointsTheHostLacksAreReported) {
    launch();
    logged.clear();
    JniHostClasses classes;
    classes.activity = kNoMethods; // setGDPR there, but not native
    classes.nativeAlert = kNoSuchClass;
    JniHost lacking(Jvm(), Env(), classes);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("class com/glamorette/salon/NoSuchClass not found; its calls do nothing"),
              std::string::npos)
        << logged[0];
    EXPECT_FALSE(jnitest::ExceptionPending());

    logged.clear();
    EXPECT_FALSE(lacking.registerEntryPoints(Env()));
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("NoMethods declares no native setGDPR(I)V"), std::string::npos) << logged[0];
    EXPECT_NE(logged[1].find("NoSuchClass not found; alertDidDismiss cannot reach the game"),
              std::string::npos)
        << logged[1];
    EXPECT_FALSE(jnitest::ExceptionPending());
}

// --- Threads and the library's own start ---

TEST_F(JniBridge, AGameThreadTheJvmHasNotSeenIsAttachedForTheCallAndLetGoWhenItEnds) {
    launchWithJavaHost();
    JNIEnv* env = Env();
    jclass threadClass = env->FindClass("java/lang/Thread");
    jmethodID activeCount = env->GetStaticMethodID(threadClass, "activeCount", "()I");
    auto javaThreads = [&] {
        const jint n = env->CallStaticIntMethod(threadClass, activeCount);
        EXPECT_FALSE(env->ExceptionCheck());
        return n;
    };
    const jint before = javaThreads();
    std::thread gameThread([] { AdHelper::OpenShare("Lookbella.png"); });
    gameThread.join();
    EXPECT_EQ(TakeHostCalls(), "SaveImageAndroidJNI(Lookbella.png)");
    EXPECT_EQ(javaThreads(), before) << "the thread was detached";
    env->DeleteLocalRef(threadClass);
}

TEST_F(JniBridge, LoadingTheLibraryBindsTheBridgeAsTheHostWithItsEntryPoints) {
    launch();
    logged.clear();
    ASSERT_EQ(JNI_OnLoad(Jvm(), nullptr), JNI_VERSION_1_6);
    EXPECT_NE(dynamic_cast<JniHost*>(HostBridge::current()), nullptr);
    AdHelper::OpenRate();
    EXPECT_EQ(TakeHostCalls(), "openRatePage()");
    // Its entry points are registered: the host's consent reaches the game.
    JNIEnv* env = Env();
    jintArray values = env->NewIntArray(1);
    const jint sent[] = {0};
    env->SetIntArrayRegion(values, 0, 1, sent);
    CallStatic(kActivityClass, "sendConsentFromThread", "([I)V", values);
    env->DeleteLocalRef(values);
    frames(1);
    EXPECT_EQ(isGdpr, 0);
    EXPECT_TRUE(logged.empty()) << logged.front();
}

} // namespace
