// The page view: where pages sit, where a drag leaves it, timed turns that end on the frame they
// should, and buttons on pages that click on a tap but never on a swipe.
#include "UiTestSupport.h"

#include "engine/actions/Actions.h"
#include "engine/input/EventListener.h"
#include "engine/ui/PageView.h"

#include <functional>
#include <nlohmann/json.hpp>

using namespace eng;
using namespace eng::ui;
using engtest::ButtonEvents;
using engtest::UiTest;

namespace {
constexpr float kPage = 640;
} // namespace

// Five pages of a bride picture standing at the middle of each page's bottom edge, in a full
// window view at (0, -50), as the bride selection has them.
class PageViewTest : public UiTest {
  protected:
    Ptr<PageView> view;
    std::vector<Button*> brides;
    void SetUp() override {
        UiTest::SetUp();
        picture("bride.png", 300, 800);
        view = PageView::create();
        view->setContentSize({640, 1136});
        view->setPosition(0, -50);
        view->setBounceEnabled(false);
        view->setSwallowTouches(false);
        view->setInnerContainerSize({3200, 1136});
        scene->addChild(view, 2);
        for (int d = 1; d <= 5; ++d) {
            auto b = Button::create("bride.png");
            b->setAnchorPoint({0.5f, 0});
            b->setTag(d);
            b->setSwallowTouches(false);
            b->setPressedActionEnabled(false);
            view->addPage(b);
            brides.push_back(b.get());
        }
    }
    [[nodiscard]] float innerX() const { return view->getInnerContainerPosition().x; }
};

TEST_F(PageViewTest, PagesSitSideBySideByTheirAnchors) {
    EXPECT_EQ(view->getPageCount(), 5u);
    EXPECT_EQ(brides[2]->getPosition(), Vec2(2 * kPage + 320, 0));
    // A page without a size of its own becomes a page of the view's size.
    auto blank = Node::create();
    view->addPage(blank);
    EXPECT_EQ(blank->getContentSize(), Size(640, 1136));
    EXPECT_EQ(blank->getPosition(), Vec2(5 * kPage, 0));
    EXPECT_EQ(view->getInnerContainerSize(), Size(6 * kPage, 1136));
}

TEST_F(PageViewTest, ReleaseSettlesOnAPage) {
    struct Case {
        const char* what;
        int startPage;
        float dx; // finger movement, negative = to the left (towards the next page)
        double seconds;
        int endPage;
    };
    const Case cases[] = {
        {"slow drag past half a page", 0, -400, 2.0, 1},
        {"short quick fling", 0, -100, 0.1, 1},
        {"small slow drag stays", 0, -60, 1.0, 0},
        {"slow drag short of half a page stays", 2, 250, 2.0, 2},
        {"fling back", 2, 100, 0.1, 1},
        {"fling past the last page stays on it", 4, -100, 0.1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view->jumpToPage(c.startPage);
        drag({320 - c.dx / 2, 500}, {320 + c.dx / 2, 500}, c.seconds);
        frames(30);
        EXPECT_EQ(view->getCurrentPageIndex(), c.endPage);
        EXPECT_EQ(innerX(), -kPage * static_cast<float>(c.endPage));
        EXPECT_FALSE(view->isScrolling());
    }
}

TEST_F(PageViewTest, DragFollowsTheFingerWithoutBounceAtTheEnds) {
    down({300, 500});
    move({320, 500});
    move({420, 500});
    EXPECT_EQ(innerX(), 0) << "no bounce: the first page cannot be pulled right";
    // The content follows from where the drag took over (x 320), without jumping.
    move({200, 500});
    EXPECT_EQ(innerX(), -120);
    up({200, 500});
}

TEST_F(PageViewTest, ScrollToPageArrivesExactlyOnTime) {
    // However it is started, a turn of 0.5 s lands 30 frames after the frame that asked for it
    // (as a 0.5 s action would) and not one frame sooner.
    uint64_t askedIn = 0;
    auto turn = [&askedIn](PageView& v) {
        askedIn = director().getFrameCount();
        v.scrollToPage(2, 0.5f);
    };
    struct Case {
        const char* what;
        std::function<void(PageView&)> start;
    };
    const Case cases[] = {
        {"between frames", [&](PageView& v) { turn(v); }},
        {"from an action",
         [&](PageView& v) {
             scene->runAction(act::call([&] { turn(v); }));
             frames(1);
         }},
        {"from a touch handler under the view (an arrow button)",
         [&](PageView& v) {
             auto l = TouchListener::create();
             l->onTouchBegan = [&](Touch&) {
                 turn(v);
                 return true;
             };
             scene->addEventListener(l.get());
             // A press the view hears too: letting go must not stop the turn.
             down({600, 580});
             frames(3);
             up({600, 580});
             scene->removeEventListener(l.get());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view->jumpToPage(4);
        c.start(*view);
        while (director().getFrameCount() < askedIn + 29)
            frames(1);
        EXPECT_LT(innerX(), -2 * kPage) << "still on its way one frame early";
        frames(1);
        EXPECT_EQ(innerX(), -2 * kPage);
        EXPECT_EQ(view->getCurrentPageIndex(), 2);
        EXPECT_FALSE(view->isScrolling());
    }
}

TEST_F(PageViewTest, CurrentPageFollowsALongTurn) {
    // The bride selection's opening sweep: from the last bride back to the first over 1.0 s.
    view->jumpToPage(4);
    scene->runAction(act::sequence({act::delay(0.1f), act::call([this] { view->scrollToPage(0, 1.0f); })}));
    frames(6); // the call runs in the sixth frame
    EXPECT_EQ(innerX(), -4 * kPage);
    std::vector<int> seen{4};
    for (int i = 0; i < 60; ++i) {
        frames(1);
        if (view->getCurrentPageIndex() != seen.back()) seen.push_back(view->getCurrentPageIndex());
    }
    EXPECT_EQ(seen, (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(innerX(), 0);
}

TEST_F(PageViewTest, JumpWorksBeforeThePagesAreAdded) {
    // The bride selection jumps to its last page before it adds any.
    auto empty = PageView::create();
    empty->setContentSize({640, 1136});
    empty->setInnerContainerSize({3200, 1136});
    empty->jumpToPage(4);
    EXPECT_EQ(empty->getCurrentPageIndex(), 4);
    EXPECT_EQ(empty->getInnerContainerPosition().x, -4 * kPage);
}

TEST_F(PageViewTest, ButtonOnAPageClicksOnATapAndIsCancelledByASwipe) {
    ButtonEvents first;
    first.watch(*brides[0]);

    tap({320, 400});
    EXPECT_EQ(first.folded(), (std::vector<std::string>{"began", "ended"}));
    EXPECT_EQ(first.clicks, 1);

    first = {};
    drag({420, 400}, {120, 400}, 0.3);
    EXPECT_EQ(first.folded(), (std::vector<std::string>{"began", "moved", "cancelled"}));
    EXPECT_EQ(first.clicks, 0);
    frames(30);
    EXPECT_EQ(view->getCurrentPageIndex(), 1);

    // The finger barely moves: still a tap on the page shown.
    ButtonEvents second;
    second.watch(*brides[1]);
    down({320, 400});
    move({326, 404});
    up({326, 404});
    EXPECT_EQ(second.folded(), (std::vector<std::string>{"began", "moved", "ended"}));
    EXPECT_EQ(second.clicks, 1);
    EXPECT_EQ(view->getCurrentPageIndex(), 1);
}

TEST_F(PageViewTest, ButtonsThatSwallowStillLetThePageTurn) {
    // A page covered by a swallowing button with a smaller button on it, as the level map has.
    picture("map.png", 640, 1136);
    picture("level.png", 120, 120);
    auto paged = PageView::create();
    paged->setContentSize({640, 1136});
    auto map = Button::create("map.png");
    map->setSwallowTouches(false);
    auto level = Button::create("level.png"); // swallows, as buttons do unless told otherwise
    level->setPosition(166, 886);
    map->addChild(level, -1);
    paged->addPage(map);
    paged->addPage(Node::create());
    scene->addChild(paged, 3);
    ButtonEvents mapEvents, levelEvents;
    mapEvents.watch(*map);
    levelEvents.watch(*level);

    drag({200, 886}, {20, 886}, 0.2); // starts on the level button, a quick swipe
    frames(30);
    EXPECT_EQ(paged->getCurrentPageIndex(), 1);
    EXPECT_EQ(mapEvents.folded(), (std::vector<std::string>{"began", "moved", "cancelled"}));
    // The map hears the move first and hands it on; the view takes over before the level
    // button hears it.
    EXPECT_EQ(levelEvents.folded(), (std::vector<std::string>{"began", "cancelled"}));
    EXPECT_EQ(mapEvents.clicks + levelEvents.clicks, 0);

    paged->jumpToPage(0);
    tap({166, 886});
    EXPECT_EQ(levelEvents.clicks, 1);
}

TEST_F(PageViewTest, TouchOffLeavesThePageAndTheButtonsStillWork) {
    view->setTouchEnabled(false);
    ButtonEvents first;
    first.watch(*brides[0]);
    drag({420, 400}, {100, 400}, 0.2);
    frames(30);
    EXPECT_EQ(view->getCurrentPageIndex(), 0);
    EXPECT_EQ(innerX(), 0);
    tap({320, 400});
    EXPECT_EQ(first.clicks, 1);
}

TEST_F(PageViewTest, TreeDumpNamesTheViewAndItsPage) {
    view->jumpToPage(3);
    nlohmann::json j;
    view->dump(j);
    EXPECT_EQ(j["class"], "PageView");
    EXPECT_EQ(j["page"], 3);
    EXPECT_EQ(j["touchEnabled"], true);
    ASSERT_EQ(j["children"].size(), 1u);
    EXPECT_EQ(j["children"][0]["children"].size(), 5u);
    EXPECT_EQ(j["children"][0]["children"][0]["class"], "Button");
}
