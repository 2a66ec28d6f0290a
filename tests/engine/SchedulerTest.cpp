// Timers and per-frame updates: when they fire, and that they die with their node.
#include "TestSupport.h"

#include "engine/actions/Actions.h"
#include "engine/core/Node.h"

using namespace eng;
using engtest::EngineTest;

namespace {
// Checks timers, per-frame updates and actions by stepping the engine a known number of frames and
// looking at what has run. The expected counts rest on 60 frames to a second, so a delay of 0.1 is
// due after 6 frames. Callbacks write to locals of the test through references, and the node that
// holds a timer decides whether it still runs.
class Counter : public Node {
  public:
    int updates = 0;
    void update(float) override { ++updates; }
};
} // namespace

class SchedulerTest : public EngineTest {};

TEST_F(SchedulerTest, OneShotFiresOnTheFrameItsDelayIsReached) {
    auto* scene = runScene();
    int firedAt = -1;
    int frame = 0;
    scene->scheduleOnce([&](float) { firedAt = frame; }, 2.0f, "key-back");
    for (frame = 1; frame <= 200; ++frame)
        frames(1);
    // 2.0 seconds at 60 frames a second is frame 120; the callback reads the loop's own counter as
    // it fires.
    EXPECT_EQ(firedAt, 120);
}

TEST_F(SchedulerTest, RepeatingTimerKeepsItsPace) {
    auto* scene = runScene();
    std::vector<uint64_t> at;
    scene->schedule([&](float) { at.push_back(director().getFrameCount()); }, 4.0f, "icon");
    frames(241 * 3);
    ASSERT_GE(at.size(), 3u);
    EXPECT_EQ(at[1] - at[0], 240u);
    EXPECT_EQ(at[2] - at[1], 240u);
}

TEST_F(SchedulerTest, SchedulingAKeyAgainStartsItAnew) {
    auto* scene = runScene();
    int fired = 0;
    scene->scheduleOnce([&](float) { ++fired; }, 1.0f, "home");
    frames(50);
    scene->scheduleOnce([&](float) { ++fired; }, 1.0f, "home");
    frames(50);
    EXPECT_EQ(fired, 0);
    // The second call came at frame 50, so its timer is due 60 frames later, near 110. The first
    // would have fired by frame 100.
    frames(11);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, TimerOfARemovedNodeNeverFires) {
    auto* scene = runScene();
    auto child = Node::create();
    scene->addChild(child);
    bool fired = false;
    child->scheduleOnce([&](float) { fired = true; }, 0.1f, "t");
    frames(3);
    // Three frames in, the timer is still about three short of firing.
    child->removeFromParent();
    // Even put back, the removed node's timers are gone.
    scene->addChild(child);
    frames(30);
    EXPECT_FALSE(fired);
}

TEST_F(SchedulerTest, DestroyedNodesTimerNeverFires) {
    auto* scene = runScene();
    bool fired = false;
    {
        auto child = Node::create();
        scene->addChild(child);
        child->scheduleOnce([&](float) { fired = true; }, 0.1f, "t");
        child->removeFromParent();
    }
    frames(30);
    EXPECT_FALSE(fired);
}

TEST_F(SchedulerTest, PauseStopsTimersActionsAndUpdates) {
    auto* scene = runScene();
    auto c = make<Counter>();
    scene->addChild(c);
    c->scheduleUpdate();
    bool fired = false;
    c->scheduleOnce([&](float) { fired = true; }, 0.5f, "t");
    c->runAction(act::moveBy(1.0f, {60, 0}));
    frames(10);
    director().pause();
    frames(100);
    EXPECT_EQ(c->updates, 10);
    EXPECT_FALSE(fired);
    EXPECT_NEAR(c->getPositionX(), 10.0f, 1e-3);
    director().resume();
    frames(20);
    // The delay is 30 frames: 10 ran before the pause and 20 after it, so the 100 paused ones did
    // not count.
    EXPECT_TRUE(fired);
    EXPECT_EQ(c->updates, 30);
    EXPECT_NEAR(c->getPositionX(), 30.0f, 1e-3);
}

TEST_F(SchedulerTest, NodeOutsideTheRunningSceneDoesNotAdvance) {
    runScene();
    auto loose = make<Counter>();
    loose->scheduleUpdate();
    loose->runAction(act::moveBy(1.0f, {60, 0}));
    frames(30);
    EXPECT_EQ(loose->updates, 0);
    EXPECT_EQ(loose->getPositionX(), 0.0f);
}

TEST_F(SchedulerTest, TimerMayScheduleAnotherAndRemoveItsNode) {
    auto* scene = runScene();
    auto child = Node::create();
    scene->addChild(child);
    int second = 0;
    child->scheduleOnce(
        [&, c = child.get()](float) {
            // Scheduled before the removal, so the removal must drop this new timer too.
            c->scheduleOnce([&](float) { ++second; }, 0.1f, "again");
            c->removeFromParent();
        },
        0.1f, "first");
    // Leaves the scene holding the child, so the callback lets go of its own node while it runs.
    child.reset();
    frames(30);
    EXPECT_EQ(second, 0);
}
