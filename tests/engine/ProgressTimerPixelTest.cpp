// A bar filling upwards through real GL: the bottom of the picture shows, the top does not.
#include "RenderTestSupport.h"

#include "engine/render/ProgressTimer.h"

using namespace eng;
using engtest::near;
using engtest::RenderTest;

class ProgressTimerPixelTest : public RenderTest {};

TEST_F(ProgressTimerPixelTest, HalfFullShowsTheLowerHalfOfThePicture) {
    // Top half red, bottom half blue: a bar that showed the wrong end would show red.
    picture("bar.png", 40, 100, [](int, int y) {
        return y < 50 ? Color4B{255, 0, 0, 255} : Color4B{0, 0, 255, 255};
    });
    Scene* scene = runScene();
    auto bar = ProgressTimer::create("bar.png");
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({0, 1});
    bar->setPosition(320, 568); // spans 300..340 x 518..618
    scene->addChild(bar);

    bar->setPercentage(40);
    auto px = drawFrame();
    ASSERT_TRUE(px->valid());
    EXPECT_TRUE(near(px->atPoint(320, 520), {0, 0, 255, 255}));
    EXPECT_TRUE(near(px->atPoint(320, 555), {0, 0, 255, 255}));
    EXPECT_TRUE(near(px->atPoint(320, 562), {0, 0, 0, 255})) << "above 40 % nothing is drawn";
    EXPECT_TRUE(near(px->atPoint(320, 610), {0, 0, 0, 255}));

    bar->setPercentage(100);
    auto full = drawFrame();
    EXPECT_TRUE(near(full->atPoint(320, 610), {255, 0, 0, 255}));
    EXPECT_TRUE(near(full->atPoint(320, 520), {0, 0, 255, 255}));
}
