// The bath's edge cases, each played by touch: flowers and the basket, the water colour and its
// pour, the tool that never reacts, the mask's and the rinse's strokes, the bubbles, the shower's
// places, the eyes, the back key and the level it opens. None of them draws.

#include "tests/game/BathTestSupport.h"

#include "engine/io/Settings.h"
#include "state/StoredSettings.h"

#include <gmock/gmock.h>

using namespace salon;

using namespace bathtest;
using namespace bath;
using ::testing::ElementsAre;

namespace {
// The comparison is exact: a node counts as parked only when its position equals kParked, so one
// still flying there does not pass.
bool parked(const eng::Node* n) {
    return n->getPosition() == kParked;
}
} // namespace

class BathCase : public BathTest {};

// --- Flowers: taps on the water count only while the basket runs one action ---

struct FlowerCase {
    std::string name;
    double tapAt;   // seconds after the start
    bool armFirst;  // the basket tapped before
    // Checked twice: against the flower pictures on the water and against the step's doneCount,
    // which must agree.
    size_t dropped; // flowers on the water after one tap
};

class BathFlowerTap : public BathCase, public ::testing::WithParamInterface<FlowerCase> {};

TEST_P(BathFlowerTap, DropsAFlowerOnlyWhileTheBasketRunsOneAction) {
    const FlowerCase& c = GetParam();
    openBath();
    // At 0.5 s the basket's arrival is itself the one running action, so the tap counts without
    // arming. At 2.0 s the arrival is over (kArrival allows 1.8 s), and only a tap on the basket
    // gives it an action again.
    wait(c.tapAt);
    if (c.armFirst) tap(toolAt(kFlowers));
    tap(waterSpot(0));
    EXPECT_EQ(bath()->pictures().flowers.size(), c.dropped);
    EXPECT_EQ(bath()->progress().doneCount, static_cast<int>(c.dropped));
}

INSTANTIATE_TEST_SUITE_P(Taps, BathFlowerTap,
                         ::testing::Values(FlowerCase{"during_the_arrival", 0.5, false, 1},
                                           FlowerCase{"after_the_arrival_unarmed", 2.0, false, 0},
                                           FlowerCase{"after_the_arrival_armed", 2.0, true, 1}),
                         gametest::CaseName());

TEST_F(BathCase, TheFifteenthFlowerEndsTheBasketAndTheSixteenthDropsNothing) {
    openBath();
    wait(kArrival);
    // One tap arms the basket for all fifteen flowers; it is not tapped again between them.
    tap(toolAt(kFlowers));
    EXPECT_EQ(bath()->tool(kFlowers)->getOpacity(), kIdle) << "armed, it is no longer picked";
    for (int i = 0; i < kFlowerCount - 1; ++i)
        tap(waterSpot(i));
    // The loop made 14 taps, on spots 0 to 13, and the basket still runs its action. Spot 14 below
    // is therefore the fifteenth flower, the one that ends the step.
    EXPECT_EQ(bath()->tool(kFlowers)->getNumberOfRunningActions(), 1);
    EXPECT_THAT(readyTools(), ElementsAre()) << "the water colour waits";
    tap(waterSpot(14));
    EXPECT_EQ(bath()->pictures().flowers.size(), 15u);
    // The basket's running action is what lets a tap drop a flower, so the end of the step must
    // stop it, and must leave the sprite at its normal size rather than somewhere in mid-pulse.
    EXPECT_EQ(bath()->tool(kFlowers)->getNumberOfRunningActions(), 0);
    EXPECT_FLOAT_EQ(bath()->tool(kFlowers)->getScale(), 1);
    tap(waterSpot(15));
    EXPECT_EQ(bath()->pictures().flowers.size(), 15u);
    tap(toolAt(kFlowers));
    tap(waterSpot(16));
    EXPECT_EQ(bath()->pictures().flowers.size(), 15u) << "an idle basket cannot be armed again";
    EXPECT_THAT(readyTools(), ElementsAre());
    // The water colour becomes ready a moment after the last flower, not together with it; the
    // check just above still finds no ready tool.
    wait(0.25);
    EXPECT_THAT(readyTools(), ElementsAre(kWaterColour));
}

// --- The water colour ---

TEST_F(BathCase, WaterColourReleasedBeforeTheArrowHandGoesBackAndTheHandComesAgain) {
    openBath();
    playUpTo(1);
    playFlowers();
    HintAnimation* overlay = bath()->hints();
    pickUp(kWaterColour);
    EXPECT_FALSE(bath()->tool(kWaterColour)->isVisible());
    frames(2);
    EXPECT_FALSE(parked(overlay->arrowHand));
    // Along the panel, far from the arrow hand.
    glide(toolAt(kWaterColour), {540, 240}, 20);
    // Lifted short of the arrow hand, the tool goes back to the panel. The arrow hand parks at
    // once, while the tool's return needs kAfterPutDown, so its checks come after the wait.
    up({540, 240});
    EXPECT_TRUE(parked(overlay->arrowHand));
    wait(kAfterPutDown);
    EXPECT_TRUE(bath()->tool(kWaterColour)->isVisible());
    EXPECT_TRUE(parked(bath()->inHand(kWaterColour)));
    EXPECT_EQ(bath()->pictures().pinkFrontWater->getOpacity(), 0);
    EXPECT_EQ(bath()->progress().phase, 1);

    // A second try from the same state: a release that came too early must leave the step
    // playable, still in phase 1 with no pink water.
    pickUp(kWaterColour);
    frames(2);
    EXPECT_FALSE(parked(overlay->arrowHand)) << "shown again by the pick-up";
    glide(toolAt(kWaterColour), kPourFinger, 20);
    // Checked before the lift, because reaching the arrow hand starts the pour, not letting go.
    EXPECT_TRUE(parked(overlay->arrowHand)) << "until the pour starts";
    up(kPourFinger);
    wait(kAfterPour);
    EXPECT_EQ(bath()->progress().phase, 2);
}

TEST_F(BathCase, PouringIgnoresMovesAndTheLift) {
    openBath();
    playUpTo(1);
    playFlowers();
    pourWaterColour(/*lift=*/false);
    BathView* b = bath();
    // The finger is still down, yet nothing is held: the start of the pour takes the tool from the
    // finger. That is why the moves and the lift below cannot shift it.
    ASSERT_EQ(b->heldTool(), kNoTool);
    EXPECT_EQ(b->inHand(kWaterColour)->getOpacity(), 254);
    wait(0.35);
    EXPECT_EQ(b->inHand(kWaterColour)->getPosition(), kPourAt);
    move({100, 700});
    move({500, 300});
    EXPECT_EQ(b->inHand(kWaterColour)->getPosition(), kPourAt);
    up({500, 300});
    EXPECT_EQ(b->inHand(kWaterColour)->getPosition(), kPourAt);
    EXPECT_TRUE(b->touchListener->isEnabled()) << "a lift with nothing held blocks nothing";
    wait(1.0);
    EXPECT_EQ(b->pictures().waterDrops[0]->getPositionY(), kDropsAt.y - 150);
    // 5.8 - 1.4 leaves 4.4 s. With the 0.35 s and 1.0 s already waited this makes 5.75 s, just
    // past the 4.1 s + 1.5 s the phase change takes.
    wait(kAfterPour - 1.4);
    EXPECT_EQ(b->progress().phase, 2);
    EXPECT_EQ(b->pictures().pinkBackWater->getOpacity(), 255);
}

// --- Tool 6 ---

TEST_F(BathCase, TheMaskPictureNeverBecomesReadyNorReacts) {
    openBath();
    playUpTo(4);
    BathView* b = bath();
    ASSERT_EQ(b->progress().phase, 4);
    EXPECT_EQ(b->tool(kMaskPicture)->getOpacity(), kIdle);
    // Even made ready by hand, touch never scans it.
    b->tool(kMaskPicture)->setOpacity(kReady);
    // Clears what the three played phases left in the record, so the count below covers this touch
    // alone.
    audio.clearCalls();
    down(toolAt(kMaskPicture));
    EXPECT_EQ(b->heldTool(), kNoTool);
    EXPECT_TRUE(b->tool(kMaskPicture)->isVisible());
    EXPECT_EQ(timesPlayed("Tap Button New.mp3"), 0);
    up(toolAt(kMaskPicture));
}

// --- Strokes of the mask and the last rinse ---

TEST_F(BathCase, AZeroLengthMoveDrawsNoStampAndTakesAtMostOnePointAMove) {
    openBath();
    playUpTo(4);
    BathView* b = bath();
    pickUp(kMask);
    const eng::Vec2 finger = toolAt(kMask);
    const long before = b->stampCount();
    const eng::Vec2 probeBefore = b->probe()->getPosition();
    // The finger is already here, so the stroke has length 0 and gets no stamps.
    move(finger);
    EXPECT_EQ(b->stampCount(), before);
    EXPECT_EQ(b->probe()->getPosition(), probeBefore) << "the probe stays where the last stroke left it";

    // One fast move over a row of face points takes one of them.
    const eng::Vec2 from = eng::Vec2{230, 740} - kMaskStamp, to = eng::Vec2{385, 740} - kMaskStamp;
    // This first stroke may take a face point itself, so the points are counted after it and
    // before the fast move.
    move(from);
    const size_t left = b->dummyPoints().size();
    move(to);
    // Stamps are rounded up for each move, not over the sum: two moves of 10.2 would give 11 + 11
    // = 22, where one of 20.4 gives 21.
    EXPECT_EQ(b->stampCount() - before, static_cast<long>(std::ceil(finger.distance(from))) +
                                            static_cast<long>(std::ceil(from.distance(to))));
    EXPECT_EQ(b->dummyPoints().size(), left - 1);
    EXPECT_EQ(b->probe()->getPosition(), to + kMaskStamp);
    up(to);
}

// --- Bubbles ---

TEST_F(BathCase, AWideProbeRevealsSeveralBubblesInOneMove) {
    openBath();
    playUpTo(3);
    BathView* b = bath();
    pickUp(kSoap);
    // Three soap bubbles lie within one probe's reach: (284, 771), (317, 766), (254, 758).
    b->probe()->setScale(6);
    move(eng::Vec2{290, 760});
    EXPECT_GE(bubblesShown(), 3);
    EXPECT_EQ(b->progress().doneCount, bubblesShown());
    up(b->touchPoint);
}

TEST_F(BathCase, TheRinseCountsOnlyShownBubbles) {
    openBath();
    playUpTo(3);
    BathView* b = bath();
    playStep();
    // The rinse counts down from the number of bubbles the soap step showed, so doneCount starts
    // it at 22 and not at 0.
    ASSERT_EQ(b->progress().doneCount, 22);
    pickUp(kShower);
    const eng::Vec2 first = b->pictures().bubbles[0]->getPosition();
    probeTo(first);
    const int left = b->progress().doneCount;
    EXPECT_LT(left, 22);
    EXPECT_EQ(left, bubblesShown());
    // Back and forth over the bubbles washed already.
    for (int i = 0; i < 4; ++i) {
        // The detour of 2 units gives each move a length, so the probe really passes over the
        // washed bubbles again.
        probeTo(first + eng::Vec2{0, 2});
        probeTo(first);
    }
    EXPECT_EQ(b->progress().doneCount, left);
    EXPECT_EQ(b->heldTool(), kShower);
    // The 19th washed bubble ends the rinse, with three still standing.
    sweep([] { return bubbleSpots(true); });
    // 22 - 19 leaves three bubbles; ending the step hides them too and sets the count to 0, ready
    // for the next step.
    EXPECT_EQ(b->heldTool(), kNoTool);
    EXPECT_EQ(bubblesShown(), 0);
    EXPECT_EQ(b->progress().doneCount, 0);
    up(b->touchPoint);
}

// --- The shower's places ---

TEST_F(BathCase, TheShowerStandsRightOfItsHomeInPhasesThreeAndFourAndFliesHomeWhenPutBack) {
    openBath();
    playUpTo(3);
    BathView* b = bath();
    for (int phase = 3; phase <= 4; ++phase) {
        ASSERT_EQ(b->progress().phase, phase);
        // The panel shows the shower 80 to the right of its home in these phases, while toolHome
        // keeps the old place. The flight back aims at the home, the panel sprite stays at 520.
        EXPECT_EQ(toolAt(kShower), (eng::Vec2{520, 262})) << phase;
        EXPECT_EQ(b->toolHome(kShower), (eng::Vec2{440, 262}));
        if (phase == 3) {
            playStep();
            pickUp(kShower);
            move(toolAt(kShower) + eng::Vec2{0, 40});
            up(toolAt(kShower) + eng::Vec2{0, 40});
            wait(0.15);
            // Halfway from the finger to its home, not to where the panel shows it.
            const eng::Vec2 flying = b->inHand(kShower)->getPosition();
            // The finger let go at x 520. A flight towards the panel's place would stay near 520,
            // so an x below 500 shows that it heads for 440.
            EXPECT_GT(flying.x, 440);
            EXPECT_LT(flying.x, 500);
            wait(0.2);
            EXPECT_TRUE(parked(b->inHand(kShower)));
            EXPECT_TRUE(b->tool(kShower)->isVisible());
            EXPECT_EQ(toolAt(kShower), (eng::Vec2{520, 262}));
            // The soap was played above, so this step is the rinse. It ends phase 3 and brings the
            // loop to phase 4, where only the two places are checked.
            playStep();
            wait(kPhaseChange);
        }
    }
}

// --- Eyes, the back key, the level it opens ---

TEST_F(BathCase, TouchUpAlwaysOpensTheEyes) {
    openBath();
    playUpTo(2);
    BathView* b = bath();
    pickUp(kShampoo);
    EXPECT_TRUE(b->pictures().closedEyes->isVisible());
    EXPECT_FALSE(b->pictures().eyeLashes->isVisible());
    up(toolAt(kShampoo));
    EXPECT_FALSE(b->pictures().closedEyes->isVisible());
    EXPECT_TRUE(b->pictures().eyeLashes->isVisible());
    // Closed by hand, a lift with nothing held opens them too.
    wait(kAfterPutDown);
    // Closes the eyes without picking up a tool, so the tap's lift is the only thing that can open
    // them.
    b->eyeBlink(true);
    tap({600, 1000});
    EXPECT_FALSE(b->pictures().closedEyes->isVisible());
    EXPECT_TRUE(b->pictures().eyeLashes->isVisible());
}

TEST_F(BathCase, TheBackKeyDoesNothingInTheFirstTwoSecondsThenLeaves) {
    openBath();
    wait(1.9);
    driver->keyRelease(static_cast<int>(eng::KeyCode::Back));
    frames(1);
    EXPECT_EQ(screen(), "BathView");
    // 1.9 s + 0.2 s passes the two-second limit, so the same key that was ignored above now leaves
    // the bath.
    wait(0.2);
    driver->keyRelease(static_cast<int>(eng::KeyCode::Back));
    frames(1);
    EXPECT_EQ(screen(), "Loading");
}

struct UnlockCase {
    std::string name;
    int stored;
    int expected;
};
class BathUnlock : public BathCase, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(BathUnlock, EnteringOpensTheNextLevelOnly) {
    launch({640, 1136}, false);
    frames(2);
    // Stored between the launch and the change to the bath, because entering the bath is what
    // updates the value; this is why the test does not use openBath().
    eng::Director::get().getSettings().setInt(settings_key::kUnlockLevel, GetParam().stored);
    SelectedChar = 1;
    SelectedLevel = 2;
    ReplaceNo = screen::kBath;
    ChangeView();
    frames(1);
    ASSERT_EQ(screen(), "BathView");
    // Entering level 2 raises the stored level to 3 but never lowers it: 1 and 2 become 3, and 5
    // stays 5.
    EXPECT_EQ(eng::Director::get().getSettings().getInt(settings_key::kUnlockLevel), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Stored, BathUnlock,
                         ::testing::Values(UnlockCase{"below", 1, 3}, UnlockCase{"equal", 2, 3},
                                           UnlockCase{"above", 5, 5}),
                         gametest::CaseName());
