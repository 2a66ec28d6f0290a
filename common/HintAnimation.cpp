/*
 * Lays two tappable buttons and two hint hands over an activity, and runs hints, praise and bursts
 * as engine actions. Delayed starts run on separate timer sprites, so stopping a timer cancels a
 * start still waiting without touching a loop already running on a hand. Both hands share
 * hintTimer, so a new delayed hint for one also cancels a waiting start for the other. The buttons
 * are switched off by scale 0, which collapses the box the tap test uses. The sprites exist only
 * after init, so the hint and button calls must follow create. Both buttons and the back key leave
 * for the level map through GoThroughLoading.
 */
#include "common/HintAnimation.h"

#include "common/PressPulse.h"
#include "common/SceneFlow.h"
#include "common/Sound.h"
#include "common/SpriteHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/render/TextureCache.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "platform/AdHelper.h"
#include "state/Globals.h"

#include <array>

namespace salon {
using namespace eng;

namespace {
constexpr const char* kHandPicture = "HandIndication.png";
constexpr const char* kButtonSound = "Other button.mp3";
constexpr float kVocalGap = 2.0f;
constexpr std::array<const char*, 6> kVocals = {"fantastic.mp3", "good.mp3",     "GOOD_JOB.mp3",
                                                "owsome.mp3",    "perfect2.mp3", "wow.mp3"};
} // namespace

Ptr<HintAnimation> HintAnimation::create() {
    // A layer whose init fails is dropped and the caller gets nullptr, so the result must be
    // checked before use.
    Ptr<HintAnimation> overlay = make<HintAnimation>();
    if (!overlay->init()) return nullptr;
    return overlay;
}

bool HintAnimation::init() {
    if (!GameLayer::init()) return false;
    AdHelper::CheckLoadAds();
    // Pictures still shown by the outgoing scene stay alive through their sprites.
    auto& cache = Director::get().getTextureCache();
    // The cache is emptied before the first createSprite below, so this layer's own pictures are
    // loaded after the purge and not thrown out by it.
    cache.removeAllTextures();
    cache.removeUnusedTextures();

    const Size win = Director::get().getWinSize();
    // Starts at the origin because its corner depends on its own size, which is known only once
    // the picture is loaded.
    menuButton = createSprite(this, "Btnmenu.png", Vec2{0, 0}, {.z = 100});
    const Size menu = menuButton->getContentSize();
    menuButton->setPosition(topLeftCorner(menu));
    // Placed by the menu button's size, so the two corners match.
    nextButton = createSprite(
        this, "Btnnext.png",
        Vec2{win.width - menu.width * 0.6f + iGapX, iGapY + win.height - menu.height * 0.6f}, {.z = 100});
    // At scale 0 the button is unseen and its box shrinks to a point, until ActivityDone or
    // ShowNextButton scales it up.
    nextButton->setScale(0);

    hintHand = createSprite(this, kHandPicture, kParked);
    arrowHand = createSprite(this, kHandPicture, kParked);
    // The two timers are sprites at scale 0: they draw nothing and serve only to carry delays that
    // can be cancelled on their own.
    hintTimer = createSprite(this, kHandPicture, Vec2{0, 0}, {.scale = 0.0f});
    particleTimer = createSprite(this, kHandPicture, Vec2{0, 0}, {.scale = 0.0f});

    touchListener = TouchListener::create();
    // Touches are not swallowed, so the activity under this layer can receive the same ones.
    touchListener->setSwallowTouches(false);
    touchListener->onTouchBegan = [this](Touch& t) { return onTouchBegan(t); };
    touchListener->onTouchMoved = [this](Touch& t) { onTouchMoved(t); };
    touchListener->onTouchEnded = [this](Touch& t) { onTouchEnded(t); };
    addEventListener(touchListener);
    scheduleOnce([this](float) { EnableKeyback(); }, 2.0f, "EnableKeyback");
    return true;
}

// Diagonals move 10 points on both axes, so they travel about 14.1 points against 10 for the
// straight directions. An unknown value gives no nudge, and the hand stays still.
Vec2 HintAnimation::OffsetOf(int offsetType) {
    switch (offsetType) {
    case Up:
        return {0, 10};
    case Down:
        return {0, -10};
    case Right:
        return {10, 0};
    case Left:
        return {-10, 0};
    case UpRight:
        return {10, 10};
    case DownRight:
        return {10, -10};
    case UpLeft:
        return {-10, 10};
    case DownLeft:
        return {-10, -10};
    default:
        return {0, 0};
    }
}

void HintAnimation::BlinkHint(Vec2 position) {
    hintHand->stopAllActions();
    hintHand->setVisible(true);
    hintHand->setPosition(position);
    // One blink lasts 1.05 s: 0.15 s fading in, 0.7 s shown, an instant fade out and 0.2 s gone.
    hintHand->runAction(act::repeatForever(
        act::sequence({act::fadeIn(0.15f), act::delay(0.7f), act::fadeOut(0), act::delay(0.2f)})));
}

// Works in two stages: the timer waits out `delay`, then its callback starts the endless loop on
// the hand. Until then the hand keeps its old position, since only the loop's first action places
// it at `from`.
void HintAnimation::StartHandLoop(bool backAgain, Vec2 from, Vec2 to, float rotation, float moveTime,
                                  float delay) {
    hintTimer->stopAllActions();
    hintHand->stopAllActions();
    hintHand->setRotation(rotation);
    // BlinkHint may have been stopped while the hand was faded out, so full opacity is set again
    // here.
    hintHand->setOpacity(255);
    hintHand->setVisible(true);
    // The callback runs after this call has returned, so it holds copies of the sprite pointer and
    // of the values, not references to the parameters.
    Sprite* hand = hintHand;
    hintTimer->runAction(
        act::sequence({act::delay(delay), act::call([hand, from, to, moveTime, backAgain] {
                           // With moveTime 0.5 a one-way round takes 0.5 s and snaps back to
                           // `from`; with backAgain it takes 1 s and slides back.
                           std::vector<act::ActionPtr> loop = {act::place(from), act::moveTo(moveTime, to)};
                           if (backAgain) loop.push_back(act::moveTo(moveTime, from));
                           hand->runAction(act::repeatForever(act::sequence(std::move(loop))));
                       })}));
}

void HintAnimation::OneWayHint(Vec2 from, Vec2 to, float rotation, float moveTime, float delay) {
    StartHandLoop(false, from, to, rotation, moveTime, delay);
}

void HintAnimation::TwoWayHint(Vec2 from, Vec2 to, float rotation, float moveTime, float delay) {
    StartHandLoop(true, from, to, rotation, moveTime, delay);
}

void HintAnimation::ArrowHint(Vec2 position, int rotation, int offsetType, float delay) {
    // This also cancels a OneWayHint or TwoWayHint still in its delay; one already looping on the
    // first hand goes on beside the arrow.
    hintTimer->stopAllActions();
    arrowHand->stopAllActions();
    arrowHand->setRotation(static_cast<float>(rotation));
    Sprite* hand = arrowHand;
    const Vec2 nudge = OffsetOf(offsetType);
    // Each round places the hand again before the 0.3 s nudge, so the nudges do not add up:
    // UpRight from (200, 300) slides to (210, 310), then snaps back.
    hintTimer->runAction(
        act::sequence({act::delay(delay), act::call([hand, position, nudge] {
                           hand->runAction(act::repeatForever(act::sequence(
                               {act::place(position), act::moveBy(0.3f, nudge), act::delay(0)})));
                       })}));
}

void HintAnimation::HideHint() {
    hintHand->stopAllActions();
    // Without this, a start still waiting out its delay would bring the parked hand back into
    // view.
    hintTimer->stopAllActions();
    hintHand->setPosition(kParked);
}

// Starts at once, without the timer. With a wait of 1 s, a jump of 0.5 s and three steps of 0.2 s,
// one pass lasts 2.1 s.
void HintAnimation::PathHint(Vec2 start, const HandPath& path) {
    hintHand->stopAllActions();
    hintHand->setVisible(true);
    hintHand->setOpacity(255);
    // The zero-time rotation undoes the tilt that the previous pass ended with, so every pass
    // starts upright.
    std::vector<act::ActionPtr> pass = {
        act::rotateTo(0, 0),
        act::place(start),
        act::delay(path.wait),
        act::spawn({act::jumpTo(path.jumpTime, path.jumpTo, path.jumpHeight, 1),
                    act::rotateTo(path.jumpTime, path.tilt)}),
    };
    // The span is read only here, so its points need not outlive the call. With no steps, the pass
    // returns to `start` right after the jump.
    for (Vec2 to : path.steps)
        pass.push_back(act::moveTo(path.stepTime, to));
    pass.push_back(act::place(start));
    hintHand->runAction(act::repeatForever(act::sequence(std::move(pass))));
}

void HintAnimation::PauseHint() {
    hintHand->setVisible(false);
}

void HintAnimation::StepDone(Vec2 at) {
    ResetParticle(false, at, 0);
    Praise(0);
}

void HintAnimation::ActivityDone() {
    const Size win = Director::get().getWinSize();
    // Scaled here as well as in ShowNextButton's callback, so the button can be hit without
    // waiting for that action to run.
    nextButton->setScale(1);
    ShowNextButton(0);
    ResetParticle(true, {win.width / 2, win.height / 2}, 0);
}

void HintAnimation::HideArrowHint() {
    arrowHand->stopAllActions();
    hintTimer->stopAllActions();
    arrowHand->setPosition(kParked);
}

void HintAnimation::ResetParticle(bool full, Vec2 position, float delay) {
    // A burst still waiting is dropped with its sound, so of several quick requests only the
    // latest plays.
    particleTimer->stopAllActions();
    particleTimer->runAction(act::sequence({act::delay(delay), act::call([this, full, position] {
                                                removeChildByTag(kBurstTag);
                                                PlayEffect(full ? "PARTICLE2.mp3" : "ToolDone.mp3");
                                                Ptr<ParticleEmitter> burst = ParticleEmitter::create(
                                                    full ? "FullDone.plist" : "ToolDone.plist");
                                                burst->setPosition(position);
                                                // A burst that finishes leaves the layer by itself;
                                                // the removal by tag above is for one cut short by
                                                // the next.
                                                burst->setAutoRemoveOnFinish(true);
                                                addChild(burst, 0, kBurstTag);
                                            })}));
}

// Delays run on the layer itself, so calls do not cancel each other. The flag is tested when a
// delay ends, and a refused praise is dropped, not queued: with praises due at 0, 1 and 2.5 s, the
// first and third play.
void HintAnimation::Praise(float delay) {
    runAction(act::sequence({act::delay(delay), act::call([this] {
                                 if (vocalBusy) return;
                                 vocalBusy = true;
                                 scheduleOnce([this](float) { ResetVocal(); }, kVocalGap, "ResetVocal");
                                 // The remainder is 0 to 5, a valid index into the six files; the
                                 // same one may come up twice running.
                                 const uint32_t pick = Director::get().getRandom().next32() % kVocals.size();
                                 PlayEffect(kVocals[pick]);
                             })}));
}

void HintAnimation::ResetVocal() {
    vocalBusy = false;
}

void HintAnimation::ShowNextButton(float delay) {
    runAction(
        act::sequence({act::delay(delay), act::call([this] {
                           menuButton->setScale(0);
                           nextButton->setScale(1);
                           // Read just after the scale is set to 1, so the pulse swings between 1
                           // and 0.9, one second a round.
                           const float sx = nextButton->getScaleX(), sy = nextButton->getScaleY();
                           nextButton->runAction(act::repeatForever(act::sequence(
                               {act::scaleTo(0.5f, sx - 0.1f, sy - 0.1f), act::scaleTo(0.5f, sx, sy)})));
                       })}));
}

void HintAnimation::HideUI() {
    menuButton->setVisible(false);
}
void HintAnimation::ShowUI() {
    menuButton->setVisible(true);
}

bool HintAnimation::onTouchBegan(Touch& touch) {
    touchPoint = toLayer(touch);
    // PressPulse holds menuPressed_ true for 0.4 s, so a second tap in that time does not start
    // another scene change.
    if (menuButton->getBoundingBox().containsPoint(touchPoint) && !menuPressed_) {
        PlayEffect(kButtonSound);
        PressPulse(menuButton, kPressStep, &menuPressed_);
        GoThroughLoading(screen::kLevels);
    } else if (nextButton->getBoundingBox().containsPoint(touchPoint)) {
        DisableTouch();
        // Must come before the button's own sound, which would otherwise be cut off too.
        GameAudio().stopAllEffects();
        PlayEffect(kButtonSound);
        PressPulse(nextButton);
        GoThroughLoading(screen::kLevels);
    }
    // Claims the touch even when no button was hit, so its moves and end are delivered here as
    // well.
    return true;
}

void HintAnimation::onKeyReleased(int keyCode) {
    if (keyCode == static_cast<int>(KeyCode::Back)) GoThroughLoading(screen::kLevels);
}

} // namespace salon
