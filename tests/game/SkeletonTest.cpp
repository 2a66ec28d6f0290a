// What every screen inherits: the input gating of the scene skeleton, the level unlock done by
// the activity scenes, and the application's background and foreground steps.

#include "GameTestSupport.h"

#include "common/GameLayer.h"
#include "common/SceneFlow.h"
#include "engine/io/Settings.h"
#include "state/StoredSettings.h"

using namespace salon;

namespace gametest {
namespace {

// A screen that only counts what reaches it.
class ProbeLayer final : public GameLayer {
  public:
    static eng::Ptr<eng::Scene> createScene() { return MakeScene<ProbeLayer>(); }
    [[nodiscard]] const char* className() const override { return "ProbeLayer"; }
    bool init() override {
        if (!GameLayer::init()) return false;
        FinishSkeleton();
        return true;
    }
    int touches = 0;
    int keys = 0;

  protected:
    bool onTouchBegan(eng::Touch& t) override {
        ++touches;
        return GameLayer::onTouchBegan(t);
    }
    void onKeyReleased(int /*keyCode*/) override { ++keys; }
};

class Skeleton : public FrameTest {
  protected:
    ProbeLayer* enterProbe() {
        eng::Ptr<eng::Scene> s = ProbeLayer::createScene();
        auto* probe = static_cast<ProbeLayer*>(s->getChildren().front().get());
        ReplaceScene(s);
        frames(1);
        return probe;
    }
};

TEST_F(Skeleton, TheBackKeyCountsOnlyFromTwoSecondsAfterCreation) {
    launch();
    ProbeLayer* probe = enterProbe();
    probe->DisableKeyback(); // no listener yet: nothing to do, nothing breaks
    frames(100);
    driver->keyRelease(6);
    frames(1);
    EXPECT_EQ(probe->keys, 0);
    frames(20);
    driver->keyRelease(6);
    frames(1);
    EXPECT_EQ(probe->keys, 1);
    probe->DisableKeyback();
    driver->keyRelease(6);
    frames(1);
    EXPECT_EQ(probe->keys, 1);
}

TEST_F(Skeleton, BlockTouchForShutsTouchesOutForItsTimeAndATouchOnNothingStillUpdatesTouchPoint) {
    launch({768, 1024});
    ProbeLayer* probe = enterProbe();
    // Scaled about its centre, so the canvas stays centred on the wide screen.
    EXPECT_FLOAT_EQ(probe->getScaleX(), iScaleX);
    EXPECT_LT(iScaleX, 1.0f);
    probe->BlockTouchFor(0.5f);
    driver->tap({384, 512});
    frames(25);
    EXPECT_EQ(probe->touches, 0);
    frames(10);
    driver->touchDown({384, 512});
    frames(1);
    driver->touchMove({0, 0});
    frames(1);
    EXPECT_EQ(probe->touches, 1);
    // The view's top-left corner, in the layer's own points: beyond the canvas by the gap.
    EXPECT_NEAR(probe->touchPoint.x, -iGapX, 0.05);
    EXPECT_NEAR(probe->touchPoint.y, 1136, 0.05);
}

struct UnlockCase {
    std::string name;
    int stored;
    int level;
    int after;
};

class LevelUnlock : public FrameTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(LevelUnlock, EnteringALevelOpensTheNextOneAndNeverClosesAny) {
    const UnlockCase& c = GetParam();
    launch();
    eng::Settings& store = eng::Director::get().getSettings();
    store.setInt("UnlockLevel", c.stored);
    SelectedLevel = c.level;
    UnlockNextLevel();
    EXPECT_EQ(store.getInt("UnlockLevel"), c.after);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelUnlock,
                         ::testing::Values(UnlockCase{"newest_level", 2, 2, 3},
                                           UnlockCase{"earlier_level", 3, 1, 3},
                                           UnlockCase{"first_visit", 1, 1, 2}, UnlockCase{"beyond", 2, 5, 6}),
                         CaseName{});

TEST_F(Skeleton, BackgroundPausesSoundAndTheLoopAndForegroundResumesBoth) {
    launch();
    EXPECT_FALSE(eng::Director::get().isDisplayStats());
    EXPECT_FLOAT_EQ(eng::Director::get().getAnimationInterval(), 1.0f / 60.0f);
    const unsigned effect = audio.playEffect("ToolDone.mp3");
    driver->enterBackground();
    EXPECT_TRUE(eng::Director::get().isPaused());
    EXPECT_EQ(audio.effectState(effect), eng::PlayState::Paused);
    driver->enterForeground();
    EXPECT_FALSE(eng::Director::get().isPaused());
    EXPECT_EQ(audio.effectState(effect), eng::PlayState::Playing);
}

} // namespace
} // namespace gametest
