// Transforms, bounding boxes and the conversion from the system's pixels to design points.
#include "TestSupport.h"

#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"

#include <string>

using namespace eng;
using engtest::EngineTest;

namespace {

// Compares with a small tolerance, since turned boxes go through sines and cosines and do not come
// out exact.
void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.origin.x, x, 1e-3);
    EXPECT_NEAR(r.origin.y, y, 1e-3);
    EXPECT_NEAR(r.size.width, w, 1e-3);
    EXPECT_NEAR(r.size.height, h, 1e-3);
}

// One set of transforms and the box it must give. Position and content size are the same for every
// case, so only the fields here make a difference.
struct BoxCase {
    const char* name;
    Vec2 anchor;
    Vec2 scale;
    float rotation;
    bool mirrored;
    Rect expected; // for a 100 x 50 node at (200, 300)
};

// The eighth turn: both sides of the box become (100 + 50) * 0.7071 = 106.066, and half of that,
// 53.033, taken from (200, 300) gives the origin. The clockwise quarter turn about the corner
// sends the 100-point width downwards, so the box covers y 200..300 and the 50-point height
// becomes its width. At scale zero just the anchor's position is left, with no size.
const BoxCase kBoxCases[] = {
    {"centre anchor", {0.5f, 0.5f}, {1, 1}, 0, false, {150, 275, 100, 50}},
    {"corner anchor", {0, 0}, {1, 1}, 0, false, {200, 300, 100, 50}},
    {"bottom middle anchor doubled", {0.5f, 0}, {2, 2}, 0, false, {100, 300, 200, 100}},
    {"quarter turn about the centre", {0.5f, 0.5f}, {1, 1}, 90, false, {175, 250, 50, 100}},
    {"quarter turn about a corner is clockwise", {0, 0}, {1, 1}, 90, false, {200, 200, 50, 100}},
    {"eighth turn", {0.5f, 0.5f}, {1, 1}, 45, false, {146.967f, 246.967f, 106.066f, 106.066f}},
    {"negative scale mirrors the box", {0, 0}, {-1, 1}, 0, false, {100, 300, 100, 50}},
    {"mirroring the picture keeps the box", {0.5f, 0.5f}, {1, 1}, 0, true, {150, 275, 100, 50}},
    {"scale zero is empty", {0.5f, 0.5f}, {0, 0}, 0, false, {200, 300, 0, 0}},
};

class BoundingBoxTest : public EngineTest, public ::testing::WithParamInterface<BoxCase> {};

} // namespace

// The sprite has no picture; its size is set by hand, so the box depends on the transforms alone.
TEST_P(BoundingBoxTest, IsTheAxisAlignedBoxOfTheTransformedContent) {
    const BoxCase& c = GetParam();
    auto s = Sprite::create();
    s->setContentSize({100, 50});
    s->setAnchorPoint(c.anchor);
    s->setPosition({200, 300});
    s->setScale(c.scale.x, c.scale.y);
    s->setRotation(c.rotation);
    // Flips the picture only. A negative scale, by contrast, moves the box to the other side of
    // the anchor.
    s->setFlippedX(c.mirrored);
    expectRect(s->getBoundingBox(), c.expected.origin.x, c.expected.origin.y, c.expected.size.width,
               c.expected.size.height);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoundingBoxTest, ::testing::ValuesIn(kBoxCases), engtest::CaseName());

class GeometryTest : public EngineTest {};

TEST_F(GeometryTest, NodeAtScaleZeroCannotBeHit) {
    auto s = Sprite::create();
    s->setContentSize({100, 100});
    s->setPosition({50, 50});
    // The box shrinks to the very point that is tested. With edges counted as inside it would
    // still be hit, so an empty box has to refuse every point.
    s->setScale(0);
    EXPECT_FALSE(s->getBoundingBox().containsPoint({50, 50}));
}

TEST_F(GeometryTest, LayerSitsByItsCornerAndScalesAboutItsCentre) {
    auto layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(640, 1136));
    // Two reference points are at work: the position places the layer's bottom-left corner, while
    // scaling is done about its centre.
    expectRect(layer->getBoundingBox(), 0, 0, 640, 1136);
    // 640 * 0.75 = 480 leaves 160 points, split evenly between the two sides.
    layer->setScale(0.75f, 1.0f);
    // The canvas stays centred: 80 points free on either side.
    expectRect(layer->getBoundingBox(), 80, 0, 480, 1136);
}

TEST_F(GeometryTest, SceneSqueezeKeepsTheBottomEdge) {
    auto scene = Scene::create();
    // Unlike a layer, a scene shrinks towards its bottom edge: the height becomes 1079.2 and the
    // whole gap opens at the top.
    scene->setScale(1, 0.95f);
    expectRect(scene->getBoundingBox(), 0, 0, 640, 1136 * 0.95f);
}

// The view position counts pixels down from the top-left corner, the design position counts points
// up from the bottom-left.
struct ViewCase {
    Size frame;
    Vec2 view;
    Vec2 design;
};

class ViewToDesignTest : public EngineTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(ViewToDesignTest, StretchesTheCanvasOverTheWholeFrame) {
    director().setFrameSize(GetParam().frame);
    const Vec2 d = director().viewToDesign(GetParam().view);
    EXPECT_NEAR(d.x, GetParam().design.x, 1e-3);
    EXPECT_NEAR(d.y, GetParam().design.y, 1e-3);
    // The inverse must lead back to the same pixel.
    const Vec2 back = director().designToView(d);
    EXPECT_NEAR(back.x, GetParam().view.x, 1e-2);
    EXPECT_NEAR(back.y, GetParam().view.y, 1e-2);
}

// Each axis has its own factor, with no bars to keep the proportions. On 768 x 1024, x = 384 * 640
// / 768 = 320 and y = 1136 - 256 * 1136 / 1024 = 852. On 1280 x 1136 only x is halved.
INSTANTIATE_TEST_SUITE_P(Frames, ViewToDesignTest,
                         ::testing::Values(ViewCase{{640, 1136}, {0, 0}, {0, 1136}},
                                           ViewCase{{640, 1136}, {320, 1136}, {320, 0}},
                                           ViewCase{{1080, 2340}, {540, 1170}, {320, 568}},
                                           ViewCase{{1080, 2340}, {1080, 0}, {640, 1136}},
                                           ViewCase{{768, 1024}, {384, 256}, {320, 852}},
                                           ViewCase{{1280, 1136}, {640, 568}, {320, 568}}),
                         [](const ::testing::TestParamInfo<ViewCase>& p) {
                             auto n = [](float v) { return std::to_string(static_cast<int>(v)); };
                             const ViewCase& c = p.param;
                             // Test names must be unique and hold only letters, digits and
                             // underscores. Some cases share a frame, so the view position is
                             // needed as well; whole, non-negative numbers keep the name valid.
                             return n(c.frame.width) + "x" + n(c.frame.height) + "_at_" + n(c.view.x) + "_" +
                                    n(c.view.y);
                         });

TEST_F(GeometryTest, TouchReachesNodeSpaceThroughSceneLayerAndParents) {
    director().setFrameSize({1080, 2340});
    auto scene = Scene::create();
    scene->setScale(1, 0.9f);
    auto layer = Layer::create();
    layer->setScale(1.0f, 0.8f);
    scene->addChild(layer);
    auto parent = Node::create();
    parent->setPosition({100, 200});
    // A quarter turn swaps the axes, so a chain applied in the wrong order would not lead back to
    // the same point.
    parent->setRotation(90);
    layer->addChild(parent);
    // A design point goes to node space and back unchanged, whatever the chain of transforms.
    const Vec2 design = director().viewToDesign({300, 900});
    const Vec2 local = parent->convertToNodeSpace(design);
    const Vec2 round = parent->convertToWorldSpace(local);
    EXPECT_NEAR(round.x, design.x, 1e-3);
    EXPECT_NEAR(round.y, design.y, 1e-3);
    // The layer's own origin: its bottom-left corner, moved by the squeeze of both.
    const Vec2 corner = layer->convertToWorldSpace({0, 0});
    EXPECT_NEAR(corner.x, 0, 1e-3);
    // The layer's squeeze to 0.8 about its centre lifts its bottom by a tenth of the height, 113.6
    // points, and the scene's 0.9 about the bottom edge brings that down to 102.24.
    EXPECT_NEAR(corner.y, 1136 * 0.1f * 0.9f, 1e-2);
}
