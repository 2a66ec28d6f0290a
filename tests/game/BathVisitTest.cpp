// A whole bath played by the bath's player, from the flowers to the last rinse and the next
// button, on the canvas and on a tall phone (and, for its screenshots, a wide tablet): after every
// phase the test looks at what the player would see. Slow: it plays every move of the visit.

#include "tests/game/BathTestSupport.h"

#include "engine/io/Settings.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "state/StoredSettings.h"

#include <gmock/gmock.h>

using namespace salon;

using namespace bathtest;
using namespace bath;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

struct Screen {
    std::string name;
    eng::Size frame;
    bool draw; // only where the screenshots are looked at
};

bool parked(const eng::Node* n) {
    return n->getPosition() == kParked;
}

} // namespace

class BathVisit : public BathTest, public ::testing::WithParamInterface<Screen> {
  protected:
    void shot(const std::string& name) { shotInto("bath-shots", "visit-" + GetParam().name + "-" + name); }
    void playUntilHeld(int k) {
        playUntil([k] { return bath()->heldTool() == k; });
    }
    void playUntilLifted() {
        playUntil([this] { return !played().player().fingerDown(); });
    }
    // The next phase's tools stand ready, still, and touches are heard.
    void playUntilReady() {
        playUntil([this] { return played().player().betweenSteps(bath()); });
    }
};

TEST_P(BathVisit, FourPhasesByTouchToTheNextButton) {
    openBath(GetParam().frame, GetParam().draw);
    BathView* b = bath();
    const eng::Settings& store = eng::Director::get().getSettings();
    EXPECT_EQ(store.getInt(settings_key::kUnlockLevel), 3);
    wait(kArrival);
    shot("00-start");
    EXPECT_THAT(toolsOnScreen(), ElementsAre(kFlowers, kWaterColour));
    EXPECT_THAT(readyTools(), ElementsAre(kFlowers));

    // 1. Flowers on the water, then the water colour poured: the water turns pink.
    playFlowers();
    EXPECT_EQ(b->pictures().flowers.size(), static_cast<size_t>(kFlowerCount));
    EXPECT_THAT(readyTools(), ElementsAre(kWaterColour));
    pourWaterColour(/*lift=*/false);
    wait(1.0);
    shot("01-pouring");
    wait(2.0);
    EXPECT_EQ(b->pictures().backWater->getOpacity(), 0);
    EXPECT_EQ(b->pictures().frontWater->getOpacity(), 0);
    EXPECT_EQ(b->pictures().pinkBackWater->getOpacity(), 255);
    EXPECT_EQ(b->pictures().pinkFrontWater->getOpacity(), 255);
    shot("02-pink");
    up(kPourFinger);
    wait(kAfterPour - 3.0);
    EXPECT_EQ(b->progress().phase, 2);
    EXPECT_THAT(toolsOnScreen(), ElementsAre(kShampoo, kShower));
    EXPECT_THAT(readyTools(), ElementsAre(kShampoo));

    // 2. Shampoo shows the foam on the hair, the shower washes it away.
    playUntilHeld(kShampoo);
    EXPECT_TRUE(b->pictures().closedEyes->isVisible());
    playUntil([b] { return b->progress().stepsDone >= 2; });
    EXPECT_EQ(bubblesShown(), 39);
    playUntilLifted();
    EXPECT_FALSE(b->pictures().closedEyes->isVisible());
    EXPECT_THAT(readyTools(), ElementsAre(kShower));
    shot("03-shampoo");
    playUntilHeld(kShower);
    EXPECT_TRUE(b->pictures().showerSpray->isVisible());
    // Halfway, washed where the shower went.
    playUntil([] { return bubblesShown() <= 20; });
    EXPECT_GT(bubblesShown(), 0);
    EXPECT_LT(bubblesShown(), 39);
    shot("04-shower-half");
    playUntil([b] { return b->progress().stepsDone >= 3; });
    EXPECT_EQ(bubblesShown(), 0);
    playUntilLifted();
    playUntilReady();
    EXPECT_EQ(b->progress().phase, 3);
    EXPECT_THAT(toolsOnScreen(), ElementsAre(kShower, kSoap));
    EXPECT_EQ(toolAt(kShower), (eng::Vec2{520, 262}));
    EXPECT_THAT(readyTools(), ElementsAre(kSoap));

    // 3. Soap on the face, the shower again.
    playStep();
    EXPECT_EQ(bubblesShown(), 22);
    shot("05-soap");
    playStep();
    EXPECT_EQ(bubblesShown(), 0);
    playUntilReady();
    EXPECT_EQ(b->progress().phase, 4);
    EXPECT_THAT(toolsOnScreen(), ElementsAre(kShower, kMask, kMaskPicture));
    EXPECT_THAT(readyTools(), ElementsAre(kMask));
    EXPECT_TRUE(b->pictures().mask->isVisible())
        << "under the snapshot, shown only where the mask is laid on";
    EXPECT_EQ(b->dummyPoints().size(), kFacePoints.size());

    // 4. The mask, laid on stroke by stroke, then rinsed off.
    playUntilHeld(kMask);
    playUntil([b] { return b->dummyPoints().size() <= 12; });
    shot("06-mask-half");
    playUntil([b] { return b->progress().stepsDone >= 6; });
    EXPECT_EQ(b->heldTool(), kNoTool);
    EXPECT_FALSE(b->pictures().mask->isVisible()) << "the snapshot holds her with the mask now";
    EXPECT_EQ(b->dummyPoints().size(), kFacePoints.size());
    playUntilLifted();
    EXPECT_THAT(readyTools(), ElementsAre(kShower));
    shot("07-mask-on");
    playUntilHeld(kShower);
    playUntil([b] { return b->dummyPoints().size() <= 12; });
    shot("08-rinse-half");
    playUntil([b] { return b->progress().stepsDone >= 7; });
    EXPECT_EQ(b->heldTool(), kNoTool);
    // The lift and its put-down wait (0.4 s), then a second more: 1.4 s after the rinse.
    playUntilLifted();
    EXPECT_EQ(b->hints()->nextButton->getScale(), 0);
    wait(1.0);
    EXPECT_EQ(b->hints()->menuButton->getScale(), 0);
    EXPECT_GT(b->hints()->nextButton->getScale(), 0.85f);
    const auto* burst =
        dynamic_cast<eng::ParticleEmitter*>(b->hints()->getChildByTag(HintAnimation::kBurstTag));
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getFileName(), "FullDone.plist");
    wait(0.6);
    EXPECT_THAT(toolsOnScreen(), IsEmpty());
    EXPECT_TRUE(parked(b->inHand(kShower)));
    shot("09-done");
    EXPECT_EQ(store.getInt(settings_key::kUnlockLevel), 3);

    // The next button leads back to the level screen through the ad loading screen.
    const eng::Vec2 next = view(b->hints()->nextButton->getPosition());
    driver->touchDown(next);
    frames(1);
    driver->touchUp(next); // the bath may be gone from here on
    frames(1);
    EXPECT_EQ(screen(), "Loading");
    wait(1.1);
    EXPECT_EQ(screen(), "LevelScreen");
}

INSTANTIATE_TEST_SUITE_P(Screens, BathVisit,
                         ::testing::Values(Screen{"canvas", {640, 1136}, false},
                                           Screen{"tall", {1080, 2340}, true},
                                           Screen{"wide", {1536, 2048}, true}),
                         gametest::CaseName());
