// The overlay every activity shares, exercised on a small activity-like layer: its buttons, the
// back key, hands, bursts and praise, by touches in view pixels and frames of game time.
#include "common/HintAnimation.h"
#include "app/SalonApp.h"
#include "common/GameLayer.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Director.h"
#include "engine/platform/HeadlessDriver.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "state/Globals.h"

#include <gtest/gtest.h>

using namespace salon;

using namespace eng;

namespace {

// The smallest activity: the skeleton and an overlay above its content.
class TinyActivity final : public ActivityLayer {
  public:
    // Borrowed pointer: the local Ptr in init() lapses on return, so the layer's child list is
    // what keeps the overlay alive.
    HintAnimation* overlay = nullptr;
    [[nodiscard]] const char* className() const override { return "TinyActivity"; }
    // Stays false with overlay still null when the base setup fails. FinishSkeleton() runs last,
    // when the overlay is already a child of the layer.
    bool init() override {
        if (!GameLayer::init()) return false;
        Ptr<HintAnimation> o = HintAnimation::create();
        overlay = o.get();
        addChild(o, 110);
        FinishSkeleton();
        return true;
    }
};

// Runs every test once per screen size. SetUp() swaps the game's first scene for one holding just
// a TinyActivity, and the helpers read the result back from the director, the overlay and the
// recorded audio calls.
class HintAnimationTest : public ::testing::TestWithParam<Size> {
  protected:
    RecordingAudio audio;
    // Built in SetUp() rather than here, since it needs the screen size and must follow the
    // director's reset.
    std::unique_ptr<HeadlessDriver> driver;
    SalonApp app;
    // Owned by its scene, so it must not be followed once a test has left for another screen.
    // Tests that look at a listener afterwards take their own Ptr to it first.
    TinyActivity* activity = nullptr;

    void SetUp() override {
        Director::resetForTests();
        ResetGlobalsForTests();
        Director::get().setAudio(&audio);
        driver = std::make_unique<HeadlessDriver>(GetParam());
        ASSERT_TRUE(driver->launch(app));
        auto scene = Scene::create();
        auto layer = make<TinyActivity>();
        ASSERT_TRUE(layer->init());
        activity = layer.get();
        scene->addChild(layer);
        Director::get().replaceScene(scene);
        driver->step(1);
        // Drops the calls recorded during launch, so that counts and the "no sound" checks cover
        // the test's own actions alone.
        audio.clearCalls();
    }
    void TearDown() override {
        // The director holds a plain pointer to the recorder, which dies with the fixture right
        // after this, so it is detached first.
        Director::get().setAudio(nullptr);
        Director::resetForTests();
        ResetGlobalsForTests();
    }

    // Names a screen by the first child of the running scene; a scene without children gives "".
    [[nodiscard]] std::string running() const {
        return Director::get().getRunningScene()->getChildren().empty()
                   ? ""
                   : Director::get().getRunningScene()->getChildren()[0]->className();
    }
    // Where a node of the overlay shows on the physical screen.
    [[nodiscard]] Vec2 viewOf(Node* n) const {
        // A node's position is in its parent's space, so the parent does the conversion, not the
        // node.
        return Director::get().designToView(n->getParent()->convertToWorldSpace(n->getPosition()));
    }
    // The frame after the tap lets a scene change it asked for take effect before the test looks.
    void tap(Vec2 view) {
        driver->tap(view);
        driver->step(1);
    }
    [[nodiscard]] int effectsPlayed(const std::string& file) const {
        int n = 0;
        for (const auto& c : audio.calls())
            if (c.op == "playEffect" && c.file && *c.file == file) ++n;
        return n;
    }
    [[nodiscard]] int bursts() const {
        int n = 0;
        for (const auto& c : activity->overlay->getChildren())
            if (c->getTag() == HintAnimation::kBurstTag) ++n;
        return n;
    }
};

} // namespace

TEST_P(HintAnimationTest, ButtonsSitInTheTopCornersOfThePhysicalScreen) {
    HintAnimation* o = activity->overlay;
    const Vec2 menu = viewOf(o->menuButton);
    const Size m = o->menuButton->getContentSize();
    const Size frame = GetParam();
    // View pixels per canvas unit: 1080 / 640 = 1.6875 on the 1080 wide screen, then corrected by
    // the content's own scale.
    const float toPixelsX = frame.width / 640.0f * iScaleX;
    const float toPixelsY = frame.height / 1136.0f * iScaleY;
    // The last term is the margin at the left of the centred 640 unit canvas, 0 when the canvas
    // fills the width.
    EXPECT_NEAR(menu.x, m.width * 0.6f * toPixelsX + (frame.width - 640 * toPixelsX) / 2, 0.5);
    EXPECT_NEAR(menu.y, m.height * 0.6f * toPixelsY, 0.5);
    // The next button hugs the physical right edge; the menu button stays on the canvas.
    const Vec2 next = viewOf(o->nextButton);
    // Measured with the menu button's size, so both buttons have to be equally wide. No margin
    // term here, unlike the menu button.
    EXPECT_NEAR(next.x, frame.width - m.width * 0.6f * toPixelsX, 0.5);
    EXPECT_NEAR(next.y, menu.y, 0.5);
    EXPECT_EQ(o->nextButton->getScaleX(), 0.0f);
}

TEST_P(HintAnimationTest, MenuButtonLeavesForTheLevelScreenThroughTheLoadingScreen) {
    // Starts from another screen's number, so finding kLevels afterwards proves the tap wrote it.
    ReplaceNo = screen::kHair;
    tap(viewOf(activity->overlay->menuButton));
    EXPECT_EQ(ReplaceNo, screen::kLevels);
    EXPECT_EQ(running(), "Loading");
    EXPECT_EQ(effectsPlayed("Other button.mp3"), 1);
    driver->runFor(1.1);
    EXPECT_EQ(running(), "LevelScreen");
}

TEST_P(HintAnimationTest, HiddenNextButtonCannotBeTouched) {
    // Hidden means scale 0: the button keeps its position, and the tap lands exactly there.
    tap(viewOf(activity->overlay->nextButton));
    EXPECT_EQ(running(), "TinyActivity");
    EXPECT_TRUE(audio.calls().empty());
}

TEST_P(HintAnimationTest, NextButtonShowsPulsesAndTakesOverFromTheMenuButton) {
    HintAnimation* o = activity->overlay;
    o->ShowNextButton(0.5f);
    // 0.45 s and then 0.55 s bracket the 0.5 s delay.
    driver->runFor(0.45);
    EXPECT_EQ(o->nextButton->getScaleX(), 0.0f);
    EXPECT_EQ(o->menuButton->getScaleX(), 1.0f);
    driver->runFor(0.1);
    EXPECT_EQ(o->menuButton->getScaleX(), 0.0f);
    // The pulse: down to 0.9 after half a second, back to 1 after one.
    driver->runFor(0.5);
    // Read about 0.05 s past the turning point. At 0.1 of scale per half second that is a drift of
    // about 0.01, inside the tolerance.
    EXPECT_NEAR(o->nextButton->getScaleX(), 0.9f, 0.02f);
    driver->runFor(0.5);
    EXPECT_NEAR(o->nextButton->getScaleX(), 1.0f, 0.02f);
    // The menu button's corner does nothing now.
    tap(viewOf(o->menuButton));
    EXPECT_EQ(running(), "TinyActivity");
    EXPECT_EQ(effectsPlayed("Other button.mp3"), 0);
}

TEST_P(HintAnimationTest, NextButtonStopsEffectsAndIgnoresEveryLaterTouch) {
    HintAnimation* o = activity->overlay;
    o->ShowNextButton(0);
    driver->step(2);
    // A looping effect does not end by itself, so Stopped can only come from the button.
    const unsigned loop = audio.playEffect("spa_shower.mp3", true);
    const Vec2 next = viewOf(o->nextButton);
    driver->touchDown(next);
    // No release is sent: the touch going down is enough to leave.
    driver->step(1);
    EXPECT_EQ(audio.effectState(loop), PlayState::Stopped);
    EXPECT_EQ(effectsPlayed("Other button.mp3"), 1);
    EXPECT_EQ(ReplaceNo, screen::kLevels);
    EXPECT_EQ(running(), "Loading");
}

TEST_P(HintAnimationTest, NextButtonTouchDisablesTheOverlayBeforeTheSceneGoes) {
    HintAnimation* o = activity->overlay;
    o->ShowNextButton(0);
    driver->step(2);
    // Two touches on the next button within one frame: the second finds the overlay deaf.
    Ptr<TouchListener> listener = o->touchListener; // the overlay itself goes with its scene
    const Vec2 next = viewOf(o->nextButton);
    // No frame runs between these three events, so the scene is still there for the second touch
    // and only the disabled listener can turn it away. One click sound shows that it did.
    driver->touchDown(next);
    driver->touchUp(next);
    driver->touchDown(next);
    driver->step(1);
    EXPECT_FALSE(listener->isEnabled());
    EXPECT_EQ(effectsPlayed("Other button.mp3"), 1);
}

TEST_P(HintAnimationTest, BackKeyWorksOnlyAfterTwoSeconds) {
    driver->keyRelease(static_cast<int>(KeyCode::Back));
    driver->runFor(1.8);
    EXPECT_EQ(running(), "TinyActivity");
    // 2.1 s in total, past the two second guard.
    driver->runFor(0.3);
    ReplaceNo = screen::kMakeover;
    driver->keyRelease(static_cast<int>(KeyCode::Back));
    driver->step(2);
    EXPECT_EQ(ReplaceNo, screen::kLevels);
    EXPECT_EQ(running(), "Loading");
    EXPECT_TRUE(audio.calls().empty()); // no sound on back
}

TEST_P(HintAnimationTest, ActivityKeyListenerSwitchesItselfOffOnBack) {
    driver->runFor(2.1);
    ASSERT_TRUE(activity->keyListener);
    Ptr<KeyListener> own = activity->keyListener; // the overlay leaves the scene on the same key
    driver->keyRelease(static_cast<int>(KeyCode::Back));
    driver->step(1);
    EXPECT_FALSE(own->isEnabled());
}

TEST_P(HintAnimationTest, ResetParticleReplacesTheBurstAndCancelsAPendingOne) {
    HintAnimation* o = activity->overlay;
    o->ResetParticle(false, {300, 600}, 0.5f);
    // The first burst was due at 0.5 s, the second is due at 0.2 + 0.5 = 0.7 s. The check at 0.8 s
    // comes after both, so a first burst left pending would have been heard as ToolDone.mp3.
    driver->runFor(0.2);
    o->ResetParticle(true, {320, 700}, 0.5f); // cancels the first before it started
    driver->runFor(0.6);
    EXPECT_EQ(bursts(), 1);
    EXPECT_EQ(effectsPlayed("ToolDone.mp3"), 0);
    EXPECT_EQ(effectsPlayed("PARTICLE2.mp3"), 1);
    auto* first = dynamic_cast<ParticleEmitter*>(o->getChildByTag(HintAnimation::kBurstTag));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getFileName(), "FullDone.plist");
    EXPECT_EQ(first->getPosition(), Vec2(320, 700));
    // Once it has started, a new burst removes the running one.
    o->ResetParticle(false, {100, 100}, 0);
    // The old emitter is removed in these frames, so `first` is not used again and the burst is
    // looked up anew by its tag.
    driver->step(2);
    EXPECT_EQ(bursts(), 1);
    auto* second = dynamic_cast<ParticleEmitter*>(o->getChildByTag(HintAnimation::kBurstTag));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getFileName(), "ToolDone.plist");
    EXPECT_TRUE(second->isAutoRemoveOnFinish());
}

TEST_P(HintAnimationTest, PraiseAtMostOncePerTwoSeconds) {
    HintAnimation* o = activity->overlay;
    // Sums all six praise sounds, so the test does not depend on which one is picked.
    auto vocals = [&] {
        int n = 0;
        for (const char* v :
             {"fantastic.mp3", "good.mp3", "GOOD_JOB.mp3", "owsome.mp3", "perfect2.mp3", "wow.mp3"})
            n += effectsPlayed(v);
        return n;
    };
    o->Praise(0);
    driver->step(1);
    o->Praise(0);
    // The third call comes at about 1.92 s and is refused. The fourth, at about 2.15 s, is
    // accepted, which also shows that a refused call does not restart the two seconds.
    driver->runFor(1.9);
    o->Praise(0);
    driver->step(2);
    EXPECT_EQ(vocals(), 1);
    driver->runFor(0.2);
    o->Praise(0);
    driver->step(2);
    EXPECT_EQ(vocals(), 2);
}

TEST_P(HintAnimationTest, HandsLoopAndShareTheirDelayedStart) {
    HintAnimation* o = activity->overlay;
    o->OneWayHint({100, 100}, {300, 100}, 30, 1.0f, 0.5f);
    // The rotation is set at once, although the movement waits 0.5 s.
    EXPECT_EQ(o->hintHand->getRotation(), 30);
    // An arrow hint started meanwhile cancels the one-way hint's pending start.
    o->ArrowHint({200, 200}, 210, HintAnimation::Left, 0.2f);
    driver->runFor(1.0);
    // The one-way hint would have begun at 0.5 s; a hand still parked at 1.0 s shows its start was
    // cancelled.
    EXPECT_EQ(o->hintHand->getPosition(), HintAnimation::kParked);
    const Vec2 a = o->arrowHand->getPosition();
    // The hand moves at most 10 units left of its start, and not at all vertically.
    EXPECT_GE(a.x, 190.0f);
    EXPECT_LE(a.x, 200.0f);
    EXPECT_EQ(a.y, 200.0f);
    // A direction out of range jumps to the same spot over and over.
    o->ArrowHint({50, 60}, 0, 42, 0);
    driver->runFor(0.7);
    EXPECT_EQ(o->arrowHand->getPosition(), Vec2(50, 60));
    o->HideArrowHint();
    EXPECT_EQ(o->arrowHand->getPosition(), HintAnimation::kParked);
    // Two-way: there and back in twice the move time, for ever.
    o->TwoWayHint({100, 100}, {300, 100}, 0, 0.5f, 0);
    // The extra frame is for the start with delay 0. The hand covers 200 units in 0.5 s, nearly 7
    // a frame, so being one frame off would break the tolerance of 1.
    driver->runFor(0.5 + 1.0 / 60);
    EXPECT_NEAR(o->hintHand->getPositionX(), 300, 1);
    driver->runFor(0.5);
    EXPECT_NEAR(o->hintHand->getPositionX(), 100, 1);
    o->HideHint();
    EXPECT_EQ(o->hintHand->getPosition(), HintAnimation::kParked);
    // The two-way loop never ends by itself; left running, it would carry the hand away from its
    // parking place.
    EXPECT_EQ(o->hintHand->getNumberOfRunningActions(), 0);
}

TEST_P(HintAnimationTest, BlinkHintShowsThenHidesInAOnePointZeroFiveSecondLoop) {
    HintAnimation* o = activity->overlay;
    // Begins invisible, so the full opacity below has to come from the hint.
    o->hintHand->setOpacity(0);
    o->BlinkHint({320, 500});
    EXPECT_EQ(o->hintHand->getPosition(), Vec2(320, 500));
    driver->runFor(0.5);
    EXPECT_EQ(o->hintHand->getOpacity(), 255);
    driver->runFor(0.4); // 0.9 s: faded out at once after 0.85 s
    EXPECT_EQ(o->hintHand->getOpacity(), 0);
    // 1.2 s is about 0.15 s into the second loop, where the hand may still be fading in, hence
    // just above 0.
    driver->runFor(0.3); // next loop has begun
    EXPECT_GT(o->hintHand->getOpacity(), 0);
}

// The canvas size itself, a narrower shape and a wider one, so that the fit is tested in both
// directions.
INSTANTIATE_TEST_SUITE_P(Screens, HintAnimationTest,
                         ::testing::Values(Size{640, 1136}, Size{1080, 2340}, Size{768, 1024}),
                         [](const auto& p) {
                             // The cast to int matters: to_string of a float gives "640.000000",
                             // and a dot is not allowed in a test name.
                             return std::to_string(static_cast<int>(p.param.width)) + "x" +
                                    std::to_string(static_cast<int>(p.param.height));
                         });
