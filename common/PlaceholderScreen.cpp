/*
 * Shows the class name on a plain backdrop and leaves for the level map on the first tap or back
 * key, whichever comes first; both go through leave().
 */
#include "common/PlaceholderScreen.h"

#include "app/Globals.h"
#include "app/StoredSettings.h"
#include "common/SceneFlow.h"
#include "engine/core/Director.h"
#include "engine/render/Label.h"
#include "platform/AdHelper.h"

bool PlaceholderScreen::init() {
    if (!GameLayer::init()) return false;
    // The next level opens on creation, so it is unlocked however the player leaves.
    if (role_ == Role::Activity) UnlockNextLevel();
    AdHelper::CheckLoadAds();

    const eng::Size win = eng::Director::get().getWinSize();
    // Over the gaps of a screen of another shape too.
    eng::Ptr<eng::ColorLayer> backdrop =
        eng::ColorLayer::create({250, 235, 205, 255}, {win.width + 2 * iGapX, win.height + 2 * iGapY});
    // With a window 640 wide and iGapX 20, the backdrop is 680 wide from x = -20, reaching 20
    // points past each side.
    backdrop->setPosition({-iGapX, -iGapY});
    addChild(backdrop, -1);
    eng::Ptr<eng::Label> name = eng::Label::create(className(), "arial.ttf", 56);
    name->setTextColor(eng::Color3B{90, 40, 70});
    name->setPosition({win.width * 0.5f, win.height * 0.5f});
    addChild(name, 1);

    FinishSkeleton();
    return true;
}

bool PlaceholderScreen::onTouchBegan(eng::Touch& touch) {
    GameLayer::onTouchBegan(touch);
    leave();
    return true;
}

void PlaceholderScreen::onKeyReleased(int keyCode) {
    if (keyCode == static_cast<int>(eng::KeyCode::Back)) leave();
}

void PlaceholderScreen::leave() {
    // The flag is not cleared again, so a tap followed by the back key starts one transition, not
    // two.
    if (leaving_) return;
    leaving_ = true;
    GoThroughLoading(screen::kLevels);
}
