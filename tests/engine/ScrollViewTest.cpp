// The scroll view: limits at its ends with and without bounce, inertia, timed scrolls in game
// time, clipping of drawing and of touches, and buttons in it that a drag cancels.
#include "UiRecordingRenderer.h"
#include "UiTestSupport.h"

#include "engine/core/Sprite.h"
#include "engine/ui/ScrollView.h"

#include <nlohmann/json.hpp>

using namespace eng;
using namespace eng::ui;
using engtest::ButtonEvents;
using engtest::RecordingRenderer;
using engtest::UiTest;

// A vertical list 110 x 300 at (400, 200) over an inner area 110 x 900, like the item lists.
class ScrollViewTest : public UiTest {
  protected:
    Ptr<ScrollView> list;
    void SetUp() override {
        UiTest::SetUp();
        list = ScrollView::create();
        list->setDirection(ScrollView::Direction::Vertical);
        list->setContentSize({110, 300});
        list->setInnerContainerSize({110, 900});
        list->setPosition(400, 200);
        scene->addChild(list);
    }
    // Runs from -600 (300 - 900, the top in view) up to 0 (the bottom in view).
    [[nodiscard]] float innerY() const { return list->getInnerContainerPosition().y; }
    // Runs frames until the motion ends (at most ten seconds).
    void settle() {
        for (int i = 0; i < 600 && list->isScrolling(); ++i)
            frames(1);
        // The loop above is bounded, so a motion that does not end fails here and does not hang
        // the run.
        EXPECT_FALSE(list->isScrolling());
    }
};

TEST_F(ScrollViewTest, StartsAtTheTopAndStaysWithinItsEndsWithoutBounce) {
    EXPECT_EQ(innerY(), -600) << "the top of the inner area shows first";
    struct Case {
        const char* what;
        float fingerDy;
        float end;
    };
    const Case cases[] = {
        {"pushed up past the bottom", 1500, 0},
        {"pulled down past the top", -1500, -600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The finger starts 10 points inside the edge it moves away from: 210 for an upward push,
        // 490 for a downward pull, in a view spanning 200 to 500.
        const Vec2 from{455, c.fingerDy > 0 ? 210.0f : 490.0f};
        down(from);
        for (int i = 1; i <= 20; ++i) {
            // Each step is 1500 / 20 = 75 points, so the 600 points of travel are used up well
            // before the last step, and the later ones push against the end.
            move(from + Vec2{0, c.fingerDy * static_cast<float>(i) / 20});
            EXPECT_LE(innerY(), 0);
            EXPECT_GE(innerY(), -600);
        }
        up(from + Vec2{0, c.fingerDy});
        settle();
        // The cases build on each other: the first leaves the list at its bottom, where the second
        // begins.
        EXPECT_EQ(innerY(), c.end);
    }
}

TEST_F(ScrollViewTest, WithBounceItGoesPastTheEndAndSpringsBack) {
    list->setBounceEnabled(true);
    // At the bottom already, so an upward move of the finger takes the content straight past its
    // end.
    list->jumpToBottom();
    EXPECT_EQ(innerY(), 0);
    down({455, 210});
    move({455, 260});
    move({455, 330});
    EXPECT_GT(innerY(), 0);
    // The finger has gone up 120 points in all, yet the content has moved less than the last step
    // of 70 alone.
    EXPECT_LT(innerY(), 70) << "past the end the content lags behind the finger";
    up({455, 330});
    settle();
    EXPECT_EQ(innerY(), 0);
}

TEST_F(ScrollViewTest, AFlingCarriesOnAndSlowsDown) {
    drag({455, 300}, {455, 400}, 0.1);
    const float atRelease = innerY();
    frames(1);
    const float firstStep = innerY() - atRelease;
    EXPECT_GT(firstStep, 0) << "it keeps going after the finger is lifted";
    frames(10);
    const float before = innerY();
    frames(1);
    // Compares the distance covered in one frame: the twelfth after release against the first.
    EXPECT_LT(innerY() - before, 0.7f * firstStep) << "and slows down";
    settle();
    EXPECT_GT(innerY(), atRelease + 100);
    EXPECT_LT(innerY(), -100) << "a fling of 100 points does not run to the end of 600";

    // Without inertia the content stops where the finger lets go.
    list->setInertiaScrollEnabled(false);
    list->jumpToTop();
    drag({455, 300}, {455, 400}, 0.1);
    const float stopped = innerY();
    frames(30);
    EXPECT_EQ(innerY(), stopped);
}

TEST_F(ScrollViewTest, TimedScrollsEndExactlyOnTime) {
    list->scrollToBottom(0.5f, false);
    frames(15);
    // 0.5 seconds is 30 frames, so after 15 the list has gone from -600 to -300.
    EXPECT_NEAR(innerY(), -300, 0.01) << "an even scroll is halfway at half time";
    frames(14);
    // Frame 29 must still be short of the end, and frame 30 must land on it exactly.
    EXPECT_LT(innerY(), 0);
    frames(1);
    EXPECT_EQ(innerY(), 0);

    // Shorter than a frame: there on the next frame.
    auto bar = ScrollView::create();
    bar->setDirection(ScrollView::Direction::Horizontal);
    bar->setContentSize({640, 285});
    bar->setInnerContainerSize({1870, 285});
    scene->addChild(bar);
    EXPECT_EQ(bar->getInnerContainerPosition().x, 0) << "a horizontal view shows its left end first";
    bar->scrollToRight(0.01f, false);
    frames(1);
    // The right end is 640 - 1870 = -1230.
    EXPECT_EQ(bar->getInnerContainerPosition().x, -1230);
    bar->scrollToLeft(1.0f, true);
    frames(30);
    // An even scroll would be at -615 after 30 of its 60 frames.
    EXPECT_GT(bar->getInnerContainerPosition().x, -615)
        << "an attenuated scroll covers most of the way early";
    frames(30);
    EXPECT_EQ(bar->getInnerContainerPosition().x, 0);
}

TEST_F(ScrollViewTest, TimedScrollsStopWhileTheGameIsPaused) {
    list->scrollToBottom(0.5f, false);
    frames(10);
    const float y = innerY();
    director().pause();
    frames(60);
    EXPECT_EQ(innerY(), y);
    director().resume();
    // With the 10 frames before the pause this makes the 30 that 0.5 seconds needs.
    frames(20);
    EXPECT_EQ(innerY(), 0);
}

TEST_F(ScrollViewTest, ChildrenLiveInTheInnerAreaAndAreClippedToTheView) {
    picture("item.png", 100, 100);
    auto item = Button::create("item.png");
    item->setPosition(55, 145); // near the bottom of the inner area: out of sight at first
    list->addChild(item);
    EXPECT_EQ(item->getParent(), list->getInnerContainer());
    // The lookup goes through to the inner container as well; the item was given no tag, so it is
    // found under kInvalidTag.
    EXPECT_EQ(list->getChildByTag(Node::kInvalidTag), item.get());

    RecordingRenderer renderer;
    director().setRenderer(&renderer);
    frames(1);
    ASSERT_EQ(renderer.clips.size(), 1u);
    EXPECT_EQ(renderer.clips[0], Rect(400, 200, 110, 300));
    // The item is out of sight but its quad is still submitted; the clip around it is what hides
    // it.
    ASSERT_EQ(renderer.quads.size(), 1u);
    EXPECT_EQ(renderer.quads[0].clipDepth, 1);
    // The renderer is a local, so the director must let go of it before the test returns.
    director().setRenderer(nullptr);

    // Scrolled out of the view, the item cannot be pressed where it would be drawn.
    ButtonEvents events;
    events.watch(*item);
    // The middle of the item is at 200 - 600 + 145 = -255, below the view. After the jump to the
    // bottom it is at 200 + 0 + 145 = 345, inside it, which is why the point is worked out again
    // for the second tap.
    const Vec2 where = item->convertToWorldSpace({50, 50});
    EXPECT_LT(where.y, 200);
    tap(where);
    EXPECT_EQ(events.clicks, 0);
    list->jumpToBottom();
    tap(item->convertToWorldSpace({50, 50}));
    EXPECT_EQ(events.clicks, 1);
}

TEST_F(ScrollViewTest, DragStartedOnAButtonScrollsAndCancelsIt) {
    picture("item.png", 100, 100);
    auto item = Button::create("item.png");
    item->setPosition(55, 750);
    list->addChild(item);
    ButtonEvents events;
    events.watch(*item);
    // 200 - 600 + 750 = 350, so the button starts out in view.
    const Vec2 on = item->convertToWorldSpace({50, 50});

    drag(on, on + Vec2{0, 80}, 0.5);
    // The button first gets the touch as a press; the cancel comes once the list takes the drag
    // over, and no click follows.
    EXPECT_EQ(events.folded(), (std::vector<std::string>{"began", "moved", "cancelled"}));
    EXPECT_EQ(events.clicks, 0);
    EXPECT_GT(innerY(), -600);

    // Sideways moves do not scroll a vertical list: the press stays a press.
    events = {};
    // The drag has moved the content, so the old point no longer marks the button's middle.
    const Vec2 now = item->convertToWorldSpace({50, 50});
    down(now);
    move(now + Vec2{30, 0});
    // 30 points off the middle is still on a button 100 wide, so lifting here counts as a click.
    up(now + Vec2{30, 0});
    EXPECT_EQ(events.clicks, 1);
}

TEST_F(ScrollViewTest, TouchOffIgnoresTheFingerButTimedScrollsRun) {
    list->setTouchEnabled(false);
    drag({455, 300}, {455, 450}, 0.2);
    settle();
    EXPECT_EQ(innerY(), -600);
    list->scrollToBottom(0.1f, false);
    frames(6);
    EXPECT_EQ(innerY(), 0);

    nlohmann::json j;
    list->dump(j);
    EXPECT_EQ(j["class"], "ScrollView");
    EXPECT_EQ(j["touchEnabled"], false);
    // The inner container is the view's own child in the dump, and added children sit below it.
    EXPECT_EQ(j["children"][0]["class"], "InnerContainer");
}

TEST_F(ScrollViewTest, AFingerCatchesAScrollUnderWay) {
    list->scrollToBottom(2.0f, false);
    frames(30);
    down({455, 300});
    // A quarter of the way through its 120 frames, the scroll is stopped by the touch alone,
    // without a move.
    const float caught = innerY();
    frames(30);
    EXPECT_EQ(innerY(), caught);
    up({455, 300});
}

TEST_F(ScrollViewTest, ContentStaysUnderTheFingerInAScaledLayer) {
    // Screens scale their layer to the phone's shape; the content must still follow the finger.
    list->removeFromParent();
    auto layer = Layer::create();
    layer->setScale(1.0f, 1.6f);
    // The fixture's own pointer kept the list alive while it had no parent.
    layer->addChild(list);
    scene->addChild(layer);
    auto marker = Node::create();
    marker->setPosition(55, 450);
    list->addChild(marker);

    const Vec2 start = list->convertToWorldSpace({55, 150});
    down(start);
    move(start + Vec2{0, 20}); // past the threshold: the view takes over here
    const float before = marker->convertToWorldSpace({0, 0}).y;
    move(start + Vec2{0, 120});
    // The marker is measured in world points, from the 20-point move to the 120-point one. At a
    // scale of 1.6 those 100 points are 62.5 in the list's own units; adding the raw finger
    // distance there would shift the marker by 160.
    EXPECT_NEAR(marker->convertToWorldSpace({0, 0}).y - before, 100, 0.01);
    up(start + Vec2{0, 120});
}
