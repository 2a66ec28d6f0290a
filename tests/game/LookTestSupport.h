#pragma once
// The makeup and the dress-up played in this process: straight into the scene as the level
// screen hands over, taps where the player would touch the buttons, and what the scenes showed,
// played and asked for.

#include "MenuTestSupport.h"

#include "common/HintAnimation.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/OffscreenContext.h"
#include "makeover/Dressup.h"
#include "makeover/MakeOver.h"

#include <filesystem>
#include <memory>
#include <string>

using namespace salon;

namespace gametest {

// Where the tests write screenshots (build artefacts, never committed).
inline std::string lookShotDir() {
    const std::string dir = std::string(SALON_BINARY_DIR) + "/look-shots";
    std::filesystem::create_directories(dir);
    return dir;
}

// The picture a sprite or button shows, "" for none.
inline std::string pictureOf(const eng::Node* n) {
    const std::string* p = n->pictureName();
    return p ? *p : "";
}

class LookTest : public MenuTest {
  protected:
    void TearDown() override {
        // The scenes' textures go before the renderer that made them.
        eng::Director::resetForTests();
        offscreen.reset();
        MenuTest::TearDown();
    }

    // Launches (with the test ad network when `ads`), then enters `level` with `bride` as the
    // level screen hands over. `draw` only where a test looks at pixels.
    void enter(int screenNumber, int level, bool ads = false, int bride = 1, eng::Size frame = {640, 1136},
               bool draw = false) {
        if (draw) offscreen = eng::OffscreenContext::create(frame);
        launch(frame, ads);
        if (draw) eng::Director::get().setDrawEveryFrame(false);
        eng::Director::get().getFileUtils().setWritablePath(dir.str());
        frames(2);
        SelectedChar = bride;
        SelectedLevel = level;
        goTo(screenNumber);
    }
    void openMakeOver(bool ads = false, int bride = 1, eng::Size frame = {640, 1136}, bool draw = false) {
        enter(4, 3, ads, bride, frame, draw);
        ASSERT_EQ(screen(), "MakeOver");
    }
    void openDressup(bool ads = false, int bride = 1, eng::Size frame = {640, 1136}, bool draw = false) {
        enter(7, 6, ads, bride, frame, draw);
        ASSERT_EQ(screen(), "Dressup");
    }
    static MakeOver* makeover() { return running<MakeOver>(); }
    static Dressup* dressup() { return running<Dressup>(); }
    static LookActivity* activity() { return running<LookActivity>(); }

    // Until the item list has slid in and takes taps (7.5 s after creation).
    void waitForItemList() {
        ASSERT_GE(runUntil([] { return activity()->itemsTakeTaps(); }, 9), 0);
    }
    // Until a list change is over.
    void waitForSlide() {
        ASSERT_GE(runUntil([] { return activity()->progress().itemsReady; }, 2), 0);
    }

    void tapItem(int item) { tap(activity()->pictures().itemButtons[static_cast<size_t>(item)]); }
    // Scrolls the category bar so the button shows, then taps it.
    void tapCategory(int category) {
        MakeOver* m = makeover();
        eng::ui::Button* button = m->makeupPictures().categoryButtons[static_cast<size_t>(category)];
        const float x =
            button->getPositionX() - m->makeupPictures().categoryBar->getContentSize().width * 0.5f;
        m->makeupPictures().categoryBar->setInnerContainerPosition({-x, 0});
        tap(button);
    }
    void tapTool(int tool) { tap(dressup()->dressupPictures().tools[static_cast<size_t>(tool)]); }
    // Every item of every list usable, for tests about something else than the locks.
    static void unlockEverything() { activity()->unlockEveryList(); }

    void shot(const std::string& name) {
        if (!offscreen) return;
        eng::Director::get().drawFrame();
        offscreen->renderer().saveScreenshot(lookShotDir() + "/" + name + ".png");
    }

    std::unique_ptr<eng::OffscreenContext> offscreen;
    engtest::TempDir dir;
};

} // namespace gametest
