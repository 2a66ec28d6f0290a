/*
 * Plays the game from the home screen through its levels by handing out short batches of script
 * commands. The session calls next() whenever the runner has used up the last batch, and an empty
 * batch ends the run. Each call looks at the game as it is now: ads and dialogs come first, then a
 * change of screen, the time limits, a settling wait and the screen's first shot, and last the
 * moves of an activity's player or of onScreen(). The requested shots collect in shots_, from
 * which the contact sheet is made at the end.
 */
#include "autoplay/Demo.h"

#include "common/HintAnimation.h"
#include "common/SharePicture.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/PageView.h"
#include "host/desktop/ContactSheet.h"
#include "menus/HomeScreen.h"
#include "menus/LevelScreen.h"
#include "menus/SelectionScreen.h"
#include "session/Dump.h"
#include "state/Globals.h"

#include <cstdio>
#include <filesystem>

namespace salon {
namespace {

constexpr double kSettle = 1.0;
constexpr double kBackKeyOpens = 2.2;
// nextLevel_ passes this once level 7 has been entered, so 8 on the level map means the
// play-through is complete.
constexpr int kLastLevel = 7;

ScriptCommand command(ScriptCommand::Kind kind, std::vector<double> numbers = {}, std::string file = {}) {
    ScriptCommand c;
    c.kind = kind;
    c.numbers = std::move(numbers);
    c.file = std::move(file);
    return c;
}

ScriptCommand wait(double seconds) {
    return command(ScriptCommand::Kind::Wait, {seconds});
}

// A tap on the middle of a node as it shows on screen now.
ScriptCommand tapOn(const eng::Node* node) {
    // Finger writes its commands into the vector; only the first is handed on.
    std::vector<ScriptCommand> out;
    Finger(out).tap(node);
    return out.front();
}

} // namespace

Demo::Demo(std::string folder, Desk desk, DemoLook look)
    : folder_(std::move(folder)), desk_(std::move(desk)), look_(std::move(look)) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
}

ScriptCommand Demo::shot(const std::string& what) {
    char name[32];
    // The number comes from the shots requested so far, so names sort in playing order: the first
    // on HomeScreen is 01-HomeScreen.png.
    std::snprintf(name, sizeof name, "%02zu-", shots_.size() + 1);
    const std::filesystem::path stem = std::filesystem::path(folder_) / (name + what);
    shots_.push_back(stem.string() + ".png");
    return command(ScriptCommand::Kind::Shot, {}, shots_.back());
}

std::vector<ScriptCommand> Demo::next() {
    if (finished_) return {};
    // Whatever covers the game goes first: a test ad closes, a dialog is answered "No".
    // A test ad that closes by itself (headless) is waited for; one that stays (a window) is closed.
    if (desk_.adCovering && desk_.adCovering()) {
        const bool video = desk_.videoCovering && desk_.videoCovering();
        // Counts half-second waits; the call after the last allowed one closes the ad. These waits
        // return before the time limits below, so an ad uses up none of a screen's or level's
        // time.
        if (++adWaits_ <= (video ? kVideoWaits : kAdWaits)) return {wait(0.5)};
        adWaits_ = 0;
        return {command(ScriptCommand::Kind::AdClose)};
    }
    // Reached only when no ad covers the game, so the next ad starts with its full number of
    // waits.
    adWaits_ = 0;
    if (desk_.dialogOpen && desk_.dialogOpen()) return {command(ScriptCommand::Kind::Dialog, {2})};

    const std::string screen = RunningScreenClass();
    if (screen != lastScreen_) {
        lastScreen_ = screen;
        settled_ = shotTaken_ = false;
        onScreenSeconds_ = 0;
        // Inside an activity the level it is counts as entered.
        if (screen != "HomeScreen" && screen != "SelectionScreen" && screen != "LevelScreen" &&
            screen != "Loading" && SelectedLevel >= nextLevel_ && SelectedLevel <= kLastLevel)
            nextLevel_ = SelectedLevel + 1;
        // The photo shoot's pictures are named by what they show alone, and the photo is kept.
        player_ = screen == "PhotoShootView"
                      ? demo::PhotoPlayer([this](const std::string& what) { return shot(what); },
                                          [this] { keepPhoto(); })
                      : DemoPlayer::For(screen, look_, [this, screen](const std::string& what) {
                            return shot(screen + "-" + what);
                        });
    }
    if (nextLevel_ != timedLevel_) {
        timedLevel_ = nextLevel_;
        levelSeconds_ = 0;
    }
    if (levelSeconds_ > kLevelSeconds) {
        // nextLevel_ was already moved on when the level was entered, hence the minus one: with
        // nextLevel_ at 4, level 3 is the one that ran over.
        eng::logLine("demo: level " + std::to_string(nextLevel_ - 1) + " did not finish within " +
                     std::to_string(static_cast<int>(kLevelSeconds)) + " s (now on " + screen +
                     "); the play-through ends here");
        finished_ = true;
        return {};
    }
    if (onScreenSeconds_ > kStuckSeconds) {
        eng::logLine("demo: stuck on " + screen + "; the play-through ends here");
        finished_ = true;
        return {};
    }
    if (!settled_) {
        settled_ = true;
        onScreenSeconds_ += kSettle;
        levelSeconds_ += kSettle;
        // The wait goes out alone, so the next call reads the screen again; if it changed
        // meanwhile, settling starts over before any picture.
        return {wait(kSettle)};
    }
    std::vector<ScriptCommand> step;
    if (!shotTaken_ && screen != "Loading") {
        shotTaken_ = true;
        step.push_back(shot(screen));
    }
    // On the final visit to the map onScreen() adds nothing, but a shot already in the step is
    // still returned; the following call then ends the run.
    for (ScriptCommand& c : player_ ? player_->next() : onScreen(screen)) {
        if (c.kind == ScriptCommand::Kind::Wait) {
            // Only requested waits count towards the limits; taps and shots add nothing.
            onScreenSeconds_ += c.numbers[0];
            levelSeconds_ += c.numbers[0];
        }
        step.push_back(std::move(c));
    }
    // Every screenshot with the dump of the same moment beside it.
    std::vector<ScriptCommand> withDumps;
    for (ScriptCommand& c : step) {
        const bool isShot = c.kind == ScriptCommand::Kind::Shot;
        // Worked out before the command is moved away below; 01-HomeScreen.png gets
        // 01-HomeScreen.json.
        const std::string dump =
            isShot ? std::filesystem::path(c.file).replace_extension(".json").string() : "";
        withDumps.push_back(std::move(c));
        if (isShot) withDumps.push_back(command(ScriptCommand::Kind::Dump, {}, dump));
    }
    return withDumps;
}

std::vector<ScriptCommand> Demo::onScreen(const std::string& screen) {
    // The time limits still end a run whose loading never finishes, as these waits are counted.
    if (screen == "Loading" || screen.empty()) return {wait(0.5)};
    if (screen == "HomeScreen") {
        if (auto* home = RunningLayerAs<HomeScreen>()) return {tapOn(home->playButton), wait(1)};
    } else if (screen == "SelectionScreen") {
        if (auto* selection = RunningLayerAs<SelectionScreen>())
            return {tapOn(selection->brideButtons[0]), wait(1)};
    } else if (screen == "LevelScreen") {
        auto* levels = RunningLayerAs<LevelScreen>();
        if (!levels) return {wait(0.5)};
        if (nextLevel_ > kLastLevel) {
            // Back on the map after the photo shoot, every level open: the play-through is over.
            finished_ = completed_ = true;
            return {};
        }
        const int page = nextLevel_ > LevelScreen::kLastLevelOfFirstPage ? 1 : 0;
        // Turning the page is a step of its own; the level is tapped by a later call, once the
        // page index agrees.
        if (levels->pageView->getCurrentPageIndex() != page)
            return {tapOn(page == 1 ? levels->rightArrow : levels->leftArrow), wait(0.6)};
        // Levels count from 1 and buttons from 0, so level 3 is button 2. nextLevel_ stays as it
        // is here and moves on only when next() sees the activity running.
        return {tapOn(levels->levelButtons[static_cast<size_t>(nextLevel_ - 1)]), wait(1)};
    }
    // A screen the demo cannot play: out by the back key once it listens.
    return {wait(kBackKeyOpens), command(ScriptCommand::Kind::KeyBack), wait(1)};
}

void Demo::keepPhoto() {
    const std::string saved = eng::Director::get().getFileUtils().getWritablePath() + kSharePicture;
    const std::filesystem::path copy = std::filesystem::path(folder_) / (std::string(kPhotoCopy) + ".png");
    std::error_code ec;
    // A failed copy is logged and the demo plays on. The copy is not added to shots_, so the
    // contact sheet is not given it.
    std::filesystem::copy_file(saved, copy, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) eng::logLine("demo: the photo " + saved + " could not be kept: " + ec.message());
}

std::string Demo::writeContactSheet() const {
    const std::string sheet = (std::filesystem::path(folder_) / "contact-sheet.png").string();
    // An empty result tells the caller that no sheet was written.
    return WriteContactSheet(shots_, sheet) ? sheet : std::string{};
}

} // namespace salon
