// Buttons: which touches reach them, what they report and in what order, and how they look
// while pressed.
#include "UiRecordingRenderer.h"
#include "UiTestSupport.h"

#include "engine/input/EventListener.h"

#include <functional>
#include <nlohmann/json.hpp>

using namespace eng;
using namespace eng::ui;
using engtest::ButtonEvents;
using engtest::RecordingRenderer;
using engtest::UiTest;

namespace {
using Strings = std::vector<std::string>;
constexpr Vec2 kCentre{320, 600}; // the button's position: its picture spans 270..370 x 570..630
// 170 points above the top edge of the button's picture, so a release here lands well off it.
constexpr Vec2 kOutside{320, 800};
} // namespace

// Builds a new button for each test and watches it from the start. The three pictures share one
// size, 100 x 60, so a change of look never moves the edges that the touch tests rely on.
class ButtonTest : public UiTest {
  protected:
    Ptr<Button> button;
    ButtonEvents seen;
    void SetUp() override {
        // The base goes first: the scene and the picture helper used below come from it.
        UiTest::SetUp();
        picture("btn.png", 100, 60);
        picture("btn_down.png", 100, 60);
        picture("btn_off.png", 100, 60);
        button = Button::create("btn.png", "btn_down.png", "btn_off.png");
        button->setPosition(kCentre);
        scene->addChild(button);
        seen.watch(*button);
    }
};

TEST_F(ButtonTest, ReportsTheTouchInOrder) {
    // One gesture with the full event list and click count it must produce. The gesture is a
    // function, so it runs inside the loop, after the record has been cleared.
    struct Case {
        const char* what;
        std::function<void()> gesture;
        Strings events;
        int clicks;
    };
    // What decides between "ended" and "cancelled" is where the finger is at release, not where it
    // has been: sliding off and back still clicks, letting go outside does not. The edge cases
    // follow from the centre: 320 + 50 = 370 and 600 + 30 = 630 is the exact top-right corner and
    // still counts, while x = 371 is one point too far.
    const Case cases[] = {
        {"tap inside", [] { tap(kCentre); }, {"began", "ended"}, 1},
        {"press, slide off, let go outside",
         [] {
             down(kCentre);
             move({330, 700});
             up(kOutside);
         },
         {"began", "moved", "cancelled"},
         0},
        {"slide off and back before letting go",
         [] {
             down(kCentre);
             // Two moves follow each other here but the expected list has a single "moved",
             // because folded() merges repeats.
             move(kOutside);
             move({300, 590});
             up({300, 590});
         },
         {"began", "moved", "ended"},
         1},
        {"edge of the picture counts as inside",
         [] {
             tap({370, 630});
         },
         {"began", "ended"},
         1},
        {"touch beside it",
         [] {
             tap({371, 600});
         },
         {},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the record in place. The button keeps reporting into this same object, so watch()
        // need not be called again.
        seen = {};
        c.gesture();
        EXPECT_EQ(seen.folded(), c.events);
        EXPECT_EQ(seen.clicks, c.clicks);
        // The highlight must be gone after a cancelled touch too, not only after a click.
        EXPECT_FALSE(button->isHighlighted());
    }
}

TEST_F(ButtonTest, UnreachableButtonsGetNothingAndLetTheTouchThrough) {
    struct Case {
        const char* what;
        std::function<void(Button&, Node&)> setUp;
    };
    // Each entry makes the button unreachable in a different way. The second argument is the layer
    // that holds it, for the case where the parent is what gets changed.
    const Case cases[] = {
        {"disabled", [](Button& b, Node&) { b.setEnabled(false); }},
        {"touch off", [](Button& b, Node&) { b.setTouchEnabled(false); }},
        {"invisible", [](Button& b, Node&) { b.setVisible(false); }},
        {"inside an invisible parent", [](Button&, Node& parent) { parent.setVisible(false); }},
        {"scaled to nothing", [](Button& b, Node&) { b.setScale(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A listener under the button, as a screen's layer has.
        auto layer = Layer::create();
        int below = 0;
        auto l = TouchListener::create();
        l->onTouchBegan = [&below](Touch&) {
            ++below;
            return true;
        };
        layer->addEventListener(l.get());
        // The fixture's own button also sits at this spot. The layer joins the scene later at the
        // same order, so it lies on top and its listener is asked before that button can swallow
        // the touch.
        auto b = Button::create("btn.png");
        b->setPosition(kCentre);
        layer->addChild(b);
        scene->addChild(layer);
        ButtonEvents events;
        events.watch(*b);

        c.setUp(*b, *layer);
        tap(kCentre);
        EXPECT_TRUE(events.events.empty());
        EXPECT_EQ(events.clicks, 0);
        // Holds for the invisible layer as well: hiding a node stops the button inside it, but not
        // a plain listener attached to the node itself.
        EXPECT_EQ(below, 1);
        // The listener refers to this round's counter, which dies with the round, so the layer
        // must leave the scene before the next tap.
        layer->removeFromParent();
    }
}

TEST_F(ButtonTest, SwallowingDecidesWhetherListenersBelowSeeTheTouch) {
    int below = 0;
    auto l = TouchListener::create();
    l->onTouchBegan = [&below](Touch&) {
        ++below;
        return true;
    };
    // The scene lies under its children, so this listener is asked after the button.
    scene->addEventListener(l.get());

    tap(kCentre);
    EXPECT_EQ(below, 0) << "a button keeps its touch by default";
    button->setSwallowTouches(false);
    tap(kCentre);
    EXPECT_EQ(below, 1);
    // Both taps clicked: letting the touch through costs the button nothing.
    EXPECT_EQ(seen.clicks, 2);
}

TEST_F(ButtonTest, HitBoxFollowsTheParentsTransforms) {
    // The button inside a layer scaled about its centre (as screens scale for the screen shape).
    button->removeFromParent();
    auto layer = Layer::create();
    // About the layer's centre (320, 568) the button's middle moves from y = 600 to 568 + 32 * 2 =
    // 632, and its half size becomes 25 x 60. Its top-right corner is then shown at (345, 692).
    layer->setScale(0.5f, 2.0f);
    layer->addChild(button);
    scene->addChild(layer);
    const Vec2 shownAt = button->convertToWorldSpace({100, 60}); // its top-right corner on screen
    // One point inside that corner clicks; one point beyond it, below, leaves the count at 1.
    tap(shownAt - Vec2{1, 1});
    EXPECT_EQ(seen.clicks, 1);
    tap(shownAt + Vec2{1, 1});
    EXPECT_EQ(seen.clicks, 1);
}

TEST_F(ButtonTest, PressedLookAndZoomWhileHeld) {
    RecordingRenderer renderer;
    director().setRenderer(&renderer);
    button->setScale(0.8f);
    frames(1);
    ASSERT_EQ(renderer.quads.size(), 1u);
    // Nothing is rotated, so this matrix entry is the plain horizontal scale.
    const float restWidth = renderer.quads[0].nodeToTarget.a;
    EXPECT_FLOAT_EQ(restWidth, 0.8f);
    EXPECT_EQ(*button->pictureName(), "btn.png");

    down(kCentre);
    EXPECT_EQ(*button->pictureName(), "btn_down.png");
    ASSERT_EQ(renderer.quads.size(), 1u);
    // The zoom multiplies the node's own scale: 0.8 * 1.1 = 0.88.
    EXPECT_FLOAT_EQ(renderer.quads[0].nodeToTarget.a, 0.8f * 1.1f);
    // Zoomed about its centre, and only in the drawing: the node keeps its scale.
    EXPECT_LT(renderer.quads[0].nodeToTarget.apply({50, 30}).distance(kCentre), 1e-3f);
    EXPECT_FLOAT_EQ(button->getScale(), 0.8f);
    up(kCentre);
    EXPECT_FLOAT_EQ(renderer.quads[0].nodeToTarget.a, 0.8f);

    button->setPressedActionEnabled(false);
    down(kCentre);
    EXPECT_FLOAT_EQ(renderer.quads[0].nodeToTarget.a, 0.8f);
    up(kCentre);

    button->setEnabled(false);
    EXPECT_EQ(*button->pictureName(), "btn_off.png");
    button->setEnabled(true);
    EXPECT_EQ(*button->pictureName(), "btn.png");
    // The renderer is local to this test, so the director has to let go of its pointer before the
    // function returns.
    director().setRenderer(nullptr);
}

TEST_F(ButtonTest, EmptyPressedAndDisabledPicturesShowTheNormalOne) {
    auto plain = Button::create("btn.png");
    // Spans 50..150 x 70..130, clear of the fixture's button.
    plain->setPosition({100, 100});
    scene->addChild(plain);
    EXPECT_EQ(plain->getContentSize(), Size(100, 60));
    down({100, 100});
    EXPECT_TRUE(plain->isHighlighted());
    EXPECT_EQ(*plain->pictureName(), "btn.png");
    up({100, 100});
    // Dims the look only: the dump below still reports the button as enabled.
    plain->setBright(false);
    EXPECT_EQ(*plain->pictureName(), "btn.png");

    nlohmann::json j;
    plain->dump(j);
    EXPECT_EQ(j["class"], "Button");
    EXPECT_EQ(j["bright"], false);
    EXPECT_EQ(j["enabled"], true);
}

TEST_F(ButtonTest, AGivenSizeStaysWhenThePictureChanges) {
    picture("thumb_big.png", 120, 90);
    auto thumb = Button::create("btn.png");
    EXPECT_EQ(thumb->getContentSize(), Size(100, 60));
    // The size came from the picture until now. Once set by hand it holds, so the 120 x 90 picture
    // changes what is shown but not the box.
    thumb->setContentSize({100, 100});
    thumb->loadTextureNormal("thumb_big.png");
    EXPECT_EQ(thumb->getContentSize(), Size(100, 100));
    EXPECT_EQ(*thumb->pictureName(), "thumb_big.png");
}
