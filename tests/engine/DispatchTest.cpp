// Touch and key delivery: who is asked first, who hears the rest of a touch, and that handlers
// may change the scene under the dispatcher's feet.
#include "TestSupport.h"

#include "engine/core/Sprite.h"
#include "engine/input/EventListener.h"

using namespace eng;
using engtest::EngineTest;

namespace {

// Shared by the listeners of a test, so the order of its lines is the order of delivery across
// nodes.
struct Log {
    std::vector<std::string> lines;
    void add(const std::string& s) { lines.push_back(s); }
};

// Makes a listener that writes each call to the log under its name. The log is held by reference
// and must outlive the listener; the name is copied, since the caller's string may be a temporary.
// What onTouchBegan returns, here "takes", decides whether the listener hears the rest of the
// touch.
Ptr<TouchListener> recordingListener(Log& log, const std::string& name, bool takes = true,
                                     bool swallow = false) {
    auto l = TouchListener::create();
    l->swallowTouches = swallow;
    l->onTouchBegan = [&log, name, takes](Touch&) {
        log.add(name + " began");
        return takes;
    };
    l->onTouchMoved = [&log, name](Touch&) { log.add(name + " moved"); };
    l->onTouchEnded = [&log, name](Touch&) { log.add(name + " ended"); };
    return l;
}

} // namespace

class DispatchTest : public EngineTest {
  protected:
    Scene* scene = nullptr;
    Log log;
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
    }
    // Queues one touch and runs one frame, because delivery happens in the frame and not in the
    // queueing call. The position hardly matters in these tests: their nodes have no size, and a
    // plain listener is asked wherever the finger is.
    void touch(TouchPhase p, Vec2 view = {10, 10}) {
        director().queueTouch(p, view);
        frames(1);
    }
};

TEST_F(DispatchTest, TopmostNodeIsAskedFirstAndEveryoneSeesAnUnswallowedBegan) {
    auto low = Node::create(), high = Node::create(), child = Node::create();
    // Added before the lower node, so that the order of adding cannot explain the result: order 5
    // beats order 1.
    scene->addChild(high, 5);
    scene->addChild(low, 1);
    low->addChild(child, -1); // under its parent
    low->addEventListener(recordingListener(log, "low"));
    high->addEventListener(recordingListener(log, "high"));
    child->addEventListener(recordingListener(log, "child"));
    touch(TouchPhase::Began);
    // All three take the touch, yet each is still asked, as none of them swallows it. The child
    // comes last because its negative order puts it beneath its parent.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"high began", "low began", "child began"}));
}

TEST_F(DispatchTest, OnlyTakersHearMovesAndEnd) {
    auto a = Node::create(), b = Node::create();
    scene->addChild(a, 1);
    scene->addChild(b, 2);
    a->addEventListener(recordingListener(log, "a", true));
    // Refuses the touch: it is asked first, being on top, and then hears neither the move nor the
    // end.
    b->addEventListener(recordingListener(log, "b", false));
    touch(TouchPhase::Began);
    touch(TouchPhase::Moved);
    touch(TouchPhase::Ended);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"b began", "a began", "a moved", "a ended"}));
}

TEST_F(DispatchTest, SwallowingTakerHidesTheTouchFromListenersBelow) {
    auto a = Node::create(), b = Node::create();
    scene->addChild(a, 1);
    scene->addChild(b, 2);
    a->addEventListener(recordingListener(log, "a"));
    // Takes and swallows, so the lower node is not even asked.
    b->addEventListener(recordingListener(log, "b", true, true));
    touch(TouchPhase::Began);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"b began"}));
}

TEST_F(DispatchTest, DisabledListenerReceivesNothingUntilTheNextTouch) {
    auto a = Node::create();
    scene->addChild(a);
    auto l = recordingListener(log, "a");
    a->addEventListener(l);
    l->setEnabled(false);
    touch(TouchPhase::Began);
    // Too late for this touch: who hears the moves and the end was settled at its beginning, when
    // the listener was off.
    l->setEnabled(true);
    touch(TouchPhase::Moved);
    touch(TouchPhase::Ended);
    EXPECT_TRUE(log.lines.empty());
    touch(TouchPhase::Began);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a began"}));
}

TEST_F(DispatchTest, TakerDisabledMidTouchHearsNoMore) {
    auto a = Node::create();
    scene->addChild(a);
    auto l = recordingListener(log, "a");
    a->addEventListener(l);
    touch(TouchPhase::Began);
    // Having taken the touch is not enough; the listener must also be enabled when each later
    // event arrives.
    l->setEnabled(false);
    touch(TouchPhase::Ended);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a began"}));
}

TEST_F(DispatchTest, HandlerReplacingTheSceneDoesNotBreakTheDispatch) {
    auto top = Node::create(), below = Node::create();
    scene->addChild(below, 1);
    scene->addChild(top, 2);
    auto next = Scene::create();
    auto replacing = TouchListener::create();
    replacing->onTouchBegan = [&](Touch&) {
        log.add("top began");
        // Swaps the scene from within a handler, while the listener of the lower node has yet to
        // be asked.
        director().replaceScene(next);
        return true;
    };
    top->addEventListener(replacing);
    below->addEventListener(recordingListener(log, "below"));
    // Drops the test's own hold on both nodes. Only the old scene keeps them now, so replacing it
    // could destroy them in the middle of the dispatch if nothing else held them.
    top.reset();
    below.reset();
    touch(TouchPhase::Began);
    EXPECT_EQ(director().getRunningScene(), next.get());
    // The rest of that touch belongs to a scene that is gone: nobody hears it, nothing breaks.
    touch(TouchPhase::Moved);
    touch(TouchPhase::Ended);
    // "below began" is there because the swap does not cut short the round in progress; only the
    // later events of the touch are lost.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"top began", "below began"}));
}

TEST_F(DispatchTest, HandlerRemovingANodeBelowSilencesItsListener) {
    auto top = Node::create();
    auto below = Node::create();
    scene->addChild(below, 1);
    scene->addChild(top, 2);
    auto removing = TouchListener::create();
    // Takes a raw pointer by value, as the owning one is reset before the touch arrives. The scene
    // keeps the node alive until this handler removes it.
    removing->onTouchBegan = [&, b = below.get()](Touch&) {
        b->removeFromParent();
        return false;
    };
    top->addEventListener(removing);
    below->addEventListener(recordingListener(log, "below"));
    below.reset();
    touch(TouchPhase::Began);
    // The upper node has the higher order and is asked first, so the removal comes in time to
    // silence the lower one.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(DispatchTest, ListenerAddedDuringDispatchWaitsForTheNextTouch) {
    auto a = Node::create();
    scene->addChild(a);
    auto adding = TouchListener::create();
    adding->onTouchBegan = [&](Touch&) {
        // Adds only while its own listener is the sole one. The second touch finds two and adds no
        // more, so the log ends with exactly one "late began".
        if (a->getEventListeners().size() == 1) a->addEventListener(recordingListener(log, "late"));
        return true;
    };
    a->addEventListener(adding);
    touch(TouchPhase::Began);
    touch(TouchPhase::Ended);
    // The new listener missed the beginning of this touch, so it does not get the end either.
    EXPECT_TRUE(log.lines.empty());
    touch(TouchPhase::Began);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"late began"}));
}

TEST_F(DispatchTest, OneTouchAtATime) {
    auto a = Node::create();
    scene->addChild(a);
    a->addEventListener(recordingListener(log, "a"));
    touch(TouchPhase::Began);
    // A second finger while the first is still down is dropped: no second "began" is logged, and
    // the one end closes the first touch.
    touch(TouchPhase::Began, {50, 50});
    touch(TouchPhase::Ended);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a began", "a ended"}));
}

TEST_F(DispatchTest, TouchLocationArrivesInDesignPoints) {
    director().setFrameSize({1080, 2340});
    auto a = Node::create();
    scene->addChild(a);
    Vec2 got;
    auto l = TouchListener::create();
    l->onTouchBegan = [&](Touch& t) {
        got = t.getLocation();
        return true;
    };
    a->addEventListener(l);
    // The frame is stretched onto 640 x 1136 points with y turned upwards: x = 540 * 640 / 1080 =
    // 320, and y = 1136 - 585 * 1136 / 2340 = 1136 - 284 = 852.
    touch(TouchPhase::Began, {540, 585});
    EXPECT_NEAR(got.x, 320, 1e-3);
    EXPECT_NEAR(got.y, 852, 1e-3);
}

TEST_F(DispatchTest, KeyReleasesReachEveryEnabledKeyListener) {
    auto a = Node::create(), b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    std::vector<int> codes;
    auto ka = KeyListener::create();
    ka->onKeyReleased = [&](int k) { codes.push_back(k); };
    auto kb = KeyListener::create();
    // Ten times the code, so that the list shows which listener wrote each entry.
    kb->onKeyReleased = [&](int k) { codes.push_back(k * 10); };
    a->addEventListener(ka);
    b->addEventListener(kb);
    director().queueKeyReleased(static_cast<int>(KeyCode::Back));
    frames(1);
    // Back has the code 6. The node added last lies on top at equal order, so its 60 comes first,
    // and the other listener still hears the same key.
    EXPECT_EQ(codes, (std::vector<int>{60, 6}));
    kb->setEnabled(false);
    director().queueKeyReleased(static_cast<int>(KeyCode::Back));
    frames(1);
    // With the upper listener disabled, the second release adds only a 6.
    EXPECT_EQ(codes, (std::vector<int>{60, 6, 6}));
}

TEST_F(DispatchTest, PostedCallsAndInputKeepTheirOrder) {
    auto a = Node::create();
    scene->addChild(a);
    a->addEventListener(recordingListener(log, "a"));
    director().post([&] { log.add("posted 1"); });
    director().queueTouch(TouchPhase::Began, {1, 1});
    director().post([&] { log.add("posted 2"); });
    // One frame works through all three entries in the order they were queued: posted calls run
    // neither before nor after the input as a group.
    frames(1);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"posted 1", "a began", "posted 2"}));
}
