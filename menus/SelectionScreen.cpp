/*
 * Builds a paged view of bride buttons and turns a tap into a stored choice and a delayed change
 * of screen. Both StartOpeningMotion and AddBrides use pageView, so init creates the view first;
 * the opening scrolls wait 0.1 s, by which time the pages have been added. Brides answer through
 * their button callbacks, while the home button is a plain sprite tested in onTouchBegan. Both
 * ways out pass through the loading screen.
 */
#include "menus/SelectionScreen.h"

#include "common/SceneFlow.h"
#include "common/Sound.h"
#include "common/SpriteHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/ui/PageView.h"
#include "menus/MenuEffects.h"
#include "platform/AdHelper.h"
#include "state/Globals.h"

#include <string>

namespace salon {
using namespace eng;

namespace {
constexpr int kTopZ = 100;
constexpr int kPageViewZ = 2;
constexpr Vec2 kPageViewAt{0, -50};
constexpr Size kPageViewSize{640, 1136};
// Five pages of 640 side by side, 5 x 640 = 3200; another number of brides needs another width
// here.
constexpr Size kPagesSize{3200, 1136};
constexpr float kMotionWait = 0.1f;
constexpr float kSweepTime = 1.0f;
constexpr float kReturnTime = 0.1f;
constexpr float kTouchAfterReturn = 0.2f;
constexpr float kLeaveAfterPick = 0.5f;
constexpr float kLeaveAfterHome = 1.0f;
} // namespace

Ptr<Scene> SelectionScreen::createScene() {
    return MakeScene<SelectionScreen>();
}

bool SelectionScreen::init() {
    if (!GameLayer::init()) return false;
    AdHelper::CheckLoadAds();

    homeButton = createSprite(this, "Home.png", Vec2{0, 0}, {.z = kTopZ});
    homeButton->setPosition(topLeftCorner(homeButton->getContentSize()));

    background = createGapBackground(this, "HomeBg.jpg");

    Ptr<ui::PageView> pages = ui::PageView::create();
    pages->setContentSize(kPageViewSize);
    pages->setPosition(kPageViewAt);
    pages->setBounceEnabled(false);
    pages->setSwallowTouches(false);
    pages->setInnerContainerSize(kPagesSize);
    pages->setTouchEnabled(true);
    addChild(pages, kPageViewZ);
    pageView = pages.get();

    StartOpeningMotion();
    AddBrides();

    FinishSkeleton();
    return true;
}

void SelectionScreen::StartOpeningMotion() {
    ui::PageView* view = pageView;
    if (isFirstSelection) {
        // The first visit passes every bride by once, from the last to the first.
        isFirstSelection = false;
        // Pages count from 0, so with five brides this starts on page 4 and the scroll runs back
        // to page 0 within a second.
        view->jumpToPage(kBrideCount - 1);
        runAction(act::sequence(
            {act::delay(kMotionWait), act::call([view] { view->scrollToPage(0, kSweepTime); })}));
    } else {
        // SelectedChar counts from 1 and pages from 0: bride 3 comes back on page 2.
        const int chosen = SelectedChar - 1;
        runAction(act::sequence({
            act::delay(kMotionWait),
            act::call([view, chosen] { view->scrollToPage(chosen, kReturnTime); }),
            act::delay(kTouchAfterReturn),
            act::call([view] { view->setTouchEnabled(true); }),
        }));
    }
}

void SelectionScreen::AddBrides() {
    for (int d = 1; d <= kBrideCount; ++d) {
        Ptr<ui::Button> bride = ui::Button::create(NumberedName(kBridePictures, d));
        bride->setAnchorPoint({0.5f, 0});
        // The tag carries the bride's number to SelectLevel, which all the buttons share.
        bride->setTag(d);
        bride->setTouchEnabled(true);
        bride->setPressedActionEnabled(false);
        bride->setSwallowTouches(false);
        bride->setTouchCallback(
            [this](ui::Button* sender, ui::TouchEventType type) { SelectLevel(sender, type); });
        const Size size = bride->getContentSize();
        // The ribbon is a child of the button, so its place is measured from the button's own
        // corner: 40 above the top edge, a little right of the middle. It travels with the page.
        createSprite(bride.get(), NumberedName(kNamePictures, d), Vec2{size.width * 0.55f, size.height + 40},
                     {.z = kTopZ});
        pageView->addPage(bride);
        brideButtons[static_cast<size_t>(d - 1)] = bride.get();
    }
}

void SelectionScreen::SelectLevel(ui::Button* sender, ui::TouchEventType eventType) {
    if (eventType != ui::TouchEventType::Ended) return;
    // Bride d sits on page d - 1, so bride 2 is accepted only while page 1 is the current one.
    const int bride = sender->getTag();
    // A neighbour peeking in at the edge while swiping is not the bride on screen.
    if (pageView->getCurrentPageIndex() != bride - 1) return;

    pageView->setTouchEnabled(false);
    SelectedChar = bride;
    PlayEffect("Tap Button New.mp3");
    PlayEffect("ToolDone.mp3");
    const Size size = sender->getContentSize();
    AddToolDoneBurst(sender, {size.width * 0.5f, size.height * 0.5f});
    // Another tap on her during the wait would repeat the sounds and the burst and start the 0.5 s
    // anew.
    sender->setTouchEnabled(false);
    scheduleOnce([this](float) { ReplaceLevel(); }, kLeaveAfterPick, "ReplaceLevel");
}

void SelectionScreen::ReplaceLevel() {
    GoThroughLoading(screen::kLevels);
}

void SelectionScreen::ReplaceScene() {
    GoThroughLoading(screen::kHome);
}

bool SelectionScreen::onTouchBegan(Touch& touch) {
    // Comes first because the test below reads touchPoint, which is not set in this method.
    GameLayer::onTouchBegan(touch);
    if (homeButton->getBoundingBox().containsPoint(touchPoint)) {
        PressPulse(homeButton);
        PlayEffect("Other button.mp3");
        // Not gated: a second tap within the wait starts it anew.
        scheduleOnce([this](float) { ReplaceScene(); }, kLeaveAfterHome, "ReplaceScene");
    }
    return true;
}

// Leaves at once, without the pulse, the sound and the 1.0 s wait of the home button.
void SelectionScreen::onKeyReleased(int /*keyCode*/) {
    ReplaceScene();
}

} // namespace salon
