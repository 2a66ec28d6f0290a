/*
 * Keeps the item list, its locks and the progress for the scenes derived from it. A tap enters
 * selectItem: an unlocked item is toggled in the look record, shown through the scene's showItem
 * and, when put on, followed by a delayed checkComplete. A locked one leads to a rewarded video,
 * whose payout update picks up from the global isCheckUnlock. startActivity makes the overlay and
 * buttons that later steps use, and buildItemListAt must run before addItemButton, which adds to
 * its list.
 */
#include "makeover/LookActivity.h"

#include "common/HintAnimation.h"
#include "common/PressPulse.h"
#include "common/Sound.h"
#include "common/SpriteHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/platform/Platform.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/ui/HitTest.h"
#include "platform/AdHelper.h"
#include "state/Globals.h"
#include "state/StoredSettings.h"

#include <nlohmann/json.hpp>

namespace salon {
using namespace eng;

namespace {
constexpr const char* kClick = "Other button.mp3";
constexpr const char* kSlideSound = "PanelEntry.mp3";
constexpr int kBurstZ = 100000;
constexpr float kViewCompleteAfter = 2.0f;
constexpr float kPraiseAfter = 0.5f;
constexpr float kItemPress = 0.2f;
constexpr float kShareGuard = 2.5f;
constexpr Vec2 kSlideOut{300, 0};
constexpr int kItemListZ = 5;
constexpr int kOverlayZ = 1000;
constexpr int kButtonZ = 100;
constexpr int kBadgeZ = 1;
constexpr Size kItemButtonSize{100, 100};
} // namespace

bool LookActivity::startActivity() {
    UnlockNextLevel();
    Ptr<HintAnimation> hints = HintAnimation::create();
    if (!hints) return false;
    addChild(hints, kOverlayZ);
    pictures_.overlay = hints.get();
    pictures_.shareButton =
        createSprite(this, "Share.png", pictures_.overlay->menuButton->getPosition(), {.z = kButtonZ});
    // Scale 0 hides the button and also keeps hits from finding it until the scene scales it up.
    pictures_.shareButton->setScale(0);
    pictures_.doneButton = createSprite(this, "Done_btn.png", {0, 0}, {.z = kButtonZ});
    return true;
}

void LookActivity::dumpProgress(nlohmann::json& out) const {
    out["list"] = progress_.list;
    out["slot"] = progress_.slot;
    out["itemsReady"] = progress_.itemsReady;
    out["listInPlace"] = progress_.listInPlace;
    nlohmann::json applied = nlohmann::json::array();
    for (int list = 1; list <= kMaxLists; ++list)
        if (progress_.applied[static_cast<size_t>(list)]) applied.push_back(list);
    out["applied"] = std::move(applied);
    nlohmann::json open = nlohmann::json::array();
    // Only the shown list is reported; fresh from lockItems that gives [1, 3, 5].
    for (int item = 1; item <= kItems; ++item)
        if (isUnlocked(progress_.list, item)) open.push_back(item);
    out["unlockedItems"] = std::move(open);
    out["celebrated"] = progress_.celebrated;
    out["finished"] = progress_.finished;
}

void LookActivity::addBackground(const char* picture, Node* parent) {
    pictures_.background = createGapBackground(parent, picture);
    const Size win = Director::get().getWinSize();
    Ptr<ParticleEmitter> stars = ParticleEmitter::create("BgStar.plist");
    stars->setPosition(win.width * 0.5f, win.height * 0.5f + 300);
    parent->addChild(stars);
}

void LookActivity::lockItems() {
    for (auto& list : progress_.unlocked)
        for (int item = 1; item <= kItems; ++item)
            list[static_cast<size_t>(item)] = item % 2 == 1;
}

void LookActivity::selectItem(ui::Button* button, int item, ui::TouchEventType event) {
    bool& pressed = itemPressed_[static_cast<size_t>(item)];
    // Acts on the release alone, and not while a list change runs or this item's flag is set. The
    // flag is a member because PressPulse receives its address.
    if (event != ui::TouchEventType::Ended || !progress_.itemsReady || pressed) return;
    if (isUnlocked(progress_.list, item)) {
        PressPulse(button, kItemPress, &pressed);
        // Toggle returns the item now shown, 0 when the tap took it off. Item 0 still goes to
        // showItem, but gets no burst, praise or completion check.
        const int shown = LookRecord::Toggle(progress_.slot, item);
        showItem(shown);
        if (shown != 0) {
            playItemBurst();
            pictures_.overlay->Praise(kPraiseAfter);
            scheduleOnce([this](float) { checkComplete(); }, kViewCompleteAfter, "ViewComplete");
        }
        return;
    }
    PlayEffect(kClick);
    if (AdHelper::isAdAvailable(kAdRewarded)) {
        // update unschedules itself after a reward, so polling has to be started again before the
        // next video.
        scheduleUpdate();
        AdHelper::showRewardAd();
    } else {
        AdHelper::CheckLoadAds();
        if (Platform* platform = Director::get().getPlatform())
            platform->messageBox(kNoVideoMessage, kNoVideoTitle);
    }
}

void LookActivity::updateLockBadges() {
    for (int item = 1; item <= kItems; ++item) {
        Sprite* badge = pictures_.lockIcons[static_cast<size_t>(item)];
        const Size button = pictures_.itemButtons[static_cast<size_t>(item)]->getContentSize();
        badge->setScale(isUnlocked(progress_.list, item) ? 0.0f : badgeScale_);
        badge->setPosition(button.width * 0.5f, button.height * 0.15f);
    }
}

void LookActivity::update(float /*dt*/) {
    if (!isCheckUnlock) return;
    // Cleared first so that one payout is used once. The items opened belong to progress_.list as
    // it is now; the locks of other lists stay.
    isCheckUnlock = false;
    for (int item = 1; item <= kItems; ++item) {
        pictures_.lockIcons[static_cast<size_t>(item)]->setScale(0);
        progress_.unlocked[static_cast<size_t>(progress_.list)][static_cast<size_t>(item)] = true;
    }
    unscheduleUpdate();
}

void LookActivity::unlockEveryList() {
    for (auto& list : progress_.unlocked)
        list.fill(true);
    // Reaches the buttons and badges of all five items, so they must have been built by now.
    updateLockBadges();
}

void LookActivity::buildItemListAt(Size size, Vec2 corner) {
    Ptr<ui::ScrollView> view = ui::ScrollView::create();
    view->setDirection(ui::ScrollView::Direction::Vertical);
    view->setContentSize(size);
    view->setPosition(corner);
    view->setBounceEnabled(false);
    // Touch stays off until the sequence below ends, 7.5 s in all: 1 + 0.5 + 1 before the move, 1
    // for the move, 2 + 2 after it.
    view->setTouchEnabled(false);
    view->setInnerContainerSize(size);
    view->setScrollBarEnabled(false);
    addChild(view, kItemListZ);
    pictures_.itemList = view.get();
    startSlide();

    ui::ScrollView* list = view.get();
    list->runAction(act::sequence({
        act::delay(1.0f),
        act::call([list] { list->scrollToBottom(0.5f, false); }),
        act::delay(0.5f),
        act::delay(1.0f),
        act::call([] { PlayEffect(kSlideSound); }),
        act::moveBy(1.0f, -kSlideOut),
        act::call([list] { list->scrollToTop(2.0f, false); }),
        act::delay(2.0f),
        act::delay(2.0f),
        act::call([this, list] {
            list->setTouchEnabled(true);
            progress_.itemsReady = true;
            endSlide();
        }),
    }));
}

// A count and not a flag, because slides can overlap: in the dress-up itemsReady is on during the
// first slide, so a tool tap can start a second one. slides_ then goes 1, 2, 1, 0, and listInPlace
// returns only at 0. Each call needs one endSlide.
void LookActivity::startSlide() {
    ++slides_;
    progress_.listInPlace = false;
}

void LookActivity::endSlide() {
    --slides_;
    // Done sends the list away, so a slide that ends after it must not report the list in place.
    progress_.listInPlace = slides_ == 0 && !progress_.finished;
}

ui::Button* LookActivity::addItemButton(int i, const std::string& picture) {
    Ptr<ui::Button> button = ui::Button::create(picture);
    button->setTouchEnabled(true);
    button->setTag(i);
    button->setContentSize(kItemButtonSize);
    button->setPressedActionEnabled(false);
    button->setTouchCallback([this, i](ui::Button* b, ui::TouchEventType e) { selectItem(b, i, e); });
    // Item 1 is the lowest at y 145 and item 5 the highest at 145 + 4 * 125 = 645.
    button->setPosition(kItemX, kFirstItemY + kItemSpacing * static_cast<float>(i - 1));
    pictures_.itemList->addChild(button);
    pictures_.itemButtons[static_cast<size_t>(i)] = button.get();

    Ptr<Sprite> badge = Sprite::create("Videos_getFree.png");
    button->addChild(badge, kBadgeZ);
    pictures_.lockIcons[static_cast<size_t>(i)] = badge.get();
    return button.get();
}

// Blocks taps at once, then moves out for 0.3 s, runs `reload`, waits 0.1 s and moves back, 0.7 s
// in all. `reload` runs after this call has returned, so what it captures must live until then.
void LookActivity::slideListAround(std::function<void()> reload) {
    progress_.itemsReady = false;
    startSlide();
    pictures_.itemList->runAction(act::sequence({
        act::call([] { PlayEffect(kSlideSound); }),
        act::moveBy(0.3f, kSlideOut),
        act::call(std::move(reload)),
        act::delay(0.1f),
        act::call([] { PlayEffect(kSlideSound); }),
        act::moveBy(0.3f, -kSlideOut),
        act::call([this] {
            progress_.itemsReady = true;
            endSlide();
        }),
    }));
}

bool LookActivity::hits(const Node* node, const Touch& touch) {
    return ui::insideContentRect(*node, touch.getLocation());
}

void LookActivity::pulseForever(Node* node) {
    // The scale is read once, at the call: from 1 the node swings between 1 and 0.9. A caller
    // restarting a pulse stops the old one and resets the scale first.
    const float sx = node->getScaleX(), sy = node->getScaleY();
    node->runAction(act::repeatForever(
        act::sequence({act::scaleTo(0.5f, sx - 0.1f, sy - 0.1f), act::scaleTo(0.5f, sx, sy)})));
}

void LookActivity::share(const std::function<void()>& capture) {
    PlayEffect(kClick);
    Sprite* button = pictures_.shareButton;
    const float sx = button->getScaleX(), sy = button->getScaleY();
    // Set before `capture` runs and dropped by the button's own action after 0.2 + 0.2 + 2.5 = 2.9
    // s. Stopping that action earlier would leave Share refusing taps.
    sharing_ = true;
    button->runAction(
        act::sequence({act::scaleTo(kItemPress, sx - 0.1f, sy - 0.1f), act::scaleTo(kItemPress, sx, sy),
                       act::delay(kShareGuard), act::call([this] { sharing_ = false; })}));
    capture();
}

void LookActivity::addBurst(const char* plist, Vec2 at) {
    Ptr<ParticleEmitter> burst = ParticleEmitter::create(plist);
    burst->setPosition(at);
    burst->setAutoRemoveOnFinish(true);
    addChild(burst, kBurstZ);
}

void LookActivity::celebrate() {
    PlayEffect("PARTICLE2.mp3");
    const Size win = Director::get().getWinSize();
    addBurst("FullDone.plist", {win.width * 0.5f, win.height * 0.5f});
}

void LookActivity::celebrateLook() {
    progress_.celebrated = true;
    // The scale comes before the pulse, which takes it as its upper end.
    pictures_.doneButton->setScale(1);
    pulseForever(pictures_.doneButton);
    celebrate();
}

} // namespace salon
