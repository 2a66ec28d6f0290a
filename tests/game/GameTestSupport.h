#pragma once
// Two ways to drive the game in tests: in-process, with the frame's real pieces wired as the
// `salon` command wires them (headless driver, recording audio, test ad network and desktop host
// behind their recorders); and as the built `salon` process, by script, reading back its dumps.

#include "app/SalonApp.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/EventListener.h"
#include "engine/platform/HeadlessDriver.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/TestAdNetwork.h"
#include "platform/AdPlugin.h"
#include "platform/HostBridge.h"
#include "platform/HostEntryPoints.h"
#include "platform/NativeAlert.h"
#include "session/AdRecorder.h"
#include "session/Dump.h"
#include "session/HostRecorder.h"
#include "state/Globals.h"
#include "tests/engine/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace salon;

namespace gametest {

// The game launched in this process on a headless driver.
class FrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Director::resetForTests();
        ResetGlobalsForTests();
        NativeAlert::resetForTests();
    }
    void TearDown() override {
        eng::Director& d = eng::Director::get();
        d.filterTouch = {};
        d.filterKey = {};
        AdPlugin::install(nullptr);
        HostBridge::install(nullptr);
        eng::Director::resetForTests();
        ResetGlobalsForTests();
        NativeAlert::resetForTests();
    }

    // Wires everything and runs the launch; `closeByItself` as in headless runs.
    void launch(eng::Size screen = {640, 1136}, bool ads = true, int bannerHeight = 100,
                bool closeByItself = true) {
        eng::Director& d = eng::Director::get();
        d.setAudio(&audio);
        TestAdNetwork::Options o;
        o.enabled = ads;
        o.bannerHeight = bannerHeight;
        o.closeByItself = closeByItself;
        network = std::make_unique<TestAdNetwork>(o);
        network->onCover = [this] { app.applicationDidEnterBackground(); };
        network->onUncover = [this] { app.applicationWillEnterForeground(); };
        ads_ = std::make_unique<AdRecorder>(*network);
        AdPlugin::install(ads_.get());
        desktop = std::make_unique<DesktopHost>(DesktopHost::Options{});
        desktop->onAlertDismissed = [](const std::string& id, int index) { alertDidDismiss(id, index); };
        host = std::make_unique<HostRecorder>(nullptr, desktop.get());
        HostBridge::install(host.get());
        d.setPlatform(host.get());
        // The cards over the game see input first, as in the `salon` command.
        d.filterTouch = [this](eng::TouchPhase phase, eng::Vec2 view) {
            return network->filterTouch(phase, view) || desktop->filterTouch(phase, view);
        };
        d.filterKey = [this](int key) { return network->filterKey(key) || desktop->filterKey(key); };
        // Frames are drawn only where a test looks at one (drawFrame), as in a headless run;
        // render textures still draw when the game draws into them.
        d.setDrawEveryFrame(false);
        driver = std::make_unique<eng::HeadlessDriver>(screen);
        ASSERT_TRUE(driver->launch(app));
    }

    void frames(int n) { driver->step(n); }
    static uint64_t frame() { return eng::Director::get().getFrameCount(); }
    static std::string screen() { return RunningScreenClass(); }
    static eng::Scene* scene() { return eng::Director::get().getRunningScene(); }
    // Counts into `touches` every touch that reaches the running scene, past whatever covers it.
    static void countTouchesReachingTheScene(int& touches) {
        eng::Ptr<eng::TouchListener> listener = eng::TouchListener::create();
        listener->onTouchBegan = [&touches](eng::Touch&) {
            ++touches;
            return true;
        };
        scene()->addEventListener(listener.get());
    }
    [[nodiscard]] const nlohmann::json& adLog() const { return ads_->log(); }

    // The effects started since the last audio.clearCalls(), in order, by file name.
    [[nodiscard]] std::vector<std::string> effectsPlayed() const {
        std::vector<std::string> files;
        for (const eng::AudioCall& c : audio.calls())
            if (c.op == "playEffect" && c.file) files.push_back(*c.file);
        return files;
    }
    [[nodiscard]] int timesPlayed(const std::string& file) const {
        return static_cast<int>(std::ranges::count(effectsPlayed(), file));
    }

    // The frame of the first ad-log entry with this call or event and unit, or 0.
    [[nodiscard]] uint64_t adFrame(const std::string& key, const std::string& what,
                                   const std::string& unit) const {
        for (const auto& e : ads_->log())
            if (e.value(key, "") == what && e.value("unit", "") == unit) return e["frame"].get<uint64_t>();
        return 0;
    }

    eng::RecordingAudio audio;
    SalonApp app;
    std::unique_ptr<TestAdNetwork> network;
    std::unique_ptr<AdRecorder> ads_;
    std::unique_ptr<DesktopHost> desktop;
    std::unique_ptr<HostRecorder> host;
    std::unique_ptr<eng::HeadlessDriver> driver;
};

// Atomic writes of `path` fail from now on: a folder stands where its temporary copy would go.
inline void blockWritesOf(const std::string& path) {
    std::filesystem::create_directories(path + ".tmp-" + std::to_string(::getpid()));
}

// The log lines written while it lives.
class LoggedLines {
  public:
    LoggedLines() {
        eng::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LoggedLines() { eng::setLogSink(nullptr); }
    LoggedLines(const LoggedLines&) = delete;
    LoggedLines& operator=(const LoggedLines&) = delete;
    std::vector<std::string> lines;
};

// One run of the built `salon` program.
struct SalonRun {
    int exitCode = -1;
    std::string log; // standard error
};

inline std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
}

// Runs `salon --headless --data <dir>/data <arguments>` in `dir`, so relative file names land there;
// with `headless` false, in a window (offscreen where the tests run).
inline SalonRun runSalonIn(const engtest::TempDir& dir, const std::string& arguments, bool headless = true) {
    const std::string cmd = "cd '" + dir.str() + "' && '" SALON_BINARY_DIR "/salon' " +
                            (headless ? "--headless " : "") + "--data '" + dir.file("data") + "' " +
                            arguments + " > stdout.txt 2> stderr.txt";
    SalonRun run;
    const int status = std::system(cmd.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.log = readText(dir.file("stderr.txt"));
    return run;
}

// Runs `salon --headless --data <dir>/data --script <dir>/script.txt <extra>` in `dir`, so the
// script's relative file names land there.
inline SalonRun runSalon(const engtest::TempDir& dir, const std::string& script,
                         const std::string& extra = "", bool headless = true) {
    writeText(dir.file("script.txt"), script);
    return runSalonIn(dir, "--script script.txt " + extra, headless);
}

// Runs `salon --headless --demo --data <dir>/data <extra>` in `dir`: the game plays itself.
inline SalonRun runDemo(const engtest::TempDir& dir, const std::string& extra = "") {
    return runSalonIn(dir, "--demo " + extra);
}

inline nlohmann::json readDump(const engtest::TempDir& dir, const std::string& name) {
    std::ifstream in(dir.file(name));
    if (!in) return nullptr;
    return nlohmann::json::parse(in, nullptr, false);
}

// The first node of class `cls` in a dumped tree, or null.
inline const nlohmann::json* findNode(const nlohmann::json& node, const std::string& cls) {
    if (node.is_null()) return nullptr;
    if (node.value("class", "") == cls) return &node;
    for (const auto& c : node["children"])
        if (const nlohmann::json* f = findNode(c, cls)) return f;
    return nullptr;
}

struct CaseName {
    template <class P> std::string operator()(const ::testing::TestParamInfo<P>& p) const {
        std::string s = p.param.name;
        for (char& c : s)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return s;
    }
};

// Names the cases of a suite over numbers "<word>_<number>": NumberCase{"level"} gives "level_2".
struct NumberCase {
    const char* word;
    std::string operator()(const ::testing::TestParamInfo<int>& p) const {
        return std::string(word) + "_" + std::to_string(p.param);
    }
};

} // namespace gametest
