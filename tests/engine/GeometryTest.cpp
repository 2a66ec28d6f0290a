#include "TestSupport.h"

#include "engine/core/Sprite.h"

using namespace eng;
using engtest::EngineTest;

class GeometryTest : public EngineTest {};

TEST_F(GeometryTest, SpriteBoxIsContentAroundAnchor) {
    auto* scene = runScene();
    auto n = Node::create();
    n->setContentSize({100, 50});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition({200, 300});
    scene->addChild(n);
    const Rect box = n->getBoundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, 150);
    EXPECT_FLOAT_EQ(box.origin.y, 275);
    EXPECT_FLOAT_EQ(box.size.width, 100);
    EXPECT_FLOAT_EQ(box.size.height, 50);
}
