#pragma once
// One run of the game as the `salon` command makes it: the settings and writable folder in the
// data folder, the test ad network and the desktop host, each behind its recorder, and either a
// window or the headless driver, with a script played into it where one is given.

#include "app/SalonApp.h"
#include "autoplay/Demo.h"
#include "session/AssetLog.h"
#include "session/InputRecorder.h"
#include "session/Options.h"
#include "session/Script.h"
#include "session/ScriptRunner.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Audio;
class Platform;
class RecordingAudio;
class Renderer;
} // namespace eng

namespace salon {
class AdRecorder;
class DesktopHost;
class HostRecorder;
class TestAdNetwork;

class Session final : private ScriptTarget {
  public:
    // Exit statuses: 1 the game could not start, 2 a wrong command line or script, 3 the script
    // played to its end but some of its steps could not do what they say.
    static constexpr int kExitCannotStart = 1;
    static constexpr int kExitBadInput = 2;
    static constexpr int kExitFailedSteps = 3;

    explicit Session(SalonOptions options);
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Runs the game to its end; the process's exit code.
    int run();

  private:
    // Reads and checks the script; false (after one line on standard error) when it is wrong.
    bool loadScript();
    // Takes up the options a recording noted, where the command line gives none of its own.
    void adoptRecordedOptions(const std::string& recorded);
    // The options a recording notes: the seed, screen and ads it is played with.
    [[nodiscard]] std::string recordedOptions() const;
    void setUpStorage();
    // The services behind the game. `realAudio` and `realPlatform` may be null (headless).
    void setUpServices(std::unique_ptr<eng::Audio> realAudio, eng::Platform* realPlatform,
                       const std::string& picturesDir);
    void setUpInputAndDrawing();
    void afterLaunch();
    // Called after every frame: notices the game's own end.
    void afterFrame();
    // Writes the game's own end into the host log, once.
    void noticeEnd();
    int runHeadless();
    // Plays the monkey's events into `runner` after whatever it has played.
    int runMonkey(ScriptRunner& runner);
    int runWindow();
    // The demo's own data folder, fresh for every run, so it starts as a fresh install and never
    // touches the player's progress.
    void prepareDemo();
    // Hands the demo's next steps to the runner; true while the demo wants frames.
    bool demoBeforeFrame(ScriptRunner& runner);
    // The contact sheet and where the pictures are; the exit status.
    int finishDemo(const ScriptRunner& runner);
    // Writes the --record file; false (said in the log) when it could not be written.
    bool finish();
    // `status`, or kExitFailedSteps when it was 0 and the --record file could not be written.
    static int withRecording(int status, bool recorded);
    // Tears the scenes down while the renderer that drew them still exists.
    void shutDownScene();

    // --- ScriptTarget ---
    std::string enterBackground() override;
    std::string enterForeground() override;
    std::string dismissDialog(int buttonIndex) override;
    std::string closeAd() override;
    std::string rewardAd() override;
    std::string writeShot(const std::string& file) override;
    std::string writeDump(const std::string& file) override;
    // The exit status a played script leaves: 0, or kExitFailedSteps after saying how many failed.
    static int scriptStatus(const ScriptRunner& runner);

    SalonOptions options_;
    std::vector<ScriptCommand> script_;
    bool hasScript_ = false;
    SalonApp app_;

    // The system's web pages and message box in a headless run (a window run has SDL's).
    std::unique_ptr<eng::Platform> headlessSystem_;
    std::unique_ptr<eng::RecordingAudio> audio_;
    std::unique_ptr<TestAdNetwork> network_;
    std::unique_ptr<AdRecorder> ads_;
    std::unique_ptr<DesktopHost> desktop_;
    std::unique_ptr<HostRecorder> host_;
    eng::Renderer* renderer_ = nullptr;
    std::unique_ptr<InputRecorder> input_;
    bool endNoticed_ = false;
    std::unique_ptr<Demo> demo_;
    std::unique_ptr<AssetLog> assetLog_;
};

} // namespace salon
