#include "app/Session.h"

#include "app/AssetRoots.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/platform/HeadlessDriver.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/platform/SdlWindowDriver.h"
#include "engine/render/Renderer.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/TestAdNetwork.h"
#include "platform/AdHelper.h"
#include "platform/AdPlugin.h"
#include "platform/HostBridge.h"
#include "platform/HostEntryPoints.h"
#include "session/AdRecorder.h"
#include "session/Dump.h"
#include "session/HostRecorder.h"
#include "session/Monkey.h"
#include "state/StoredSettings.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>

namespace salon {
namespace fs = std::filesystem;

namespace {

// SIGINT or SIGTERM during a headless run: the loop ends after the frame, cleanly.
volatile std::sig_atomic_t stopSignal = 0;
extern "C" void noteStopSignal(int signal) {
    stopSignal = signal;
}
void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = noteStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}
bool running() {
    return stopSignal == 0 && !eng::Director::get().hasEnded();
}

// Inside the data folder: the settings store, and the writable folder the game saves pictures in.
constexpr const char* kSettingsFile = "settings.txt";
constexpr const char* kWritableFolder = "files";
// Where a headless run's shared pictures go, inside the data folder.
constexpr const char* kSharedPicturesFolder = "Pictures";
// The demo's data folder inside the data folder, and its screenshots inside that.
constexpr const char* kDemoFolder = "demo";
constexpr const char* kDemoScreens = "screens";

bool displayLikely() {
    for (const char* v : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* s = std::getenv(v); s && *s) return true;
    return false;
}

void sayNoDisplay() {
    std::fprintf(stderr, "salon: no display to open a window on; run with --headless, or under xvfb-run\n");
}

// The window driver reports the system's background and foreground moves here; a recording
// writes them down before the game hears of them.
class RecordedLifecycle final : public eng::Application {
  public:
    RecordedLifecycle(eng::Application& app, InputRecorder* recorder) : app_(app), recorder_(recorder) {}
    eng::SurfaceAttributes surfaceAttributes() override { return app_.surfaceAttributes(); }
    bool applicationDidFinishLaunching() override { return app_.applicationDidFinishLaunching(); }
    void applicationDidEnterBackground() override {
        if (recorder_) recorder_->commandBetweenFrames("background");
        app_.applicationDidEnterBackground();
    }
    void applicationWillEnterForeground() override {
        if (recorder_) recorder_->commandBetweenFrames("foreground");
        app_.applicationWillEnterForeground();
    }

  private:
    eng::Application& app_;
    InputRecorder* recorder_;
};

// The system's side of a headless run: no web pages open, and the plain message box is the
// desktop host's card, as in a window, so a recorded session replays the same touches on it.
class HeadlessPlatform final : public eng::Platform {
  public:
    explicit HeadlessPlatform(const std::unique_ptr<DesktopHost>& desktop) : desktop_(desktop) {}
    void openURL(const std::string& /*url*/) override {}
    void messageBox(const std::string& message, const std::string& title) override {
        if (desktop_) desktop_->showMessage(message, title);
    }

  private:
    const std::unique_ptr<DesktopHost>& desktop_;
};

} // namespace

Session::Session(SalonOptions options) : options_(std::move(options)) {}

Session::~Session() {
    eng::Director& director = eng::Director::get();
    director.filterTouch = {};
    director.filterKey = {};
    director.drawOverlay = {};
    AdPlugin::install(nullptr);
    HostBridge::install(nullptr);
    if (director.getPlatform() == host_.get()) director.setPlatform(nullptr);
    if (director.getAudio() == audio_.get()) director.setAudio(nullptr);
}

bool Session::loadScript() {
    if (options_.scriptPath.empty()) return true;
    std::string text;
    if (options_.scriptPath == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else if (auto read = eng::FileUtils::readFile(options_.scriptPath)) {
        text = std::move(*read);
    } else {
        std::fprintf(stderr, "salon: cannot read the script \"%s\"\n", options_.scriptPath.c_str());
        return false;
    }
    adoptRecordedOptions(RecordedOptions(text));
    ParsedScript parsed = ParseScript(text);
    if (!parsed.ok()) {
        std::fprintf(stderr, "salon: %s:%d: %s\n",
                     options_.scriptPath == "-" ? "stdin" : options_.scriptPath.c_str(), parsed.errorLine,
                     parsed.error.c_str());
        return false;
    }
    script_ = std::move(parsed.commands);
    hasScript_ = true;
    return true;
}

void Session::adoptRecordedOptions(const std::string& recorded) {
    if (recorded.empty()) return;
    std::istringstream words(recorded);
    std::vector<std::string> args{"salon"};
    for (std::string w; words >> w;)
        args.push_back(w);
    std::vector<const char*> argv;
    argv.reserve(args.size());
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    const ParsedOptions noted = ParseOptions(static_cast<int>(argv.size()), argv.data());
    if (!noted.error.empty()) {
        eng::logLine("the script's recorded options are not understood (" + noted.error +
                     "); playing without them");
        return;
    }
    // What the command line says wins; the rest is as it was recorded.
    const SalonOptions& n = noted.options;
    auto take = [&](const char* name) { return n.given.count(name) && !options_.given.count(name); };
    if (take("--seed")) options_.seed = n.seed;
    if (take("--screen")) options_.screen = n.screen;
    if (take("--ads")) options_.ads = n.ads;
    if (take("--banner-height")) options_.bannerHeight = n.bannerHeight;
}

std::string Session::recordedOptions() const {
    const auto whole = [](float v) { return std::to_string(static_cast<long>(std::lround(v))); };
    return "--seed " + std::to_string(*options_.seed) + " --screen " + whole(options_.screen.width) + "x" +
           whole(options_.screen.height) + " --ads " + (options_.ads ? "test" : "none") +
           " --banner-height " + std::to_string(options_.bannerHeight);
}

void Session::setUpStorage() {
    eng::Director& director = eng::Director::get();
    std::error_code ec;
    fs::create_directories(options_.dataDir, ec);
    if (ec) eng::logLine("cannot create the data folder \"" + options_.dataDir + "\": " + ec.message());
    director.getFileUtils().setWritablePath((fs::path(options_.dataDir) / kWritableFolder).string());
    director.getSettings().open((fs::path(options_.dataDir) / kSettingsFile).string());
    if (options_.seed) director.getRandom().seed(*options_.seed);
}

void Session::setUpServices(std::unique_ptr<eng::Audio> realAudio, eng::Platform* realPlatform,
                            const std::string& picturesDir) {
    eng::Director& director = eng::Director::get();
    audio_ = std::make_unique<eng::RecordingAudio>(std::move(realAudio));
    director.setAudio(audio_.get());

    TestAdNetwork::Options adOptions;
    adOptions.enabled = options_.ads;
    adOptions.bannerHeight = options_.bannerHeight;
    adOptions.closeByItself = options_.headless;
    network_ = std::make_unique<TestAdNetwork>(adOptions);
    // As on a phone, a full-screen ad sends the game to the background while it covers it.
    network_->onCover = [this] { app_.applicationDidEnterBackground(); };
    network_->onUncover = [this] { app_.applicationWillEnterForeground(); };
    ads_ = std::make_unique<AdRecorder>(*network_);
    AdPlugin::install(ads_.get());

    DesktopHost::Options hostOptions;
    hostOptions.picturesDir = picturesDir;
    hostOptions.urlOpener = realPlatform;
    desktop_ = std::make_unique<DesktopHost>(hostOptions);
    desktop_->onAlertDismissed = [](const std::string& id, int index) { alertDidDismiss(id, index); };
    host_ = std::make_unique<HostRecorder>(realPlatform, desktop_.get());
    HostBridge::install(host_.get());
    director.setPlatform(host_.get());
}

void Session::setUpInputAndDrawing() {
    eng::Director& director = eng::Director::get();
    if (!options_.recordPath.empty()) {
        // A recording replays only with the random draws it was played with: pick them now.
        if (!options_.seed) {
            options_.seed = std::random_device{}();
            director.getRandom().seed(*options_.seed);
        }
        input_ = std::make_unique<InputRecorder>(recordedOptions());
    }
    // Topmost first: a test ad covers everything, a dialog covers the game.
    director.filterTouch = [this](eng::TouchPhase phase, eng::Vec2 view) {
        if (input_) input_->touchDelivered(phase, view);
        return network_->filterTouch(phase, view) || desktop_->filterTouch(phase, view);
    };
    director.filterKey = [this](int keyCode) {
        if (input_) input_->keyDelivered(keyCode);
        return network_->filterKey(keyCode) || desktop_->filterKey(keyCode);
    };
    director.drawOverlay = [this](eng::Renderer& r) {
        desktop_->draw(r);
        network_->draw(r);
    };
}

void Session::afterLaunch() {
    if (options_.consent) setGDPR(*options_.consent);
}

void Session::afterFrame() {
    noticeEnd();
}

void Session::noticeEnd() {
    if (!endNoticed_ && eng::Director::get().hasEnded()) {
        endNoticed_ = true;
        host_->recordEnd();
    }
}

void Session::shutDownScene() {
    eng::Director::resetForTests();
    renderer_ = nullptr;
}

bool Session::finish() {
    bool logged = true;
    if (assetLog_) {
        logged = assetLog_->write(options_.assetLogPath);
        assetLog_.reset();
    }
    std::string why;
    if (!input_ || eng::FileUtils::writeFileAtomically(options_.recordPath, input_->text(), &why))
        return logged;
    eng::logLine("cannot write the recording \"" + options_.recordPath + "\": " + why);
    return false;
}

int Session::withRecording(int status, bool recorded) {
    return status == 0 && !recorded ? kExitFailedSteps : status;
}

int Session::scriptStatus(const ScriptRunner& runner) {
    if (runner.failedSteps() == 0) return 0;
    std::fprintf(stderr, "salon: %d script step%s could not do what %s (see the lines above)\n",
                 runner.failedSteps(), runner.failedSteps() == 1 ? "" : "s",
                 runner.failedSteps() == 1 ? "it says" : "they say");
    return kExitFailedSteps;
}

int Session::run() {
    if (!loadScript()) return kExitBadInput;
    if (!options_.headless && !displayLikely() && !hasScript_ && options_.recordPath.empty()) {
        // Nothing to open a window on: show what the game is instead of failing.
        std::fprintf(stderr, "salon: no display to open a window on; playing the demo headless instead\n");
        options_.headless = true;
        options_.demo = true;
    }
    // Once, before anything is stored: a relative folder would read the game's own saved
    // pictures back as asset names, and a later change of folder would move it.
    if (std::error_code ec; !options_.dataDir.empty()) {
        const fs::path absolute = fs::absolute(options_.dataDir, ec);
        if (!ec) options_.dataDir = absolute.lexically_normal().string();
    }
    if (options_.demo) prepareDemo();
    const AssetRoots assets = FindAssetRoots(options_.assetsDir, options_.installedAssets);
    if (assets.roots.empty()) {
        std::fprintf(stderr, "salon: %s\n", assets.error.c_str());
        return kExitCannotStart;
    }
    eng::Director::get().getFileUtils().setRoots(assets.roots);
    if (!options_.assetLogPath.empty()) assetLog_ = std::make_unique<AssetLog>(assets.roots);
    return options_.headless ? runHeadless() : runWindow();
}

void Session::prepareDemo() {
    const fs::path folder = fs::path(options_.dataDir) / kDemoFolder;
    std::error_code ec;
    fs::remove(folder / kSettingsFile, ec);
    fs::remove_all(folder / kWritableFolder, ec);
    fs::remove_all(folder / kDemoScreens, ec);
    options_.dataDir = folder.string();
    Demo::Desk desk;
    desk.adCovering = [this] { return network_ && network_->isCovering(); };
    desk.videoCovering = [this] { return network_ && network_->coveringUnit() == kAdRewarded; };
    desk.dialogOpen = [this] { return desktop_ && desktop_->hasOpenDialog(); };
    demo_ = std::make_unique<Demo>((folder / kDemoScreens).string(), std::move(desk));
}

bool Session::demoBeforeFrame(ScriptRunner& runner) {
    // A step may take no frame at all (a shot, an answered dialog): the next one follows at once.
    while (!runner.beforeFrame()) {
        if (demo_->finished()) return false;
        std::vector<ScriptCommand> step = demo_->next();
        if (step.empty()) return false;
        for (ScriptCommand& c : step)
            runner.append(std::move(c));
    }
    return true;
}

int Session::finishDemo(const ScriptRunner& runner) {
    const std::string sheet = demo_->writeContactSheet();
    std::fprintf(stderr, "salon: demo: %zu screenshots%s in %s\n", demo_->shots().size(),
                 sheet.empty() ? "" : " and their contact sheet", demo_->folder().c_str());
    if (!demo_->completed()) {
        std::fprintf(stderr, "salon: demo: the play-through did not reach the shared photo\n");
        return kExitFailedSteps;
    }
    return scriptStatus(runner);
}

int Session::runHeadless() {
    eng::Director& director = eng::Director::get();
    // Never a window system, even where one is at hand: the same drawing on every machine, and no
    // complaints on standard error from window systems that are not there. SDL_VIDEODRIVER set by
    // the user still wins.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setUpStorage();
    // Shared pictures stay inside the run's data folder: a scripted run never writes into the
    // user's own pictures.
    headlessSystem_ = std::make_unique<HeadlessPlatform>(desktop_);
    setUpServices(nullptr, headlessSystem_.get(),
                  (fs::path(options_.dataDir) / kSharedPicturesFolder).string());
    setUpInputAndDrawing();
    // Drawing where this machine can draw without a display; otherwise the game runs undrawn.
    std::unique_ptr<eng::OffscreenContext> offscreen = eng::OffscreenContext::create(options_.screen);
    if (offscreen) renderer_ = &offscreen->renderer();
    // Nobody looks at a headless frame except through a shot, which draws it then: a run goes as
    // fast as its logic.
    director.setDrawEveryFrame(false);
    eng::HeadlessDriver driver(options_.screen);
    if (!driver.launch(app_)) return 1;
    afterLaunch();
    int status = 0;
    // After SDL's start-up, which would take these signals for a window's quit event.
    catchStopSignals();
    if (demo_) {
        ScriptRunner runner({}, *this);
        while (demoBeforeFrame(runner) && running()) {
            director.mainLoopStep();
            afterFrame();
        }
        status = finishDemo(runner);
    } else if (hasScript_ || options_.monkeyEvents > 0) {
        ScriptRunner runner(script_, *this);
        // Commands that take no frame still run after the game ended itself (a last dump); the
        // next frame does not.
        while (runner.beforeFrame() && running()) {
            director.mainLoopStep();
            afterFrame();
        }
        status = scriptStatus(runner);
        if (status == 0 && options_.monkeyEvents > 0 && stopSignal == 0) status = runMonkey(runner);
    }
    const bool recorded = finish();
    if (stopSignal != 0) {
        // Every write of the store is flushed at once already; this one makes sure of it. A store
        // that was refused at start-up, or that cannot be written now, is never claimed written.
        const bool stored = director.getSettings().flush();
        std::string said = stored ? "the settings are written" : "the settings are not written (see above)";
        if (input_) said += recorded ? "; the recording is written" : "; the recording is not written";
        std::fprintf(stderr, "salon: stopped by signal %d; %s\n", static_cast<int>(stopSignal), said.c_str());
        status = 128 + stopSignal;
    }
    status = withRecording(status, recorded);
    // The scene's textures go before the renderer that made them.
    shutDownScene();
    return status;
}

int Session::runMonkey(ScriptRunner& runner) {
    eng::Director& director = eng::Director::get();
    // Not the game's own seed when none was given: each unseeded run tries new ground.
    const uint32_t seed = options_.seed ? *options_.seed : std::random_device{}();
    std::fprintf(stderr,
                 "salon: monkey: %ld events with seed %u (replay: salon --headless --monkey %ld --seed %u)\n",
                 options_.monkeyEvents, seed, options_.monkeyEvents, seed);
    Monkey monkey(seed, options_.screen);
    std::map<std::string, long> screens; // frames on each screen: how much ground the run covered
    for (long event = 0; event < options_.monkeyEvents && !director.hasEnded(); ++event) {
        if (stopSignal != 0) break;
        runner.append(monkey.next({desktop_->hasOpenDialog(), network_->isCovering()}));
        while (runner.beforeFrame() && running()) {
            director.mainLoopStep();
            afterFrame();
            ++screens[RunningScreenClass()];
        }
    }
    std::string visited;
    for (const auto& [name, frames] : screens)
        visited += " " + name + " " + std::to_string(frames);
    std::fprintf(stderr, "salon: monkey: frames on each screen:%s\n", visited.c_str());
    // A child never ends the game by accident: the quit dialog is always answered "No".
    std::string wrong;
    if (director.hasEnded()) wrong = "the game ended itself";
    // And whatever she did, the stored progress is whole.
    const eng::Settings& store = director.getSettings();
    for (const char* key : {settings_key::kIsFirstTime, settings_key::kRemoveAds, settings_key::kUnlockLevel,
                            settings_key::kNewOpenLevel})
        if (!store.has(key)) wrong = std::string("the stored key \"") + key + "\" is missing";
    const int32_t level = store.getInt(settings_key::kUnlockLevel);
    if (level < 1 || level > 8) wrong = "the stored level is " + std::to_string(level);
    if (wrong.empty()) return 0;
    std::fprintf(stderr, "salon: monkey: %s (seed %u)\n", wrong.c_str(), seed);
    return kExitFailedSteps;
}

int Session::runWindow() {
    if (!displayLikely()) {
        sayNoDisplay();
        return 1;
    }
    eng::Director& director = eng::Director::get();
    setUpStorage();
    auto platform = std::make_unique<eng::SdlPlatform>();
    // The demo's share stays in its own folder, as its progress does; the player's goes to her pictures.
    setUpServices(std::make_unique<eng::SdlMixerAudio>(), platform.get(),
                  demo_ ? (fs::path(options_.dataDir) / kSharedPicturesFolder).string()
                        : DesktopHost::defaultPicturesDir());
    platform->showMessage = [this](const std::string& message, const std::string& title) {
        desktop_->showMessage(message, title);
    };
    setUpInputAndDrawing();

    eng::WindowSettings window;
    window.frame = options_.screen;
    window.zoom = options_.zoom;
    // Without a zoom of its own the window takes the largest that fits the display.
    window.fitDisplay = options_.given.count("--zoom") == 0;
    window.title = kViewName;
    // Keeping every frame costs a copy a frame, so only a script that takes pictures pays for it.
    window.keepFrame = demo_ || std::any_of(script_.begin(), script_.end(), [](const ScriptCommand& c) {
                           return c.kind == ScriptCommand::Kind::Shot;
                       });
    eng::SdlWindowDriver driver(window);
    RecordedLifecycle lifecycle(app_, input_.get());
    if (!driver.start(lifecycle)) {
        sayNoDisplay();
        return 1;
    }
    renderer_ = driver.renderer();
    // Plain play: scene switches wait for their pictures rather than stall a frame; scripts and
    // the demo keep frames in step with game time.
    if (!hasScript_ && !demo_) director.setSwitchWaitsForPictures(true);
    afterLaunch();
    std::unique_ptr<ScriptRunner> runner;
    if (hasScript_ || demo_)
        runner = std::make_unique<ScriptRunner>(script_, static_cast<ScriptTarget&>(*this));
    // After the script the player goes on playing; after the demo the window closes.
    bool scriptPlaying = hasScript_ || demo_;
    while (true) {
        if (scriptPlaying) scriptPlaying = demo_ ? demoBeforeFrame(*runner) : runner->beforeFrame();
        if (demo_ && !scriptPlaying) break;
        if (!driver.step()) break;
        afterFrame();
    }
    afterFrame();
    const bool recorded = finish();
    // The scene's textures go before the renderer that made them; the director goes with them,
    // so nothing here may use it any more.
    shutDownScene();
    if (demo_) return withRecording(finishDemo(*runner), recorded);
    return withRecording(runner ? scriptStatus(*runner) : 0, recorded);
}

std::string Session::enterBackground() {
    if (input_) input_->commandBetweenFrames("background");
    app_.applicationDidEnterBackground();
    return {};
}

std::string Session::enterForeground() {
    if (input_) input_->commandBetweenFrames("foreground");
    app_.applicationWillEnterForeground();
    return {};
}

std::string Session::dismissDialog(int buttonIndex) {
    if (!desktop_->dismissTop(buttonIndex))
        return "dialog " + std::to_string(buttonIndex) + ": no dialog is open";
    return {};
}

std::string Session::closeAd() {
    const bool covering = network_->isCovering();
    network_->closeFullScreen();
    return covering ? std::string{} : "ad close: no test ad is showing";
}

std::string Session::rewardAd() {
    const bool covering = network_->isCovering();
    network_->runToReward();
    return covering ? std::string{} : "ad reward: no test ad is showing";
}

std::string Session::writeShot(const std::string& file) {
    const std::string label = "shot " + ScriptExcerpt(file);
    if (!renderer_) return label + ": nothing is drawn in this run (no offscreen drawing here)";
    if (const std::string kind = eng::FileUtils::notRegularFile(file); !kind.empty())
        return label + ": the path is " + kind + ", not a regular file; left as it is";
    // Headless frames are drawn only for their picture; a window has drawn this one already.
    if (options_.headless) eng::Director::get().drawFrame();
    if (!renderer_->saveScreenshot(file)) return label + ": cannot write the picture";
    return {};
}

std::string Session::writeDump(const std::string& file) {
    noticeEnd();
    DumpLogs logs;
    logs.sounds = audio_->toJson();
    logs.host = host_->log();
    logs.ads = ads_->log();
    logs.dropped = {{"sounds", audio_->droppedCalls()}, {"host", host_->dropped()}, {"ads", ads_->dropped()}};
    const std::string text = BuildDump(logs).dump(1) + "\n";
    if (file == "-") {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
        return {};
    }
    std::string why;
    if (!eng::FileUtils::writeFileAtomically(file, text, &why))
        return "dump " + ScriptExcerpt(file) + ": cannot write the file (" + why + ")";
    return {};
}

} // namespace salon
