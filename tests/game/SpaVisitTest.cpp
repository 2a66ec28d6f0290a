// A whole spa visit played by the spa's player, from the first tool to the next button, on several
// screens: after every step the test looks at what the player would see.

#include "tests/game/SpaTestSupport.h"

#include "engine/io/Settings.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "state/StoredSettings.h"

#include <gmock/gmock.h>

using namespace salon;

using namespace spatest;
using namespace spa;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

struct Screen {
    std::string name;
    eng::Size frame;
};

// Time for a put-down's touch block (0.32 s) to pass.
constexpr double kAfterBlock = 0.4;

const std::string* picture(const eng::Node* n) {
    return n->pictureName();
}

} // namespace

class SpaVisit : public SpaTest, public ::testing::WithParamInterface<Screen> {
  protected:
    std::string prefix() const { return "visit-" + GetParam().name + "-"; }
    // The player has the next tool in the hand.
    void playUntilHeld(int k) {
        playUntil([k] { return spa()->heldTool() == k; });
    }
    // The next step's tools stand ready, still, and touches are heard.
    void playUntilReady() {
        playUntil([this] { return played().player().betweenSteps(spa()); });
    }
    void playUntilFacePointsLeft(size_t n) {
        playUntil([n] { return spa()->dummyPoints().size() <= n; });
    }
    void playUntilBar(int tenths) {
        playUntil([tenths] { return spa()->progressTenths() >= tenths; });
    }
};

TEST_P(SpaVisit, EveryStepByTouchToTheNextButton) {
    openSpa(GetParam().frame);
    SpaView* s = spa();
    const eng::Settings& store = eng::Director::get().getSettings();
    EXPECT_EQ(store.getInt(settings_key::kUnlockLevel), 2);
    wait(2);
    shot(prefix() + "00-start");
    EXPECT_THAT(toolsOnScreen(), ElementsAre(kSoapDish, kSoap, kShower));
    EXPECT_THAT(readyTools(), ElementsAre(kSoap));
    EXPECT_TRUE(s->handHint()->isVisible());

    // 1. Soap: halfway, the snapshot shows the foam where the soap went and the face elsewhere.
    playUntilHeld(kSoap);
    EXPECT_TRUE(s->pictures().closedEyes->isVisible());
    EXPECT_FALSE(s->pictures().eyeLashes->isVisible());
    playUntilFacePointsLeft(kFacePoints.size() - 18);
    EXPECT_FALSE(s->handHint()->isVisible());
    EXPECT_EQ(s->heldTool(), kSoap);
    shot(prefix() + "01-soap-half");
    playStep();
    EXPECT_EQ(s->heldTool(), 0);
    EXPECT_TRUE(s->pictures().foamMask->isVisible());
    EXPECT_EQ(*picture(s->pictures().foamMask), "spa_bubblemask.png");
    EXPECT_EQ(s->pictures().dirtMask->getOpacity(), 0);
    EXPECT_THAT(readyTools(), ElementsAre(kShower));
    EXPECT_FALSE(s->pictures().closedEyes->isVisible());
    shot(prefix() + "02-soap-done");

    // 2. Shower: the foam goes, drops show and fade, the next group slides in.
    playUntilHeld(kShower);
    playUntilFacePointsLeft(kFacePoints.size() - 18);
    shot(prefix() + "03-shower-half");
    playUntil([s] { return s->progress().stepsDone >= 2; });
    shot(prefix() + "04-shower-done");
    playUntil([this] { return !played().player().fingerDown(); });
    EXPECT_FALSE(s->pictures().foamMask->isVisible());
    EXPECT_EQ(s->pictures().waterDrops[0]->getOpacity(), 255);
    playUntilReady();
    EXPECT_EQ(s->progress().phase, 2);
    EXPECT_THAT(toolsOnScreen(), ElementsAre(kShower, kMaskBowl1, kMaskBrush1));
    EXPECT_THAT(readyTools(), ElementsAre(kMaskBowl1, kMaskBrush1));
    EXPECT_EQ(s->pictures().waterDrops[0]->getOpacity(), 0);

    // 3. Mask 1 through its bowl, 4. shower.
    playStep();
    EXPECT_FALSE(s->pictures().dirt->isVisible());
    EXPECT_EQ(*picture(s->pictures().foamMask), "spa_mask1.png");
    EXPECT_THAT(readyTools(), ElementsAre(kShower));
    shot(prefix() + "05-mask1-done");
    playStep();
    EXPECT_FALSE(s->pictures().foamMask->isVisible());
    playUntilReady();
    EXPECT_EQ(s->progress().phase, 3);
    EXPECT_THAT(toolsOnScreen(), ElementsAre(kSteamer, kPimpleRemover, kTweezers));
    EXPECT_THAT(readyTools(), ElementsAre(kSteamer));
    shot(prefix() + "06-group3");

    // 5. Steamer: the bar fills, drops come out, the probe shrinks to half.
    playUntilHeld(kSteamer);
    playUntilBar(390);
    shot(prefix() + "07-steam-half");
    playStep();
    EXPECT_EQ(s->heldTool(), 0);
    EXPECT_FLOAT_EQ(s->probe()->getScale(), 0.5f);
    EXPECT_EQ(s->pictures().waterDrops[1]->getOpacity(), 255);
    wait(kAfterBlock);
    EXPECT_FALSE(s->progressBack()->isVisible());
    EXPECT_THAT(readyTools(), ElementsAre(kPimpleRemover));
    wait(1.0);
    EXPECT_FLOAT_EQ(s->progressBar()->getPercentage(), 0);

    // 6. Pimples, one per move.
    playUntilHeld(kPimpleRemover);
    for (const eng::Ptr<eng::Sprite>& p : s->pictures().pimples)
        EXPECT_EQ(p->getOpacity(), 255);
    EXPECT_TRUE(s->pictures().rings[0]->isVisible());
    playUntil([s] { return s->progress().doneCount >= 2; });
    shot(prefix() + "08a-pimples-half");
    playStep();
    EXPECT_EQ(s->heldTool(), 0);
    wait(kAfterBlock);
    for (const eng::Ptr<eng::Sprite>& p : s->pictures().pimples)
        EXPECT_EQ(p->getOpacity(), 0);
    EXPECT_THAT(readyTools(), ElementsAre(kTweezers));

    // 7. Tweezers, at the rings.
    playUntilHeld(kTweezers);
    playUntil([s] { return s->progress().doneCount >= 3; });
    shot(prefix() + "08b-tweezers-half");
    playStep();
    EXPECT_EQ(s->heldTool(), 0);
    for (const eng::Ptr<eng::Sprite>& h : s->pictures().browHairs)
        EXPECT_EQ(h->getOpacity(), 254);
    shot(prefix() + "09-hairs-done");
    playUntilReady();
    EXPECT_EQ(s->progress().phase, 4);
    EXPECT_THAT(toolsOnScreen(),
                ElementsAre(kShower, kMaskBowl2, kMaskBrush2, kSlicePlate, kSliceLeftTool, kSliceRightTool));
    EXPECT_EQ(toolAt(kShower), (eng::Vec2{555, 350}));
    EXPECT_THAT(readyTools(), ElementsAre(kMaskBowl2, kMaskBrush2));
    shot(prefix() + "10-group4");

    // 8. Mask 2.
    playStep();
    EXPECT_EQ(*picture(s->pictures().foamMask), "spa_mask2.png");
    EXPECT_THAT(readyTools(), ElementsAre(kSliceLeftTool, kSliceRightTool));
    EXPECT_FLOAT_EQ(s->probe()->getScale(), 1.0f);

    // 9. Slices on both eyes, the clock runs, the shower comes ready.
    playUntil([s, this] { return s->progress().leftSliceOn && !played().player().fingerDown(); });
    EXPECT_TRUE(s->pictures().eyeSliceLeft->isVisible());
    EXPECT_TRUE(s->pictures().closedEyes->isVisible());
    playUntil([s, this] { return s->progress().rightSliceOn && !played().player().fingerDown(); });
    EXPECT_TRUE(s->pictures().eyeSliceRight->isVisible());
    EXPECT_FALSE(s->pictures().darkCircleLeft->isVisible());
    wait(2.0);
    shot(prefix() + "11-clock");
    wait(3.4);
    EXPECT_THAT(readyTools(), ElementsAre(kShower));
    EXPECT_FALSE(s->pictures().closedEyes->isVisible());

    // 10. Shower washes mask 2 off; the powder comes.
    playStep();
    EXPECT_FALSE(s->pictures().foamMask->isVisible());
    playUntilReady();
    EXPECT_EQ(s->progress().phase, 5);
    EXPECT_THAT(toolsOnScreen(), ElementsAre(kPowderBox, kPowderPuff));
    EXPECT_THAT(readyTools(), ElementsAre(kPowderPuff));

    // 11. Powder, then the next button and the full celebration.
    audio.clearCalls();
    playUntilHeld(kPowderPuff);
    playUntilBar(390);
    shot(prefix() + "12-powder-half");
    playStep();
    EXPECT_EQ(s->heldTool(), 0);
    EXPECT_EQ(s->hints()->nextButton->getScale(), 0);
    wait(2.1);
    EXPECT_EQ(s->hints()->menuButton->getScale(), 0);
    EXPECT_GT(s->hints()->nextButton->getScale(), 0.85f);
    const auto* burst =
        dynamic_cast<eng::ParticleEmitter*>(s->hints()->getChildByTag(HintAnimation::kBurstTag));
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getFileName(), "FullDone.plist");
    EXPECT_EQ(timesPlayed("PARTICLE2.mp3"), 1);
    shot(prefix() + "13-done");
    EXPECT_EQ(store.getInt(settings_key::kUnlockLevel), 2);

    // The next button leads back to the level screen through the ad loading screen.
    const eng::Vec2 next = view(s->hints()->nextButton->getPosition());
    driver->touchDown(next);
    frames(1);
    driver->touchUp(next); // the spa view may be gone from here on
    frames(1);
    EXPECT_EQ(screen(), "Loading");
    wait(1.1);
    EXPECT_EQ(screen(), "LevelScreen");
}

INSTANTIATE_TEST_SUITE_P(Screens, SpaVisit,
                         ::testing::Values(Screen{"canvas", {640, 1136}}, Screen{"tall", {1080, 2340}},
                                           Screen{"wide", {1536, 2048}}),
                         gametest::CaseName());
