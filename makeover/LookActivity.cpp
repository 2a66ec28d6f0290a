#include "makeover/LookActivity.h"

#include "state/Globals.h"
#include "state/StoredSettings.h"
#include "common/HintAnimation.h"
#include "common/Sound.h"
#include "common/SpriteHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/platform/Platform.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/ui/HitTest.h"
#include "platform/AdHelper.h"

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

bool LookActivity::StartActivity() {
    UnlockNextLevel();
    Ptr<HintAnimation> hints = HintAnimation::create();
    if (!hints) return false;
    addChild(hints, kOverlayZ);
    overlay = hints.get();
    shareButton = createSprite(this, "Share.png", overlay->menuButton->getPosition(), {.z = kButtonZ});
    shareButton->setScale(0);
    doneButton = createSprite(this, "Done_btn.png", {0, 0}, {.z = kButtonZ});
    return true;
}

void LookActivity::AddBackground(const char* picture, Node* parent) {
    background = createGapBackground(parent, picture);
    const Size win = Director::get().getWinSize();
    Ptr<ParticleEmitter> stars = ParticleEmitter::create("BgStar.plist");
    stars->setPosition(win.width * 0.5f, win.height * 0.5f + 300);
    parent->addChild(stars);
}

void LookActivity::LockItems() {
    for (auto& list : unlocked)
        for (int item = 1; item <= kItems; ++item)
            list[static_cast<size_t>(item)] = item % 2 == 1;
}

void LookActivity::SelectItem(ui::Button* button, ui::TouchEventType event) {
    if (event != ui::TouchEventType::Ended || !itemsReady || button->getNumberOfRunningActions() > 0) return;
    const int item = button->getTag();
    if (isUnlocked(shownList(), item)) {
        PressPulse(button, kItemPress);
        const int shown = LookRecord::Toggle(shownSlot(), item);
        ChangeItem(shown);
        if (shown != 0) {
            PlayParticle();
            overlay->Praise(kPraiseAfter);
            scheduleOnce([this](float) { ViewComplete(); }, kViewCompleteAfter, "ViewComplete");
        }
        return;
    }
    PlayEffect(kClick);
    if (AdHelper::isAdAvailable(kAdRewarded)) {
        scheduleUpdate();
        AdHelper::showRewardAd();
    } else {
        AdHelper::CheckLoadAds();
        if (Platform* platform = Director::get().getPlatform())
            platform->messageBox(kNoVideoMessage, kNoVideoTitle);
    }
}

void LookActivity::unlockupdate() {
    for (int item = 1; item <= kItems; ++item) {
        Sprite* badge = lockIcons[static_cast<size_t>(item)];
        const Size button = itemButtons[static_cast<size_t>(item)]->getContentSize();
        badge->setScale(isUnlocked(shownList(), item) ? 0.0f : badgeScale);
        badge->setPosition(button.width * 0.5f, button.height * 0.15f);
    }
}

void LookActivity::update(float /*dt*/) {
    if (!isCheckUnlock) return;
    isCheckUnlock = false;
    for (int item = 1; item <= kItems; ++item) {
        lockIcons[static_cast<size_t>(item)]->setScale(0);
        unlocked[static_cast<size_t>(shownList())][static_cast<size_t>(item)] = true;
    }
    unscheduleUpdate();
}

void LookActivity::BuildItemList(Size size, Vec2 corner) {
    Ptr<ui::ScrollView> view = ui::ScrollView::create();
    view->setDirection(ui::ScrollView::Direction::Vertical);
    view->setContentSize(size);
    view->setPosition(corner);
    view->setBounceEnabled(false);
    view->setTouchEnabled(false);
    view->setInnerContainerSize(size);
    view->setScrollBarEnabled(false);
    addChild(view, kItemListZ);
    itemList = view.get();

    ui::ScrollView* list = itemList;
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
            itemsReady = true;
        }),
    }));
}

ui::Button* LookActivity::AddItemButton(int i, const std::string& picture) {
    Ptr<ui::Button> button = ui::Button::create(picture);
    button->setTouchEnabled(true);
    button->setTag(i);
    button->setContentSize(kItemButtonSize);
    button->setPressedActionEnabled(false);
    button->setTouchCallback([this](ui::Button* b, ui::TouchEventType e) { SelectItem(b, e); });
    button->setPosition(kItemX, kFirstItemY + kItemSpacing * static_cast<float>(i - 1));
    itemList->addChild(button);
    itemButtons[static_cast<size_t>(i)] = button.get();

    Ptr<Sprite> badge = Sprite::create("Videos_getFree.png");
    button->addChild(badge, kBadgeZ);
    lockIcons[static_cast<size_t>(i)] = badge.get();
    return button.get();
}

void LookActivity::SlideListAround(std::function<void()> reload) {
    itemsReady = false;
    itemList->runAction(act::sequence({
        act::call([] { PlayEffect(kSlideSound); }),
        act::moveBy(0.3f, kSlideOut),
        act::call(std::move(reload)),
        act::delay(0.1f),
        act::call([] { PlayEffect(kSlideSound); }),
        act::moveBy(0.3f, -kSlideOut),
        act::call([this] { itemsReady = true; }),
    }));
}

bool LookActivity::hits(const Node* node, const Touch& touch) {
    return ui::insideContentRect(*node, touch.getLocation());
}

void LookActivity::PressPulse(Node* node, float seconds) {
    const float sx = node->getScaleX(), sy = node->getScaleY();
    node->runAction(
        act::sequence({act::scaleTo(seconds, sx - 0.1f, sy - 0.1f), act::scaleTo(seconds, sx, sy)}));
}

void LookActivity::PulseForever(Node* node) {
    const float sx = node->getScaleX(), sy = node->getScaleY();
    node->runAction(act::repeatForever(
        act::sequence({act::scaleTo(0.5f, sx - 0.1f, sy - 0.1f), act::scaleTo(0.5f, sx, sy)})));
}

void LookActivity::Share(const std::function<void()>& capture) {
    PlayEffect(kClick);
    const float sx = shareButton->getScaleX(), sy = shareButton->getScaleY();
    shareButton->runAction(act::sequence({act::scaleTo(kItemPress, sx - 0.1f, sy - 0.1f),
                                          act::scaleTo(kItemPress, sx, sy), act::delay(kShareGuard)}));
    capture();
}

void LookActivity::AddBurst(const char* plist, Vec2 at) {
    Ptr<ParticleEmitter> burst = ParticleEmitter::create(plist);
    burst->setPosition(at);
    burst->setAutoRemoveOnFinish(true);
    addChild(burst, kBurstZ);
}

void LookActivity::Celebrate() {
    PlayEffect("PARTICLE2.mp3");
    const Size win = Director::get().getWinSize();
    AddBurst("FullDone.plist", {win.width * 0.5f, win.height * 0.5f});
}
