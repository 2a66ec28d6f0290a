/*
 * Shows the levels on two swipeable pages and starts the one picked. AddPages creates the page
 * buttons, AddLevels hangs the level buttons and their locks on them, and update keeps the arrows
 * in step with the page in view. A lock's scale doubles as the locked state: 0 means open, and
 * SelectLevel reads it back. Each way out puts its destination into ReplaceNo before NextView is
 * called.
 */
#include "menus/LevelScreen.h"

#include "common/SceneFlow.h"
#include "common/Sound.h"
#include "common/SpriteHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/EventListener.h"
#include "engine/io/Settings.h"
#include "engine/ui/PageView.h"
#include "menus/MenuEffects.h"
#include "platform/AdHelper.h"
#include "state/Globals.h"
#include "state/StoredSettings.h"

#include <algorithm>
#include <string>

namespace salon {
using namespace eng;

namespace {
constexpr int kTopZ = 100;
constexpr int kPageViewZ = 2;
constexpr int kLevelZ = -1;
constexpr Vec2 kPageViewAt{0, -65};
constexpr Size kPageViewSize{640, 1136};
// Two pages side by side, each 640 wide.
constexpr Size kPagesSize{1280, 1136};
constexpr float kArrowY = 580;
constexpr float kMotionWait = 0.1f;
constexpr float kGlimpseTime = 0.5f;
constexpr float kReturnTime = 0.1f;
constexpr float kTouchAfterReturn = 0.2f;
constexpr float kArrowScrollTime = 0.3f;
constexpr float kLeaveAfterPick = 0.5f;
constexpr float kLeaveAfterHome = 0.4f;
constexpr const char* kClick = "Other button.mp3";
constexpr uint8_t kLockOpacity = 200;

// Where level n sits on its page, as fractions of the page picture's size.
constexpr Vec2 kLevelSpot[LevelScreen::kLevelCount] = {
    {0.26f, 0.78f}, {0.74f, 0.78f}, {0.26f, 0.35f}, {0.74f, 0.35f}, // page 1
    {0.26f, 0.78f}, {0.74f, 0.78f}, {0.5f, 0.35f},                  // page 2
};

// Pages count from 0 here, as in pageButtons and the page view, while levels count from 1. Level 2
// gives page 0 and level 6 gives page 1.
int pageOfLevel(int level) {
    return level <= LevelScreen::kLastLevelOfFirstPage ? 0 : 1;
}
} // namespace

Ptr<Scene> LevelScreen::createScene() {
    return MakeScene<LevelScreen>();
}

bool LevelScreen::init() {
    if (!GameLayer::init()) return false;
    AdHelper::CheckLoadAds();

    const Size win = Director::get().getWinSize();
    homeButton = createSprite(this, "Home.png", Vec2{0, 0}, {.z = kTopZ});
    homeButton->setPosition(topLeftCorner(homeButton->getContentSize()));

    rightArrow = createSprite(this, "Btnnext.png", Vec2{0, kArrowY}, {.z = kTopZ});
    // The arrow's width is known once the sprite exists, so it is created at x = 0 and moved
    // afterwards. An arrow 100 wide on a window 640 wide lands at 580, and its mirrored twin at
    // 60.
    const Size arrow = rightArrow->getContentSize();
    rightArrow->setPositionX(win.width - arrow.width * 0.6f);
    leftArrow = createSprite(this, "Btnnext.png", Vec2{arrow.width * 0.6f, kArrowY}, {.z = kTopZ});
    leftArrow->setFlippedX(true);

    background = createGapBackground(this, "LevelBG.jpg");

    Ptr<ui::PageView> pages = ui::PageView::create();
    pages->setContentSize(kPageViewSize);
    pages->setPosition(kPageViewAt);
    pages->setTouchEnabled(true);
    pages->setBounceEnabled(false);
    pages->setSwallowTouches(false);
    pages->setInnerContainerSize(kPagesSize);
    addChild(pages, kPageViewZ);
    pageView = pages.get();

    StartOpeningMotion();
    AddPages();
    // Has to follow AddPages, whose page buttons become the parents of the levels.
    AddLevels();

    FinishSkeleton();
    scheduleUpdate();
    // The first frame is drawn before the first update runs: one arrow only from the start.
    update(0);
    return true;
}

// The lambdas capture the page view itself instead of this layer. The motion runs as an action of
// the layer and begins after a short wait, not within init.
void LevelScreen::StartOpeningMotion() {
    ui::PageView* view = pageView;
    if (isFirst) {
        // The first visit gives a glimpse of the second page.
        isFirst = false;
        view->jumpToPage(1);
        runAction(act::sequence(
            {act::delay(kMotionWait), act::call([view] { view->scrollToPage(0, kGlimpseTime); })}));
    } else {
        // Back on the page of the level played last.
        const int page = SelectedLevel > kLastLevelOfFirstPage ? 1 : 0;
        // With level 6 played last, the view scrolls to page 1; with level 2, it goes to page 0.
        runAction(act::sequence({
            act::delay(kMotionWait),
            act::call([view, page] { view->scrollToPage(page, kReturnTime); }),
            act::delay(kTouchAfterReturn),
            act::call([view] { view->setTouchEnabled(true); }),
        }));
    }
}

void LevelScreen::AddPages() {
    for (int p = 1; p <= kPageCount; ++p) {
        Ptr<ui::Button> page = ui::Button::create("LevelBG.jpg");
        // The page picture itself is not seen; the button serves as the parent of the levels, and
        // its size is what the fractions in kLevelSpot refer to.
        page->setOpacity(0);
        page->setPressedActionEnabled(false);
        // The tag counts from 1, while the slot in pageButtons counts from 0.
        page->setTag(p);
        page->setSwallowTouches(false);
        page->setTouchCallback(
            [this](ui::Button* sender, ui::TouchEventType type) { MainLevel(sender, type); });
        pageView->addPage(page);
        pageButtons[static_cast<size_t>(p - 1)] = page.get();
    }
}

void LevelScreen::AddLevels() {
    // Level 1 is always open: a store that lost its "UnlockLevel" (it reads as 0) must not lock
    // the player out of the whole game.
    const int open = std::max(1, Director::get().getSettings().getInt(settings_key::kUnlockLevel));
    for (int n = 1; n <= kLevelCount; ++n) {
        const auto i = static_cast<size_t>(n - 1);
        Ptr<ui::Button> level = ui::Button::create(NumberedName(kLevelPictures, n));
        // SelectLevel gets the level number back from this tag, so it must stay the number counted
        // from 1.
        level->setTag(n);
        level->setTouchEnabled(true);
        level->setPressedActionEnabled(false);
        level->setTouchCallback(
            [this](ui::Button* sender, ui::TouchEventType type) { SelectLevel(sender, type); });

        const Size size = level->getContentSize();
        Sprite* lock =
            createSprite(level.get(), "LevelLock.png", Vec2{size.width * 0.5f, size.height * 0.5f});
        lock->setColor({0, 0, 0});
        lock->setOpacity(kLockOpacity);
        // Every level has a lock sprite, even an open one, so SelectLevel can look it up without a
        // null check. With a stored value of 3, the locks of levels 1 to 3 get scale 0 and those
        // from 4 on stay visible.
        if (n <= open) lock->setScale(0);

        pageButtons[static_cast<size_t>(pageOfLevel(n))]->addChild(level, kLevelZ);
        levelButtons[i] = level.get();
        locks[i] = lock;
    }
    for (int n = 1; n <= kLevelCount; ++n) {
        ui::Button* level = levelButtons[static_cast<size_t>(n - 1)];
        // The size comes from the parent, so a level must have been added to its page before it is
        // placed.
        const Size page = level->getParent()->getContentSize();
        // Level 7 reads entry 6, (0.5, 0.35): centred, a little over a third of the way up its
        // page.
        const Vec2 spot = kLevelSpot[n - 1];
        level->setPosition(page.width * spot.x, page.height * spot.y);
    }
}

// Asks the page view on every frame, so the arrows are right after a swipe, an arrow tap or the
// opening motion alike.
void LevelScreen::update(float /*dt*/) {
    const bool onFirstPage = pageView->getCurrentPageIndex() == 0;
    leftArrow->setScale(onFirstPage ? 0.0f : 1.0f);
    rightArrow->setScale(onFirstPage ? 1.0f : 0.0f);
}

void LevelScreen::SelectLevel(ui::Button* sender, ui::TouchEventType eventType) {
    if (eventType != ui::TouchEventType::Ended) return;
    const int level = sender->getTag();
    // Tags count from 1 and locks from 0. A lock with any scale other than 0 ends the tap here,
    // before any state is changed.
    if (locks[static_cast<size_t>(level - 1)]->getScaleX() != 0) return;

    // The pages stay put and the arrows keep their present state during the half second before the
    // screen changes.
    pageView->setTouchEnabled(false);
    unscheduleUpdate();
    SelectedLevel = level;
    // SelectedLevel and the matching activity are stored now; NextView runs when the timer fires.
    ReplaceNo = screen::ActivityOfLevel(level);
    PlayEffect("Tap Button New.mp3");
    PlayEffect("ToolDone.mp3");
    const Size size = sender->getContentSize();
    // The burst becomes a child of the level button, so its place is given in that button's
    // coordinates: the middle.
    AddToolDoneBurst(sender, {size.width * 0.5f, size.height * 0.5f});
    sender->setTouchEnabled(false);
    scheduleOnce([this](float) { ReplaceScene(); }, kLeaveAfterPick, "ReplaceScene");
}

// A tap on a page beside the level buttons has no effect of its own.
void LevelScreen::MainLevel(ui::Button* /*sender*/, ui::TouchEventType /*eventType*/) {}

void LevelScreen::ReplaceScene() {
    NextView();
}

bool LevelScreen::onTouchBegan(Touch& touch) {
    // Sets the stage for the hit tests, which read touchPoint; this method does not fill it in
    // itself.
    GameLayer::onTouchBegan(touch);
    auto hit = [this](const Node* button) { return button->getBoundingBox().containsPoint(touchPoint); };

    if (hit(homeButton)) {
        PlayEffect(kClick);
        PressPulse(homeButton);
        // Without this, a second tap within the 0.4 seconds could start something else while the
        // screen is about to leave.
        DisableTouch();
        scheduleOnce(
            [](float) {
                ReplaceNo = screen::kSelection;
                NextView();
            },
            kLeaveAfterHome, "Home");
    } else if (hit(leftArrow) && !leftPressed_) {
        PlayEffect(kClick);
        // The flag goes to PressPulse by address; while it is true, further taps on this arrow are
        // ignored. Each arrow has a flag of its own.
        PressPulse(leftArrow, kPressStep, &leftPressed_);
        pageView->scrollToPage(0, kArrowScrollTime);
    } else if (hit(rightArrow) && !rightPressed_) {
        PlayEffect(kClick);
        PressPulse(rightArrow, kPressStep, &rightPressed_);
        pageView->scrollToPage(1, kArrowScrollTime);
    }
    return true;
}

// The back key leaves for the bride selection at once, without the pause the home button has. Keys
// and touches are switched off first, so that a second press can't call NextView again.
void LevelScreen::onKeyReleased(int keyCode) {
    if (keyCode != static_cast<int>(KeyCode::Back)) return;
    DisableKeyback();
    DisableTouch();
    GameAudio().stopAllEffects();
    ReplaceNo = screen::kSelection;
    NextView();
}

} // namespace salon
