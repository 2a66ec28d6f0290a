// A scroll view through real GL: its content is cut off at the view's edges.
#include "RenderTestSupport.h"

#include "engine/ui/ScrollView.h"

using namespace eng;
using engtest::near;
using engtest::RenderTest;

class ScrollViewPixelTest : public RenderTest {};

TEST_F(ScrollViewPixelTest, ContentIsClippedToTheView) {
    solidPicture("item.png", 100, 400, {0, 200, 0, 255});
    Scene* scene = runScene();
    auto list = ui::ScrollView::create();
    list->setContentSize({110, 300});
    list->setInnerContainerSize({110, 300});
    list->setPosition(400, 200); // the view spans 400..510 x 200..500
    auto item = Sprite::create("item.png");
    item->setPosition(55, 150); // 100 points above and below the view
    list->addChild(item);
    scene->addChild(list);

    auto px = drawFrame();
    ASSERT_TRUE(px->valid());
    EXPECT_TRUE(near(px->atPoint(455, 205), {0, 200, 0, 255}));
    EXPECT_TRUE(near(px->atPoint(455, 495), {0, 200, 0, 255}));
    EXPECT_TRUE(near(px->atPoint(455, 195), {0, 0, 0, 255})) << "below the view";
    EXPECT_TRUE(near(px->atPoint(455, 505), {0, 0, 0, 255})) << "above the view";
}
