/*
 * Gives screens their shared touch and back key handling. FinishSkeleton wires the listeners to
 * the virtual handlers, which a screen overrides, and the handlers keep touchPoint current for it.
 */
#include "common/GameLayer.h"

#include "state/Globals.h"

namespace salon {
namespace {
constexpr float kKeybackDelay = 2.0f;
} // namespace

void GameLayer::EnableTouch() {
    if (touchListener) touchListener->setEnabled(true);
}

void GameLayer::DisableTouch() {
    if (touchListener) touchListener->setEnabled(false);
}

void GameLayer::BlockTouchFor(float seconds) {
    DisableTouch();
    // Touch returns when the time is up, even if DisableTouch was called meanwhile.
    scheduleOnce([this](float) { EnableTouch(); }, seconds, "BlockTouch");
}

void GameLayer::EnableKeyback() {
    // Drops the earlier listener so that one key release is not handled twice.
    if (keyListener) removeEventListener(keyListener.get());
    keyListener = eng::KeyListener::create();
    keyListener->onKeyReleased = [this](int keyCode) { onKeyReleased(keyCode); };
    addEventListener(keyListener.get());
    keyListener->setEnabled(true);
}

void GameLayer::DisableKeyback() {
    if (keyListener) keyListener->setEnabled(false);
}

void GameLayer::FinishSkeleton() {
    touchListener = eng::TouchListener::create();
    // Not swallowing: the overlay and widgets of the same scene still see the touch.
    touchListener->setSwallowTouches(false);
    touchListener->onTouchBegan = [this](eng::Touch& t) { return onTouchBegan(t); };
    touchListener->onTouchMoved = [this](eng::Touch& t) { onTouchMoved(t); };
    touchListener->onTouchEnded = [this](eng::Touch& t) { onTouchEnded(t); };
    addEventListener(touchListener.get());
    touchListener->setEnabled(true);

    scheduleOnce([this](float) { EnableKeyback(); }, kKeybackDelay, "EnableKeyback");

    setScale(iScaleX, iScaleY);
}

bool GameLayer::onTouchBegan(eng::Touch& touch) {
    touchPoint = toLayer(touch);
    // Returning true claims the touch, which brings its moves and release here.
    return true;
}

void GameLayer::onTouchMoved(eng::Touch& touch) {
    touchPoint = toLayer(touch);
    // touchPoint is in this layer's coordinates, so the dragged sprite should be a direct child of
    // the layer.
    if (draggedSprite) draggedSprite->setPosition(touchPoint);
}

void GameLayer::onTouchEnded(eng::Touch& touch) {
    // draggedSprite stays set after the release; a screen that drags clears it itself.
    touchPoint = toLayer(touch);
}

void GameLayer::onKeyReleased(int /*keyCode*/) {}

void ActivityLayer::onKeyReleased(int keyCode) {
    if (keyCode == static_cast<int>(eng::KeyCode::Back)) DisableKeyback();
}

} // namespace salon
