// The `salon` command's scripted, headless mode: the dump's layout, a bad script line, native
// dialogs answered by script, a recording that replays frame for frame, a play-through with the
// test interstitial, repeatable runs with a seed, and scripts on standard input.

#include "GameTestSupport.h"

#include "session/Options.h"
#include "session/Script.h"
#include "session/ScriptRunner.h"

#include <SDL_image.h>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

using namespace salon;

namespace gametest {
namespace {

// Plays small scripts through the game in temporary folders and judges each run by its exit code,
// its log and the JSON dumps and PNG shots it leaves behind. The parsers for scripts and command
// lines, and the frame-by-frame runner, are also called directly. Script time advances in frames
// of 1/60 s, so a wait turns into an exact frame number that a test can check. The play-through
// tests need two runs: a scout run dumps the home screen to find the play button, then the real
// run taps the place worked out from that dump. Several suites are tables of cases whose rows
// supply the input and the expected text.
TEST(Script, ADumpHoldsEveryPartOfTheStableLayout) {
    engtest::TempDir dir;
    const SalonRun run = runSalon(dir, "wait 0.5 # half a second\n\ndump d.json\n", "--consent 1 --seed 4");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const nlohmann::json d = readDump(dir, "d.json");
    // Goes no further with an unreadable dump: `d` is const, and looking up a key in a const json
    // does not create a missing entry.
    ASSERT_TRUE(d.is_object());
    for (const char* key : {"frame", "time", "scene", "globals", "settings", "files", "sounds", "host", "ads",
                            "dropped", "tree"})
        EXPECT_TRUE(d.contains(key)) << key;
    // Nothing of a short run's logs has gone yet.
    EXPECT_EQ(d["dropped"], nlohmann::json({{"sounds", 0}, {"host", 0}, {"ads", 0}}));
    // Half a second at 60 frames a second. The trailing comment and the blank line in the script
    // cost no frames, and the dump is taken as soon as the wait is over.
    EXPECT_EQ(d["frame"], 30);
    EXPECT_NEAR(d["time"].get<double>(), 0.5, 1e-6);
    EXPECT_EQ(d["scene"], "HomeScreen");
    EXPECT_EQ(d["globals"]["isGdpr"], 1);
    EXPECT_EQ(d["globals"]["MaintainedItem"].size(), 50u);
    EXPECT_EQ(d["globals"]["MaintainedItem"][26], 1);
    EXPECT_EQ(d["globals"]["ItemNo"].size(), 20u);
    EXPECT_EQ(d["files"], nlohmann::json::array());
    // The launch's own calls to the ad plugin, first of all.
    ASSERT_GE(d["ads"].size(), 2u);
    EXPECT_EQ(d["ads"][0]["call"], "init");
    const nlohmann::json& tree = d["tree"];
    EXPECT_EQ(tree["class"], "Scene");
    for (const char* key : {"class", "name", "tag", "picture", "position", "anchor", "size", "scale",
                            "rotation", "opacity", "visible", "z", "box", "actions", "children"})
        EXPECT_TRUE(tree.contains(key)) << key;
}

// One faulty script line and a piece of the error text it must cause. GoogleTest builds the test's
// name from `name`, so it has to be unique and made of letters, digits and underscores.
struct BadLineCase {
    std::string name;
    std::string line;
    std::string message;
};

class BadScript : public ::testing::TestWithParam<BadLineCase> {};

TEST_P(BadScript, StopsWithTheLineNumberAndWritesNothing) {
    const BadLineCase& c = GetParam();
    engtest::TempDir dir;
    // The faulty line stands third, after two good ones. If lines were carried out as they were
    // read, before.json would exist by the time the fault was met; its absence shows that the
    // whole script is checked before the first step is played.
    const SalonRun run = runSalon(dir, "wait 0.1\ndump before.json\n" + c.line + "\ndump after.json\n");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.log.find("script.txt:3:"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find(c.message), std::string::npos) << run.log;
    EXPECT_FALSE(std::filesystem::exists(dir.file("before.json")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("after.json")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("data"))) << "not even the settings";
}

// The rows cover wrong words, wrong argument counts and values out of range. 86400.5 is refused
// here while exactly 86400 is accepted by the next test, so the limit is inclusive. The last two
// rows concern the message itself: a word of 5001 characters is quoted only by its beginning, and
// the bytes 0x01 and 0x1b each come out as "?", which keeps control sequences out of the terminal.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadScript,
    ::testing::Values(BadLineCase{"unknown_command", "jump 3", "unknown command"},
                      BadLineCase{"bad_number", "tap 10 abc", "bad number \"abc\""},
                      BadLineCase{"negative_wait", "wait -1", "bad number"},
                      BadLineCase{"missing_number", "drag 1 2 3 4", "takes 5 numbers"},
                      BadLineCase{"fractional_button", "dialog 1.5", "bad number"},
                      BadLineCase{"unknown_key", "key home", "unknown command"},
                      BadLineCase{"wait_past_a_day", "wait 1e18", "at most 86400 s"},
                      BadLineCase{"wait_just_past_a_day", "wait 86400.5", "at most"},
                      BadLineCase{"endless_drag", "drag 0 0 1 1 1e8", "at most 86400 s"},
                      BadLineCase{"point_far_away", "tap 1e300 5", "a million pixels"},
                      BadLineCase{"long_word_cut_short", "tap 10 " + std::string(5000, '7') + "x",
                                  "bad number \"777777777777777777777777...\""},
                      BadLineCase{"unprintable_word", "wa\x01\x1b[2Jit 3", "unknown command \"wa??[2Jit\""}),
    CaseName{});

// Both commands sit exactly on the limit of 86400 s. At 60 frames a second each of them stands for
// 5,184,000 frames, so the test plays just three and checks that the runner is still busy.
TEST(Script, AWaitOrDragOfADayIsAcceptedAndPlayedAFrameAtATime) {
    // A day of drag is five million frames: laid out ahead, it would be gigabytes.
    const ParsedScript parsed = ParseScript("drag 0 0 100 100 86400\nwait 86400\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    // The runner needs a target to be built, but a drag and a wait ask nothing of it, so these
    // answers are empty.
    struct Nothing final : ScriptTarget {
        std::string enterBackground() override { return {}; }
        std::string enterForeground() override { return {}; }
        std::string dismissDialog(int) override { return {}; }
        std::string closeAd() override { return {}; }
        std::string rewardAd() override { return {}; }
        std::string writeShot(const std::string&) override { return {}; }
        std::string writeDump(const std::string&) override { return {}; }
    } target;
    // The director is shared by the whole process. It is reset first so that nothing from an
    // earlier test leaks in, and again at the end so that neither the interval set here nor the
    // unfinished drag reaches a later one.
    eng::Director::resetForTests();
    eng::Director::get().setAnimationInterval(1.0f / 60);
    ScriptRunner runner(parsed.commands, target);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(runner.beforeFrame());
    EXPECT_FALSE(runner.finished());
    eng::Director::resetForTests();
}

TEST(Script, DumpAndShotWriteOnlyNewOrRegularFilesAndAFailedStepEndsTheRunNonZero) {
    engtest::TempDir dir;
    writeText(dir.file("target.txt"), "keep me");
    // Both links lead to target.txt. Writing through either of them would replace its text, which
    // is why the text is compared after the run.
    std::filesystem::create_symlink(dir.file("target.txt"), dir.file("link.json"));
    std::filesystem::create_symlink(dir.file("target.txt"), dir.file("link.png"));
    // Opening a pipe for writing blocks until somebody reads from it, so a dump that simply opened
    // this path would hang the run instead of failing.
    ASSERT_EQ(::mkfifo(dir.file("pipe.json").c_str(), 0600), 0);
    writeText(dir.file("old.json"), "an old dump");
    const SalonRun run = runSalon(dir, "wait 0.1\ndump link.json\nshot link.png\ndump pipe.json\n"
                                       "dump old.json\ndump new.json\n");
    // The script is well formed and plays to its end, yet steps 2, 3 and 4 fail: that is exit code
    // 3.
    EXPECT_EQ(run.exitCode, 3) << run.log;
    for (const char* line :
         {"script line 2: dump link.json", "script line 3: shot link.png", "script line 4: dump pipe.json"})
        EXPECT_NE(run.log.find(line), std::string::npos) << line << "\n" << run.log;
    EXPECT_NE(run.log.find("is a symbolic link"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("is a pipe"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("3 script steps could not do what they say"), std::string::npos) << run.log;
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.json")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.png")));
    EXPECT_EQ(readText(dir.file("target.txt")), "keep me");
    EXPECT_TRUE(std::filesystem::is_fifo(dir.file("pipe.json")));
    // The steps after the failed ones still ran: a regular file is replaced, a new one made.
    EXPECT_TRUE(readDump(dir, "old.json").is_object());
    EXPECT_TRUE(readDump(dir, "new.json").is_object());
}

TEST(Script, StepsThatCannotDoWhatTheySayAreReportedByLineAndTheRestPlays) {
    engtest::TempDir dir;
    const SalonRun run =
        runSalon(dir, "wait 0.1\ndialog -2\nad close\nad reward\ndump d.json\nshot no/such/folder/x.png\n");
    EXPECT_EQ(run.exitCode, 3) << run.log;
    for (const char* line :
         {"script line 2: dialog -2: no dialog is open", "script line 3: ad close: no test ad",
          "script line 4: ad reward: no test ad", "script line 6: shot no/such/folder/x.png"})
        EXPECT_NE(run.log.find(line), std::string::npos) << line << "\n" << run.log;
    EXPECT_TRUE(readDump(dir, "d.json").is_object());
}

// `buttonIndex` is the number handed to the `dialog` command, and `ends` says whether that answer
// must end the game.
struct QuitCase {
    std::string name;
    int buttonIndex;
    bool ends;
};

class QuitDialog : public ::testing::TestWithParam<QuitCase> {};

TEST_P(QuitDialog, TheHomeScreensBackKeyAsksAndOnlyYesEndsTheGame) {
    const QuitCase& c = GetParam();
    engtest::TempDir dir;
    // There is no wait between the answer and closed.json, so that dump shows what the answer
    // itself brought about. later.json comes a second afterwards and tells a running game from an
    // ended one.
    const std::string script = "wait 2.1\nkey back\nwait 0.1\ndump open.json\ndialog " +
                               std::to_string(c.buttonIndex) +
                               "\ndump closed.json\nwait 1\ndump later.json\n";
    const SalonRun run = runSalon(dir, script);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const nlohmann::json open = readDump(dir, "open.json");
    ASSERT_TRUE(open.is_object());
    // The host log grows at its end, so right after the back key the dialog is its last entry.
    const nlohmann::json& alert = open["host"].back();
    EXPECT_EQ(alert["call"], "nativeAlert");
    EXPECT_EQ(alert["title"], "Quit");
    EXPECT_EQ(alert["message"], "Do you want to quit the game?");
    const nlohmann::json closed = readDump(dir, "closed.json");
    // Only -1 may put "end" at the back of the log. -3, which is neither of the two named answers,
    // has to leave the game running just as -2 does.
    EXPECT_EQ(closed["host"].back()["call"] == "end", c.ends);
    // The run stops with the game: nothing after the end runs.
    EXPECT_EQ(std::filesystem::exists(dir.file("later.json")), !c.ends);
    if (!c.ends) {
        EXPECT_EQ(readDump(dir, "later.json")["scene"], "HomeScreen");
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, QuitDialog,
                         ::testing::Values(QuitCase{"no", -2, false}, QuitCase{"yes", -1, true},
                                           QuitCase{"other", -3, false}),
                         CaseName{});

TEST(Script, ARecordingReplaysTheSessionFrameForFrame) {
    engtest::TempDir played, replayed;
    // Mixes the kinds of input a recording has to hold: a tap, a timed drag, a key, a trip to the
    // background and separate down, move and up steps, with uneven waits between them.
    const std::string session =
        "wait 0.4\ntap 320 300\nwait 0.3\ndrag 100 900 500 200 0.25\nwait 2.2\nkey back\n"
        "wait 0.2\nbackground\nwait 0.5\nforeground\ndown 50 60\nmove 70 80\nwait 0.1\n"
        "up 70 80\nwait 1.3\ndump end.json\n";
    ASSERT_EQ(runSalon(played, session, "--seed 9 --record rec.txt").exitCode, 0);
    const std::string recording = readText(played.file("rec.txt"));
    ASSERT_FALSE(recording.empty());
    // A recording is itself a script, so it can be run with one more dump at its end. The seed has
    // to match the first run's, or random choices could differ although the input is the same.
    const SalonRun replay = runSalon(replayed, recording + "dump end.json\n", "--seed 9");
    ASSERT_EQ(replay.exitCode, 0) << replay.log << recording;
    const nlohmann::json a = readDump(played, "end.json"), b = readDump(replayed, "end.json");
    ASSERT_TRUE(a.is_object());
    // Equal frame numbers show that the waits were recorded to the frame, including those after
    // the last input.
    EXPECT_EQ(a["frame"], b["frame"]);
    EXPECT_EQ(a["scene"], b["scene"]);
    EXPECT_EQ(a["globals"], b["globals"]);
    EXPECT_EQ(a["sounds"], b["sounds"]);
    EXPECT_EQ(a["host"], b["host"]);
    EXPECT_EQ(a["ads"], b["ads"]);
    EXPECT_EQ(a["tree"], b["tree"]);
}

// --- A play-through by script: home, play, the ad loading screen and its interstitial ---

// The first node in a dumped tree that shows `picture`, or null.
const nlohmann::json* findPicture(const nlohmann::json& node, const std::string& picture) {
    // Searches depth first, a parent before its children. The result points into the caller's
    // json, so the dump has to outlive it. A null node, as from a dump without a tree, simply
    // finds nothing.
    if (node.is_null()) return nullptr;
    if (node["picture"].is_string() && node["picture"] == picture) return &node;
    for (const auto& c : node["children"])
        if (const nlohmann::json* f = findPicture(c, picture)) return f;
    return nullptr;
}

constexpr int kTallWidth = 720, kTallHeight = 1600;

// Where a finger lands on the middle of a dumped node, in view pixels of the tall screen.
std::string tapOn(const nlohmann::json& node) {
    // The box holds x, y, width and height in the 640 by 1136 design space with y counted upwards,
    // while a tap counts from the top. For a box of 270, 500, 100, 136 the middle is (320, 568); x
    // becomes 320 * 720 / 640 = 360 and y becomes (1136 - 568) * 1600 / 1136 = 800, giving "tap
    // 360 800".
    const nlohmann::json& box = node["box"];
    const double x = box[0].get<double>() + box[2].get<double>() * 0.5;
    const double y = box[1].get<double>() + box[3].get<double>() * 0.5;
    return "tap " + std::to_string(std::lround(x * kTallWidth / 640)) + " " +
           std::to_string(std::lround((1136 - y) * kTallHeight / 1136)) + "\n";
}

// The frame of the first ad-log entry with this call or event for `unit`, or -1.
long adFrame(const nlohmann::json& dump, const std::string& what, const std::string& unit) {
    // An entry may have a "call" or an "event", and may lack a unit. `value` with an empty default
    // lets such entries fail to match instead of throwing.
    for (const auto& e : dump["ads"])
        if ((e.value("call", "") == what || e.value("event", "") == what) && e.value("unit", "") == unit)
            return e["frame"].get<long>();
    return -1;
}

// Shares the screen, the script and the way of running it between the play-through tests. They
// rely on identical options in the scout run and the real one, as the banner changes where the
// button lies.
class PlayThrough : public ::testing::Test {
  protected:
    // A tall screen, with the test ads (their banner squeezes the scene).
    static std::string screenOption() {
        return "--ads test --screen " + std::to_string(kTallWidth) + "x" + std::to_string(kTallHeight);
    }
    // Home until the test ads have loaded and the play button has settled; then play, look at
    // the ad loading screen, sit out its interstitial and arrive at the bride selection.
    static std::string script(const engtest::TempDir& scout) {
        // Waits the same 3 s as the real script before its tap, so the button is measured in the
        // state in which it will be pressed.
        const SalonRun look = runSalon(scout, "wait 3\ndump home.json\n", screenOption());
        EXPECT_EQ(look.exitCode, 0) << look.log;
        const nlohmann::json home = readDump(scout, "home.json");
        EXPECT_TRUE(home.is_object());
        // The ASSERT macros return nothing and so cannot be used in a function that returns a
        // string. A failure is recorded with EXPECT and an empty script handed back, which the
        // callers check for before they run it.
        if (!home.is_object()) return {};
        const nlohmann::json* play = findPicture(home["tree"], "Play.png");
        EXPECT_NE(play, nullptr) << "the home screen's play button";
        if (!play) return {};
        // The dump and the shot of the loading screen follow each other without a wait, so they
        // show the same moment. Another test looks for the text "wait 5" with its newline and
        // replaces it; that step must stay worded like this and occur once.
        return "wait 3\n" + tapOn(*play) +
               "wait 1.2\ndump loading.json\nshot loading.png\n"
               "wait 0.5\ndump covered.json\n"
               "wait 5\ndump uncovered.json\n"
               "wait 0.6\ndump selection.json\n";
    }
    static SalonRun play(const engtest::TempDir& dir, const std::string& script, const std::string& seed) {
        return runSalon(dir, script, screenOption() + " --seed " + seed);
    }
};

// A shot's pixels, read back.
struct ShotPixels {
    // Converts to RGBA32, whose bytes lie in the order red, green, blue, alpha on any machine,
    // which `at` depends on. If loading fails, `surface` stays null and the caller has to check it
    // before reading a pixel.
    explicit ShotPixels(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    // SDL_FreeSurface accepts null, so a shot that failed to load needs no special case.
    ~ShotPixels() { SDL_FreeSurface(surface); }
    // The struct owns its surface; a copy would free the same surface a second time.
    ShotPixels(const ShotPixels&) = delete;
    ShotPixels& operator=(const ShotPixels&) = delete;
    // At view pixel (x, y), origin top-left.
    [[nodiscard]] std::array<int, 3> at(int x, int y) const {
        // Rows are stepped by `pitch`, their length in bytes, which can be more than width * 4
        // because of padding. The point has to lie inside the picture.
        const auto* px = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        return {px[0], px[1], px[2]};
    }
    SDL_Surface* surface = nullptr;
};

// Allows each channel to be off by up to 3. Against a red of 254, a red of 251 still matches and
// 250 does not.
bool near(std::array<int, 3> a, std::array<int, 3> b) {
    for (size_t i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > 3) return false;
    return true;
}

TEST_F(PlayThrough, TheInterstitialCoversTheAdLoadingScreenClosesByItselfAndTheBrideSelectionFollows) {
    engtest::TempDir scout, dir;
    const std::string steps = script(scout);
    ASSERT_FALSE(steps.empty());
    const SalonRun run = play(dir, steps, "3");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    // 100 banner pixels on a 1600-pixel screen.
    const float squeezed = 1.0f - 100.0f / kTallHeight;

    const nlohmann::json loading = readDump(dir, "loading.json");
    ASSERT_TRUE(loading.is_object());
    EXPECT_EQ(loading["scene"], "Loading");
    // 100 is the number of the screen to come after loading; the last dump of this run shows that
    // it is the bride selection.
    EXPECT_EQ(loading["globals"]["ReplaceNo"], 100);
    EXPECT_NEAR(loading["globals"]["SceneScale"].get<double>(), squeezed, 1e-6);
    EXPECT_NEAR(loading["tree"]["scale"][1].get<double>(), squeezed, 1e-6);
    EXPECT_NEAR(loading["tree"]["box"][1].get<double>(), 0.0, 1e-3) << "bottom edge on the screen's bottom";

    // The frame as shown: the banner strip on top, the squeezed pink screen under it.
    const ShotPixels shot(dir.file("loading.png"));
    // Has to stop the test, as the pixel checks below read through this pointer.
    ASSERT_NE(shot.surface, nullptr) << "the shot is a PNG";
    EXPECT_EQ(shot.surface->w, kTallWidth);
    EXPECT_EQ(shot.surface->h, kTallHeight);
    const std::array<int, 3> pink{254, 181, 196};
    // The banner takes rows 0 to 99 and the scene, at 1 - 100 / 1600 = 0.9375 of its height, the
    // 1500 rows below. Row 90 is therefore in the strip, row 110 just under it and row 1595 close
    // to the bottom edge.
    EXPECT_FALSE(near(shot.at(10, 90), pink)) << "banner strip";
    EXPECT_TRUE(near(shot.at(10, 110), pink)) << "scene under the strip";
    EXPECT_TRUE(near(shot.at(kTallWidth / 2, kTallHeight - 5), pink)) << "scene down to the bottom";

    // Half a second in, the interstitial covers the game, which stands still in the background.
    const nlohmann::json covered = readDump(dir, "covered.json");
    EXPECT_EQ(covered["scene"], "Loading");
    const long shown = adFrame(covered, "show", "gameover");
    const long presented = adFrame(covered, "willPresentFullScreen", "gameover");
    // `adFrame` gives -1 for an event that never came. Stopping here keeps the comparisons below
    // from working with that value.
    ASSERT_GT(shown, 0);
    EXPECT_GE(presented, shown);
    EXPECT_EQ(covered["globals"]["SceneScale"], 1.0) << "no banner under a full-screen ad";

    // Headless, the card closes by itself after 5 s of frames; the screen has not moved on, as
    // its second is counted in game time.
    const nlohmann::json uncovered = readDump(dir, "uncovered.json");
    EXPECT_EQ(uncovered["scene"], "Loading");
    const long willDismiss = adFrame(uncovered, "willDismissFullScreen", "gameover");
    const long dismissed = adFrame(uncovered, "didDismissFullScreen", "gameover");
    // 5 s at 60 frames a second. The frames come from the ad log, so the result does not depend on
    // when the script took its dumps. Were the closing event missing, -1 would make the difference
    // negative and fail the check.
    EXPECT_EQ(willDismiss - presented, 300);
    EXPECT_GE(dismissed, willDismiss);

    const nlohmann::json selection = readDump(dir, "selection.json");
    // The loading screen's second stood still under the ad. What was left of it runs out in the
    // 0.6 s between the last two dumps.
    EXPECT_EQ(selection["scene"], "SelectionScreen");
    EXPECT_NEAR(selection["globals"]["SceneScale"].get<double>(), squeezed, 1e-6) << "the banner is back";
    EXPECT_NEAR(selection["tree"]["scale"][1].get<double>(), squeezed, 1e-6);
}

TEST_F(PlayThrough, AdCloseEndsTheInterstitialAtOnceAndTheScreenRunsOutItsSecond) {
    engtest::TempDir scout, dir;
    std::string steps = script(scout);
    // Has to match the step in `script` to the letter. The check that it is found also catches the
    // empty script of a failed scout run.
    const std::string sitOut = "wait 5\n";
    ASSERT_NE(steps.find(sitOut), std::string::npos);
    // The ad is now closed by command right after covered.json, and uncovered.json follows a tenth
    // of a second later instead of five seconds.
    steps.replace(steps.find(sitOut), sitOut.size(), "ad close\nwait 0.1\n");
    const SalonRun run = play(dir, steps, "3");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const nlohmann::json covered = readDump(dir, "covered.json");
    const nlohmann::json uncovered = readDump(dir, "uncovered.json");
    ASSERT_TRUE(uncovered.is_object());
    // Closed between frames; the network's events arrive in the next frame, in their order.
    const long closedAfter = covered["frame"].get<long>();
    EXPECT_EQ(adFrame(uncovered, "willDismissFullScreen", "gameover"), closedAfter + 1);
    EXPECT_EQ(adFrame(uncovered, "didDismissFullScreen", "gameover"), closedAfter + 1);
    EXPECT_EQ(uncovered["scene"], "Loading");
    EXPECT_EQ(readDump(dir, "selection.json")["scene"], "SelectionScreen");
}

// Compares the files as text rather than as parsed json, so the order of keys and the way numbers
// are written must repeat as well. The seed is the same in both runs and the folders are separate.
TEST_F(PlayThrough, TheSameSeedGivesTheSameDumpsByteForByte) {
    engtest::TempDir scout, first, second;
    const std::string steps = script(scout);
    ASSERT_FALSE(steps.empty());
    ASSERT_EQ(play(first, steps, "21").exitCode, 0);
    ASSERT_EQ(play(second, steps, "21").exitCode, 0);
    for (const char* name : {"loading.json", "covered.json", "uncovered.json", "selection.json"}) {
        const std::string a = readText(first.file(name));
        // Two empty texts would be equal, so an absent dump must not get as far as the comparison.
        ASSERT_FALSE(a.empty()) << name;
        EXPECT_EQ(a, readText(second.file(name))) << name;
    }
}

TEST(Script, ReadsStandardInputAndDumpsToStandardOutput) {
    engtest::TempDir dir;
    // The doubled backslashes leave \n for printf to turn into line breaks. Changing into the
    // folder first puts the data and both output files there. The errors go to a file of their
    // own, so out.json holds just what the game printed.
    const std::string cmd = "cd '" + dir.str() +
                            "' && printf 'wait 0.1\\ndump -\\n' | '" SALON_BINARY_DIR
                            "/salon' --headless --data data --script - > out.json 2> err.txt";
    // A pipeline ends with the status of its last command, here the game's own exit code.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << readText(dir.file("err.txt"));
    // Parsing succeeds only if standard output carried the dump and no other text around it.
    const nlohmann::json d = readDump(dir, "out.json");
    ASSERT_TRUE(d.is_object()) << readText(dir.file("out.json"));
    EXPECT_EQ(d["frame"], 6);
    EXPECT_EQ(d["scene"], "HomeScreen");
}

// --- The command line ---

TEST(Options, EveryOptionTakesItsValue) {
    // The seed is the largest value 32 bits can hold; one more is refused in the table of bad
    // options below.
    const char* argv[] = {"salon",      "--screen",  "1080x2340", "--zoom",     "0.5",
                          "--data",     "d",         "--ads",     "none",       "--banner-height",
                          "120",        "--consent", "0",         "--headless", "--seed",
                          "4294967295", "--script",  "-",         "--record",   "r.txt"};
    const ParsedOptions p = ParseOptions(static_cast<int>(std::size(argv)), argv);
    ASSERT_EQ(p.error, "");
    const SalonOptions& o = p.options;
    EXPECT_EQ(o.screen.width, 1080);
    EXPECT_EQ(o.screen.height, 2340);
    EXPECT_FLOAT_EQ(o.zoom, 0.5f);
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_FALSE(o.ads);
    EXPECT_EQ(o.bannerHeight, 120);
    EXPECT_EQ(o.consent, 0);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.scriptPath, "-");
    EXPECT_EQ(o.recordPath, "r.txt");

    // "--name=value" is the same as "--name value".
    const char* joined[] = {"salon", "--screen=1080x2340", "--data=d=1", "--seed=7", "--version"};
    const ParsedOptions j = ParseOptions(static_cast<int>(std::size(joined)), joined);
    ASSERT_EQ(j.error, "");
    EXPECT_EQ(j.options.screen.width, 1080);
    EXPECT_EQ(j.options.dataDir, "d=1");
    EXPECT_EQ(j.options.seed, 7u);
    EXPECT_TRUE(j.options.version);

    // Nothing given: the phone's own screen, no ads, no debug lines and the user's data folder.
    const char* bare[] = {"salon"};
    const SalonOptions d = ParseOptions(1, bare).options;
    EXPECT_EQ(d.screen.width, 640);
    EXPECT_EQ(d.screen.height, 1136);
    EXPECT_FALSE(d.ads);
    EXPECT_FALSE(d.verbose);
    EXPECT_EQ(d.bannerHeight, 100);
    EXPECT_FALSE(d.headless);
    EXPECT_EQ(d.dataDir, DefaultDataDir());
}

// `args` leaves out the program's name, which the test puts in front. `message` is a part of the
// expected error, not all of it.
struct BadOptionCase {
    std::string name;
    std::vector<std::string> args;
    std::string message;
};

class BadOption : public ::testing::TestWithParam<BadOptionCase> {};

TEST_P(BadOption, IsRefusedWithWhatIsWrong) {
    const BadOptionCase& c = GetParam();
    // Holds borrowed pointers into the strings of the case, which outlive the call.
    std::vector<const char*> argv{"salon"};
    for (const std::string& a : c.args)
        argv.push_back(a.c_str());
    const ParsedOptions p = ParseOptions(static_cast<int>(argv.size()), argv.data());
    // An empty error contains none of the expected texts, so an option accepted by mistake fails
    // here too.
    EXPECT_NE(p.error.find(c.message), std::string::npos) << p.error;
}

// Two zoom rows are sound as doubles and go wrong as floats: 1e39 is past the largest float, about
// 3.4e38, and turns infinite, while 1e-46 is too small for any float and turns to zero. The range
// must therefore hold for the narrowed value. 4294967296 is one more than 32 bits can hold, and
// 8193 one more than the widest screen. An empty value is refused both as a separate word and
// after an equals sign.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, BadOption,
    ::testing::Values(
        BadOptionCase{"screen_without_x", {"--screen", "1080"}, "--screen takes WxH"},
        BadOptionCase{"screen_of_nothing", {"--screen", "0x100"}, "--screen takes WxH"},
        BadOptionCase{"zoom_zero", {"--zoom", "0"}, "--zoom takes a positive number"},
        BadOptionCase{"zoom_infinite_as_a_float", {"--zoom", "1e39"}, "--zoom takes a positive number"},
        BadOptionCase{"zoom_zero_as_a_float", {"--zoom", "1e-46"}, "--zoom takes a positive number"},
        BadOptionCase{"zoom_beyond_any_display", {"--zoom", "17"}, "from 0.05 to 16"},
        BadOptionCase{"ads_unknown", {"--ads", "real"}, "--ads takes none or test"},
        BadOptionCase{"banner_negative", {"--banner-height", "-5"}, "--banner-height"},
        BadOptionCase{"seed_too_big", {"--seed", "4294967296"}, "--seed"},
        BadOptionCase{"value_missing", {"--data"}, "--data needs a value"},
        BadOptionCase{"unknown", {"--fullscreen"}, "unknown option --fullscreen"},
        BadOptionCase{"screen_enormous", {"--screen", "2147483647x2147483647"}, "up to 8192"},
        BadOptionCase{"screen_just_too_wide", {"--screen", "8193x100"}, "--screen takes WxH"},
        BadOptionCase{"data_empty", {"--data", ""}, "--data needs a value, not an empty one"},
        BadOptionCase{"script_empty", {"--script", ""}, "--script needs a value"},
        BadOptionCase{"script_folder", {"--script", "/"}, "is a folder"},
        BadOptionCase{"record_empty", {"--record="}, "--record needs a value"},
        BadOptionCase{"flag_with_value", {"--headless=yes"}, "--headless takes no value"}),
    CaseName{});

} // namespace
} // namespace gametest

namespace gametest {
namespace {

// A run that drew a picture and failed a step exits 3 in a leak-checked build too, even when the
// caller gives the leak checker none of the tests' suppressions.
TEST(Script, AFailedStepExitsThreeWhateverTheLeakCheckerIsTold) {
    engtest::TempDir dir;
    const char* given = std::getenv("LSAN_OPTIONS");
    // Copied into a string because the pointer from getenv may no longer be valid once the
    // environment changes.
    const std::string kept = given ? given : "";
    ::unsetenv("LSAN_OPTIONS");
    // The shot makes the run draw a picture, and the dialog step fails as no dialog is open.
    const SalonRun run = runSalon(dir, "wait 0.1\nshot a.png\ndialog 1\n");
    // Put back before the checks, so later tests run with the caller's setting again. If there was
    // none, the variable stays unset.
    if (given) ::setenv("LSAN_OPTIONS", kept.c_str(), 1);
    // LeakSanitizer ends a process with an exit code of its own when it reports leaks, which would
    // hide the 3.
    EXPECT_EQ(run.exitCode, 3) << run.log;
    EXPECT_EQ(run.log.find("LeakSanitizer"), std::string::npos) << run.log;
}

} // namespace
} // namespace gametest
