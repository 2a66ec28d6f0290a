#include "common/PlaceholderScreen.h"

#include "app/Globals.h"
#include "app/StoredSettings.h"
#include "common/SceneFlow.h"
#include "engine/core/Director.h"
#include "engine/io/Settings.h"
#include "engine/render/Label.h"
#include "menus/Loading.h"
#include "platform/AdHelper.h"
#include "platform/NativeAlert.h"

#include <string>

namespace {

constexpr int kLevelCount = 7;
constexpr const char* kFont = "arial.ttf";

eng::Color4B backdropFor(PlaceholderScreen::Role role) {
    switch (role) {
    case PlaceholderScreen::Role::Home:
        return {250, 205, 220, 255};
    case PlaceholderScreen::Role::Selection:
        return {225, 210, 250, 255};
    case PlaceholderScreen::Role::Levels:
        return {205, 230, 250, 255};
    default:
        return {250, 235, 205, 255};
    }
}

void addText(eng::Node* parent, const std::string& text, float size, eng::Vec2 at) {
    eng::Ptr<eng::Label> label = eng::Label::create(text, kFont, size);
    label->setTextColor(eng::Color3B{90, 40, 70});
    label->setPosition(at);
    parent->addChild(label, 1);
}

} // namespace

bool PlaceholderScreen::init() {
    if (!GameLayer::init()) return false;
    // An activity opens the next level before anything else, as every real one does.
    if (role_ == Role::Activity) UnlockNextLevel();
    AdHelper::CheckLoadAds();

    const eng::Size win = eng::Director::get().getWinSize();
    // Over the gaps of a screen of another shape too.
    eng::Ptr<eng::ColorLayer> backdrop =
        eng::ColorLayer::create(backdropFor(role_), {win.width + 2 * iGapX, win.height + 2 * iGapY});
    backdrop->setPosition({-iGapX, -iGapY});
    addChild(backdrop, -1);
    addText(this, className(), 56, {win.width * 0.5f, win.height * 0.5f});
    if (role_ == Role::Levels) {
        const int open = eng::Director::get().getSettings().getInt(settings_key::kUnlockLevel);
        const float row = win.height / kLevelCount;
        for (int level = 1; level <= kLevelCount; ++level) {
            const std::string text = "Level " + std::to_string(level) + (level <= open ? "" : " (locked)");
            addText(this, text, 36,
                    {win.width * 0.5f, win.height - row * (static_cast<float>(level) - 0.25f)});
        }
    }

    FinishSkeleton();
    return true;
}

bool PlaceholderScreen::onTouchBegan(eng::Touch& touch) {
    GameLayer::onTouchBegan(touch);
    if (leaving_) return true;
    switch (role_) {
    case Role::Home:
        leaving_ = true;
        ReplaceNo = 100;
        ReplaceScene(Loading::createScene());
        break;
    case Role::Selection:
        leaving_ = true;
        SelectedChar = 1;
        ReplaceNo = 1;
        ReplaceScene(Loading::createScene());
        break;
    case Role::Levels: {
        const float row = getContentSize().height / kLevelCount;
        const int level = static_cast<int>((getContentSize().height - touchPoint.y) / row) + 1;
        const int open = eng::Director::get().getSettings().getInt(settings_key::kUnlockLevel);
        if (level < 1 || level > kLevelCount || level > open) break;
        leaving_ = true;
        DisableTouch();
        SelectedLevel = level;
        ReplaceNo = level + 1;
        scheduleOnce([](float) { NextView(); }, 0.5f, "NextView");
        break;
    }
    case Role::Activity:
    case Role::PhotoShoot:
    case Role::Sibling:
        leaveForLevelScreen();
        break;
    }
    return true;
}

void PlaceholderScreen::onKeyReleased(int keyCode) {
    if (leaving_) return;
    const bool back = keyCode == static_cast<int>(eng::KeyCode::Back);
    switch (role_) {
    case Role::Home:
        NativeAlert::showWithCallback("Quit", "Do you want to quit the game?", "No", "Yes", "", 7848,
                                      [](int /*tag*/, NativeAlert::ButtonType button) {
                                          if (button == NativeAlert::ButtonType::Return)
                                              eng::Director::get().end();
                                      });
        break;
    case Role::Selection:
        leaving_ = true;
        ReplaceNo = 0;
        ReplaceScene(Loading::createScene());
        break;
    case Role::Levels:
        if (!back) break;
        leaving_ = true;
        ReplaceNo = 100;
        NextView();
        break;
    case Role::Activity:
    case Role::PhotoShoot:
    case Role::Sibling:
        if (back) leaveForLevelScreen();
        break;
    }
}

void PlaceholderScreen::leaveForLevelScreen() {
    leaving_ = true;
    ReplaceNo = 1;
    ReplaceScene(Loading::createScene());
}
