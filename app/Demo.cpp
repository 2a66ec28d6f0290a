/*
 * Plays the game unattended, handing out one short batch of script commands per call to next(),
 * which looks at the running screen anew. Ads and dialogs are dealt with first, then a new screen
 * gets time to settle and one screenshot, then onScreen() picks the move that leads onward.
 * Progress lives in nextLevel_ and photoStep_, while the chosen looks go straight into the game's
 * global state. The caller plays each batch before asking for the next, since taps are aimed at
 * what is showing at that moment.
 */
#include "app/Demo.h"

#include "app/Dump.h"
#include "app/Globals.h"
#include "app/LookRecord.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/PageView.h"
#include "host/ContactSheet.h"
#include "menus/HomeScreen.h"
#include "menus/LevelScreen.h"
#include "menus/SelectionScreen.h"
#include "photo/PhotoShootView.h"

#include <cstdio>
#include <filesystem>

namespace {

constexpr double kSettle = 1.0;
constexpr double kBackKeyOpens = 2.2;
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
    // Script taps are in view coordinates, so the design-space centre is converted. The position
    // is read when the step is built, not when the tap plays.
    const eng::Rect box = node->getWorldBoundingBox();
    const eng::Vec2 view = eng::Director::get().designToView({box.midX(), box.midY()});
    return command(ScriptCommand::Kind::Tap, {view.x, view.y});
}

// The screen's layer is taken to be the scene's first child. The result is null when there is no
// scene, no child or a layer of another class, so callers test it.
template <class T> T* runningLayer() {
    eng::Scene* s = eng::Director::get().getRunningScene();
    if (!s || s->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<T*>(s->getChildren().front().get());
}

} // namespace

Demo::Demo(std::string folder, Desk desk) : folder_(std::move(folder)), desk_(std::move(desk)) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
}

// Numbers the file by its place in the run, so the first shot on HomeScreen gives
// "01-HomeScreen.png" and names sort in playing order. The path is noted here, before the returned
// command has written the picture.
ScriptCommand Demo::shot(const std::string& what) {
    char name[32];
    std::snprintf(name, sizeof name, "%02zu-", shots_.size() + 1);
    const std::string file = (std::filesystem::path(folder_) / (name + what + ".png")).string();
    shots_.push_back(file);
    return command(ScriptCommand::Kind::Shot, {}, file);
}

std::vector<ScriptCommand> Demo::next() {
    if (finished_) return {};
    // Whatever covers the game goes first: a test ad closes, a dialog is answered "No".
    // A test ad that closes by itself (headless) is waited for; one that stays (a window) is closed.
    if (desk_.adCovering && desk_.adCovering()) {
        // Six waits of 0.5 s give an ad 3 s to go by itself; the seventh call in a row closes it
        // and starts the count again. This time does not count towards kStuckSeconds.
        if (++adWaits_ <= kAdWaits) return {wait(0.5)};
        adWaits_ = 0;
        return {command(ScriptCommand::Kind::AdClose)};
    }
    adWaits_ = 0;
    // An empty callback counts as no dialog; calling an empty std::function would throw.
    if (desk_.dialogOpen && desk_.dialogOpen()) return {command(ScriptCommand::Kind::Dialog, {2})};

    const std::string screen = RunningScreenClass();
    // The per-screen state starts afresh only when the class name changes, so repeated steps on
    // one screen keep adding to its time.
    if (screen != lastScreen_) {
        lastScreen_ = screen;
        settled_ = shotTaken_ = false;
        onScreenSeconds_ = 0;
        photoStep_ = 0;
    }
    // Only waits are counted. On HomeScreen, 1 s of settling and 60 tries of 1 s make 61, which
    // passes the limit of 60. The run then ends finished but not completed.
    if (onScreenSeconds_ > kStuckSeconds) {
        eng::logLine("demo: stuck on " + screen + "; the play-through ends here");
        finished_ = true;
        return {};
    }
    if (!settled_) {
        settled_ = true;
        onScreenSeconds_ += kSettle;
        return {wait(kSettle)};
    }
    std::vector<ScriptCommand> step;
    if (!shotTaken_ && screen != "Loading") {
        shotTaken_ = true;
        step.push_back(shot(screen));
    }
    for (ScriptCommand& c : onScreen(screen)) {
        // The wait is counted before the command is moved from.
        if (c.kind == ScriptCommand::Kind::Wait) onScreenSeconds_ += c.numbers[0];
        step.push_back(std::move(c));
    }
    return step;
}

std::vector<ScriptCommand> Demo::onScreen(const std::string& screen) {
    if (screen == "Loading" || screen.empty()) return {wait(0.5)};
    if (screen == "HomeScreen") {
        if (auto* home = runningLayer<HomeScreen>()) return {tapOn(home->playButton), wait(1)};
    } else if (screen == "SelectionScreen") {
        if (auto* selection = runningLayer<SelectionScreen>())
            return {tapOn(selection->brideButtons[0]), wait(1)};
    } else if (screen == "LevelScreen") {
        auto* levels = runningLayer<LevelScreen>();
        if (!levels) return {wait(0.5)};
        // A level on the other page takes two steps: an arrow tap with time for the page to turn,
        // then, once the page index agrees, the tap on the level. Buttons count from 0, so level 1
        // is index 0.
        const int page = nextLevel_ > LevelScreen::kLastLevelOfFirstPage ? 1 : 0;
        if (levels->pageView->getCurrentPageIndex() != page)
            return {tapOn(page == 1 ? levels->rightArrow : levels->leftArrow), wait(0.6)};
        return {tapOn(levels->levelButtons[static_cast<size_t>(nextLevel_ - 1)]), wait(1)};
    } else if (screen == "PhotoShootView") {
        auto* photo = runningLayer<PhotoShootView>();
        if (!photo) return {wait(0.5)};
        nextLevel_ = kLastLevel + 1;
        // Each call on this screen advances one stage: open the camera, picture the photo and
        // share it, picture the result. With the settling second, the camera tap comes about 2.5 s
        // after arrival.
        switch (photoStep_++) {
        case 0:
            // The camera comes in after 1.8 s.
            return {wait(1.5), tapOn(photo->camera), wait(1)};
        case 1:
            return {shot("photo"), tapOn(photo->shareButton), wait(1)};
        default:
            // The flags are set while the last shot is still only a command, so this final batch
            // has to be played too.
            finished_ = completed_ = true;
            return {shot("shared")};
        }
    }
    // An activity: the level it is, the look it leaves, and out by the back key once it listens.
    if (SelectedLevel >= 1 && SelectedLevel <= kLastLevel && nextLevel_ <= SelectedLevel) {
        // Done once a level: on level 3 nextLevel_ becomes 4, so a second try at the back key on
        // the same screen leaves the look alone.
        chooseLook(SelectedLevel);
        nextLevel_ = SelectedLevel + 1;
    }
    return {wait(kBackKeyOpens), command(ScriptCommand::Kind::KeyBack), wait(1)};
}

void Demo::chooseLook(int level) {
    switch (level) {
    case 3: // makeup: one item of every category
        // The remainder plus 1 keeps each item number within 1 to kItemCount, however many
        // categories there are.
        for (int category = 1; category <= LookRecord::kMakeupCategories; ++category)
            MaintainedItem[LookRecord::MakeupSlot(category)] = 1 + category % LookRecord::kItemCount;
        break;
    case 5: // nails: a shape and every nail-art layer
        SelectedNail = 3;
        for (int layer = 1; layer <= LookRecord::kNailArtLayers; ++layer)
            ItemNo[LookRecord::NailArtSlot(layer)] = layer;
        break;
    case 6: // dress-up: the two-piece outfit with its long skirt, and every accessory
        isDress = false;
        for (int garment = LookRecord::kUpperPart; garment <= LookRecord::kGarments; ++garment)
            MaintainedItem[LookRecord::GarmentSlot(garment)] = 2;
        break;
    default:
        break;
    }
}

// Works from the paths noted by shot(), so the shot commands must have been played before this is
// called.
std::string Demo::writeContactSheet() const {
    const std::string sheet = (std::filesystem::path(folder_) / "contact-sheet.png").string();
    return WriteContactSheet(shots_, sheet) ? sheet : std::string{};
}
