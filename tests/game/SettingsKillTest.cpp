// Stored progress survives a kill at any moment: a child process plays the first launch and then
// unlocks level after level, and is killed at a random point; every key must then be present and
// sane (or the store still empty), and the next launch must find all four keys and no leftovers.

#include "GameTestSupport.h"

#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "state/Globals.h"
#include "state/StoredSettings.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace salon;

namespace gametest {
namespace {

// What a launch and a long play do to the store, over and over until the child is killed. It
// tells the parent when it starts and when the first launch's keys are stored.
[[noreturn]] void launchAndUnlockForEver(const std::string& path, int ready) {
    // The parent's clock starts now, not at the fork.
    const char go = 1;
    if (::write(ready, &go, 1) != 1) _exit(1);
    eng::Settings& store = eng::Director::get().getSettings();
    store.open(path);
    WriteFirstRunDefaults();
    if (::write(ready, &go, 1) != 1) _exit(1);
    for (int round = 0; round < 100000; ++round) {
        SelectedLevel = round % 7 + 1;
        UnlockNextLevel();
        if (SelectedLevel == 7) {
            // Start the climb again so every round writes.
            store.setInt(settings_key::kUnlockLevel, 1);
            store.flush();
        }
    }
    _exit(0);
}

struct Child {
    pid_t pid = -1;
    int fromChild = -1;
};

// A child started on a fresh store at `path`, once it has said it runs.
Child startChild(const std::string& path) {
    int ready[2];
    if (::pipe(ready) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ready[0]);
        launchAndUnlockForEver(path, ready[1]);
    }
    ::close(ready[1]);
    char go = 0;
    if (pid < 0 || ::read(ready[0], &go, 1) != 1) {
        ::close(ready[0]);
        return {};
    }
    return {pid, ready[0]};
}

bool killChild(Child& child) {
    ::kill(child.pid, SIGKILL);
    int status = 0;
    const bool reaped = ::waitpid(child.pid, &status, 0) == child.pid;
    ::close(child.fromChild);
    return reaped;
}

// How long a forked child takes from its start to the first launch's keys on disk: longer than
// the same writes in a warm process, and much longer under the sanitizers or on a busy machine.
// The median of a few children, so that one stalled child does not stretch every later kill.
long firstLaunchMicroseconds() {
    std::vector<long> took;
    for (int i = 0; i < 5; ++i) {
        engtest::TempDir dir;
        Child child = startChild(dir.file("settings.txt"));
        if (child.pid < 0) continue;
        const auto start = std::chrono::steady_clock::now();
        char stored = 0;
        const bool told = ::read(child.fromChild, &stored, 1) == 1;
        const auto end = std::chrono::steady_clock::now();
        killChild(child);
        if (told) took.push_back(std::chrono::duration_cast<std::chrono::microseconds>(end - start).count());
    }
    if (took.empty()) return 0;
    std::sort(took.begin(), took.end());
    return took[took.size() / 2];
}

// Empty when the file at `path` is a sane store (or absent); otherwise what is wrong.
std::string checkStore(const std::string& path, bool mayBeAbsent) {
    if (!std::filesystem::exists(path)) return mayBeAbsent ? "" : "no settings file";
    const auto text = eng::FileUtils::readFile(path);
    if (!text) return "unreadable";
    std::map<std::string, eng::Settings::Value> values;
    if (!eng::Settings::parse(*text, values)) return "damaged: " + *text;
    const std::map<std::string, bool> bools = {{"isFirstTime", true}, {"remove_ads", false}};
    for (const auto& [key, want] : bools) {
        const auto it = values.find(key);
        if (it == values.end() || !std::holds_alternative<bool>(it->second) ||
            std::get<bool>(it->second) != want)
            return key + " missing or wrong in: " + *text;
    }
    const auto unlock = values.find("UnlockLevel");
    if (unlock == values.end() || !std::holds_alternative<int32_t>(unlock->second) ||
        std::get<int32_t>(unlock->second) < 1 || std::get<int32_t>(unlock->second) > 8)
        return "UnlockLevel missing or out of range in: " + *text;
    const auto open = values.find("NewOpenLevel");
    if (open == values.end() || open->second != eng::Settings::Value(int32_t{1}))
        return "NewOpenLevel missing or wrong in: " + *text;
    return "";
}

TEST(SettingsKill, EveryKeySurvivesAKillAtAnyPointOfTheFirstLaunchOrALevelUnlock) {
    constexpr int kKills = 300;
    std::mt19937 random(20261223);
    // Kills spread over the first launch and the next several unlocks. The first launch's length
    // is measured in forked children like the ones killed, so that about a quarter of the kills
    // fall inside it whatever the machine's speed.
    long unlocks = 0;
    {
        engtest::TempDir dir;
        eng::Settings store;
        store.open(dir.file("settings.txt"));
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 8; ++i) {
            store.setInt("UnlockLevel", i);
            store.flush();
        }
        unlocks =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
                .count();
    }
    const long firstLaunch = firstLaunchMicroseconds();
    ASSERT_GT(firstLaunch, 0) << "no child told when its first launch was stored";
    const long spread = std::max(4 * firstLaunch, firstLaunch + unlocks);
    int killedBeforeAnyWrite = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        engtest::TempDir dir;
        const std::string path = dir.file("settings.txt");
        Child child = startChild(path);
        ASSERT_GE(child.pid, 0);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<long>(0, spread)(random)));
        ASSERT_TRUE(killChild(child));
        if (!std::filesystem::exists(path)) ++killedBeforeAnyWrite;
        ASSERT_EQ(checkStore(path, true), "") << "kill " << kill;

        // The next launch: all four keys, and the killed write's temporary gone.
        eng::Director::resetForTests();
        eng::Director::get().getSettings().open(path);
        WriteFirstRunDefaults();
        ASSERT_EQ(checkStore(path, false), "") << "kill " << kill;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            ASSERT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << "kill " << kill;
        eng::Director::resetForTests();
    }
    // Most kills must land after the first write, or the test proves little.
    EXPECT_LT(killedBeforeAnyWrite, kKills / 2);
    RecordProperty("kills", kKills);
    RecordProperty("spreadMicroseconds", static_cast<int>(spread));
    RecordProperty("firstLaunchMicroseconds", static_cast<int>(firstLaunch));
    RecordProperty("killedBeforeAnyWrite", killedBeforeAnyWrite);
}

} // namespace
} // namespace gametest
