// When actions end, counted in frames of 1/60 s: the screens' choreography depends on it.
#include "TestSupport.h"

#include "engine/actions/Actions.h"
#include "engine/core/Node.h"

#include <functional>

using namespace eng;
using engtest::EngineTest;

namespace {

// One row of the timing table. `make` is a factory, not a ready action, so the table holds no
// running state and the test builds its action when it needs it; `framesToFinish` includes the
// frame in which the action ends.
struct TimingCase {
    const char* name;
    std::function<act::ActionPtr()> make;
    int framesToFinish;
};

// 0.1 has no exact binary form, so ten steps in a row show whether rounding errors add up: the
// sequence must still end in frame 60, not slip to 61.
std::vector<act::ActionPtr> tenSteps() {
    std::vector<act::ActionPtr> v;
    for (int i = 0; i < 10; ++i)
        v.push_back(act::delay(0.1f));
    return v;
}

// The expected count is the length times 60, with a minimum of one frame for actions of no length.
const TimingCase kCases[] = {
    {"delay half a second", [] { return act::delay(0.5f); }, 30},
    {"move over one second",
     [] {
         return act::moveTo(1.0f, {100, 100});
     },
     60},
    {"ten 0.1 s steps end at 1.0 s", [] { return act::sequence(tenSteps()); }, 60},
    {"remainders carry across steps",
     [] {
         // Each delay is 1.5 frames. The half frame left over from the first goes to the second,
         // giving 3; rounding each step up on its own would give 4.
         return act::sequence({act::delay(0.025f), act::delay(0.025f)});
     },
     3},
    {"zero-length call ends in its first frame", [] { return act::call([] {}); }, 1},
    {"sequence of instants ends at once",
     [] {
         return act::sequence({act::place({1, 1}), act::call([] {})});
     },
     1},
    {"repeat three times", [] { return act::repeat(act::delay(0.1f), 3); }, 18},
    {"nested repeat", [] { return act::repeat(act::repeat(act::delay(0.05f), 2), 3); }, 18},
    {"elastic ease keeps its length",
     [] {
         return act::easeElasticOut(act::moveBy(1.0f, {10, 0}), 1.0f);
     },
     60},
    {"spawn lasts as long as its longest part",
     [] {
         // 0.5 s gives 30 frames; run one after the other, the parts would take 42.
         return act::spawn({act::delay(0.2f), act::delay(0.5f)});
     },
     30},
    {"jump",
     [] {
         return act::jumpTo(0.5f, {50, 50}, 30, 2);
     },
     30},
    {"fade, scale, rotate in a sequence",
     [] {
         // 9 + 12 + 9 frames.
         return act::sequence({act::fadeIn(0.15f), act::scaleTo(0.2f, 2), act::rotateBy(0.15f, 90)});
     },
     30},
    {"delay then call",
     [] {
         // The call runs in the frame that ends the delay, so it adds no 121st frame.
         return act::sequence({act::delay(2.0f), act::call([] {})});
     },
     120},
};

class ActionTimingTest : public EngineTest, public ::testing::WithParamInterface<TimingCase> {};

} // namespace

TEST_P(ActionTimingTest, EndsOnTheFirstFrameItsLengthIsReached) {
    auto* scene = runScene();
    auto node = Node::create();
    scene->addChild(node);
    frames(1);
    node->runAction(GetParam().make());
    int n = 0;
    // The limit is far above the longest row (120), so an action that never ends fails the
    // comparison below instead of hanging the test.
    while (node->getNumberOfRunningActions() > 0 && n < 1000) {
        frames(1);
        ++n;
    }
    EXPECT_EQ(n, GetParam().framesToFinish);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ActionTimingTest, ::testing::ValuesIn(kCases), engtest::CaseName());

class ActionValueTest : public EngineTest {
  protected:
    // Not owning: the scene keeps the node alive once SetUp's own reference is gone.
    Node* node = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        auto n = Node::create();
        runScene()->addChild(n);
        node = n.get();
    }
};

TEST_F(ActionValueTest, ToActionsReadTheirStartWhenTheyStart) {
    node->setScale(1.0f);
    // The second scale starts from wherever the first left it, not from where the node was at first.
    node->runAction(act::sequence({act::scaleTo(0.1f, 2.0f), act::scaleTo(0.1f, 3.0f)}));
    frames(6);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2.0f);
    // Halfway from 2 to 3. A start value read when the sequence was built would be 1 and give 2
    // here.
    frames(3);
    EXPECT_NEAR(node->getScaleX(), 2.5f, 1e-4);
    frames(3);
    EXPECT_FLOAT_EQ(node->getScaleX(), 3.0f);
}

TEST_F(ActionValueTest, PressPulseReturnsToTheScaleItStartedFrom) {
    node->setScale(0.8f);
    const float s = node->getScaleX();
    node->runAction(act::sequence({act::scaleTo(0.2f, s - 0.1f, s - 0.1f), act::scaleTo(0.2f, s, s)}));
    frames(12);
    EXPECT_NEAR(node->getScaleX(), 0.7f, 1e-5);
    frames(12);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.8f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

// From 350 to 10 the short way is +20, not -340. The angle is not wrapped, so it passes 360 and
// ends at 370.
TEST_F(ActionValueTest, RotateToTurnsTheShortWayRound) {
    node->setRotation(350);
    node->runAction(act::rotateTo(0.2f, 10));
    frames(6);
    EXPECT_NEAR(node->getRotation(), 360.0f, 1e-3);
    frames(6);
    EXPECT_NEAR(node->getRotation(), 370.0f, 1e-3);
}

TEST_F(ActionValueTest, FadesGoFromWhereverTheOpacityIs) {
    node->setOpacity(100);
    node->runAction(act::fadeIn(0.1f));
    frames(3);
    // Halfway from 100 to 255 is 177.5, hence the tolerance of one for rounding.
    EXPECT_NEAR(node->getOpacity(), 178, 1);
    frames(3);
    EXPECT_EQ(node->getOpacity(), 255);
    node->runAction(act::fadeOut(0));
    frames(1);
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(ActionValueTest, JumpRisesByItsHeightAndEndsOnTheTarget) {
    node->setPosition(0, 0);
    node->runAction(act::jumpBy(1.0f, {120, 0}, 50, 1));
    // Half the time of a single jump is its peak: full height, and half the distance across.
    frames(30);
    EXPECT_NEAR(node->getPositionY(), 50.0f, 1e-3);
    EXPECT_NEAR(node->getPositionX(), 60.0f, 1e-3);
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(120, 0));
}

TEST_F(ActionValueTest, ElasticEaseOvershootsThenSettlesOnTarget) {
    node->setPosition(0, 0);
    node->runAction(act::easeElasticOut(act::moveBy(1.0f, {100, 0}), 1.0f));
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        highest = std::max(highest, node->getPositionX());
    }
    EXPECT_GT(highest, 100.0f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.0f);
}

TEST_F(ActionValueTest, RepeatForeverNeverEndsAndStopsAtOnce) {
    node->runAction(
        act::repeatForever(act::sequence({act::moveBy(0.5f, {10, 0}), act::moveBy(0.5f, {-10, 0})})));
    frames(600);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    // One round trip takes 60 frames, so 15 more stop the node in the middle of the outward move,
    // where a snap to either end would show.
    frames(15);
    const Vec2 at = node->getPosition();
    node->stopAllActions();
    frames(30);
    EXPECT_EQ(node->getPosition(), at);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

// A repeat that used up the frame's time before giving way would loop here without end.
TEST_F(ActionValueTest, RepeatForeverOfNoLengthRunsOncePerFrame) {
    int calls = 0;
    node->runAction(act::repeatForever(act::call([&] { ++calls; })));
    frames(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(ActionValueTest, ActionStartedDuringAFrameStepsFromTheNextOne) {
    int calls = 0;
    node->runAction(act::call([&] {
        // Started from inside the update phase: must not run in this same frame.
        node->runAction(act::call([&] { ++calls; }));
    }));
    frames(1);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
}

// Both calls have no length and would otherwise run in the same frame, so the sequence must notice
// the stop between two steps.
TEST_F(ActionValueTest, CallbackMayStopItsOwnSequence) {
    int after = 0;
    node->runAction(act::sequence({act::call([&] { node->stopAllActions(); }), act::call([&] { ++after; })}));
    frames(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionValueTest, CallbackMayRemoveAndDestroyItsNode) {
    bool later = false;
    node->runAction(act::sequence({act::removeSelf(), act::call([&] { later = true; })}));
    // Cleared because the pointer would dangle once the action removes the node; the test then
    // looks only at its local flag.
    node = nullptr; // the scene held the only reference
    frames(3);
    EXPECT_FALSE(later);
}

TEST_F(ActionValueTest, AnimateWithoutPicturesChangesNothing) {
    node->runAction(act::animate({}, 0.1f));
    frames(2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}
