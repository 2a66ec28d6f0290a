// The node tree: ownership, drawing order and the JSON dump.
#include "TestSupport.h"

#include "engine/actions/Actions.h"
#include "engine/core/Sprite.h"

#include <nlohmann/json.hpp>

using namespace eng;
using engtest::EngineTest;

namespace {
// Sets the caller's flag when destroyed, so the flag must outlive the node.
struct Probe : Node {
    bool* gone;
    explicit Probe(bool* g) : gone(g) {}
    ~Probe() override { *gone = true; }
};
std::vector<int> tagsInOrder(Node* n) {
    std::vector<int> out;
    for (const auto& c : n->getChildren())
        out.push_back(c->getTag());
    return out;
}
} // namespace

class TreeTest : public EngineTest {};

TEST_F(TreeTest, ChildrenDrawByZThenByOrderOfAdding) {
    auto parent = Node::create();
    // The arguments after the child are its z order and its tag.
    parent->addChild(Node::create(), 5, 1);
    parent->addChild(Node::create(), 0, 2);
    parent->addChild(Node::create(), 5, 3);
    parent->addChild(Node::create(), -1, 4);
    parent->addChild(Node::create(), 0, 5);
    // By z: -1 holds tag 4, 0 holds 2 then 5, and 5 holds 1 then 3; equal z keeps the order of
    // adding.
    EXPECT_EQ(tagsInOrder(parent.get()), (std::vector<int>{4, 2, 5, 1, 3}));
    // Raising z from 0 to 10 passes the two children at 5, so tag 2 moves to the end without being
    // added again.
    parent->getChildByTag(2)->setLocalZOrder(10);
    EXPECT_EQ(tagsInOrder(parent.get()), (std::vector<int>{4, 5, 1, 3, 2}));
}

TEST_F(TreeTest, LookupByTagAndName) {
    auto parent = Node::create();
    parent->addChild(Node::create(), 0, 100);
    parent->addChild(Node::create(), 0, std::string("burst"));
    EXPECT_NE(parent->getChildByTag(100), nullptr);
    EXPECT_NE(parent->getChildByName("burst"), nullptr);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    parent->removeChildByTag(100);
    EXPECT_EQ(parent->getChildByTag(100), nullptr);
}

TEST_F(TreeTest, ParentOwnsChildrenAndRemovingTearsDown) {
    bool gone = false;
    auto parent = Node::create();
    {
        auto p = make<Probe>(&gone);
        parent->addChild(p);
        // This action never finishes by itself, so the node is torn down with it still running.
        // The block then drops the local handle, leaving the parent to keep the probe alive.
        p->runAction(act::repeatForever(act::delay(1)));
    }
    EXPECT_FALSE(gone);
    parent->removeAllChildren();
    EXPECT_TRUE(gone);
}

TEST_F(TreeTest, ReplacedSceneIsDestroyedAtTheEndOfTheFrame) {
    bool gone = false;
    {
        auto first = Scene::create();
        first->addChild(make<Probe>(&gone));
        director().runWithScene(first);
    }
    frames(1);
    auto second = Scene::create();
    // With a duration of 0 there is no fade, but the swap still waits for the next frame: until
    // then the old scene is alive and running.
    director().replaceScene(second, 0);
    EXPECT_FALSE(gone);
    EXPECT_NE(director().getRunningScene(), second.get());
    frames(1);
    EXPECT_TRUE(gone);
    EXPECT_EQ(director().getRunningScene(), second.get());
}

TEST_F(TreeTest, EverySceneThatStartsRunningGetsTheSceneScale) {
    director().setSceneScaleY(0.95f);
    auto first = Scene::create();
    director().runWithScene(first);
    // Checked before any frame, so the scale is applied as the scene is handed over.
    EXPECT_FLOAT_EQ(first->getScaleY(), 0.95f);
    director().setSceneScaleY(1.0f);
    auto second = Scene::create();
    // The scene's own scale is overwritten on both axes when it starts: x becomes 1 and y the
    // director's value.
    second->setScale(2);
    director().replaceScene(second);
    frames(1);
    EXPECT_FLOAT_EQ(second->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(second->getScaleY(), 1.0f);
}

TEST_F(TreeTest, FadeTransitionEndsWithTheIncomingSceneRunning) {
    runScene();
    auto next = Scene::create();
    int steps = 0;
    next->runAction(act::repeatForever(act::call([&] { ++steps; })));
    director().replaceScene(next, 0.5f);
    frames(40);
    EXPECT_EQ(director().getRunningScene(), next.get());
    // At 60 frames a second the fade fills about 30 of the 40 frames. With one call a frame, more
    // than 20 steps means the incoming scene's actions already run during the fade.
    EXPECT_GT(steps, 20);
}

TEST_F(TreeTest, DumpDescribesEveryNode) {
    auto* scene = runScene();
    auto s = Sprite::create();
    s->setContentSize({100, 40});
    s->setPosition({320, 100});
    s->setTag(9);
    s->setName("play");
    s->setOpacity(254);
    s->runAction(act::delay(5));
    scene->addChild(s, 3);
    nlohmann::json j;
    scene->dump(j);
    ASSERT_EQ(j["children"].size(), 1u);
    const auto& c = j["children"][0];
    EXPECT_EQ(c["class"], "Sprite");
    EXPECT_EQ(c["name"], "play");
    EXPECT_EQ(c["tag"], 9);
    // The sprite was created without a picture, which the dump shows as null.
    EXPECT_TRUE(c["picture"].is_null());
    EXPECT_EQ(c["position"], nlohmann::json({320.0, 100.0}));
    EXPECT_EQ(c["anchor"], nlohmann::json({0.5, 0.5}));
    // The box is the lower corner and the size: with the anchor in the middle, 320 - 100 / 2 = 270
    // and 100 - 40 / 2 = 80.
    EXPECT_EQ(c["box"], nlohmann::json({270.0, 80.0, 100.0, 40.0}));
    EXPECT_EQ(c["opacity"], 254);
    EXPECT_EQ(c["z"], 3);
    // No frame has run since the 5 second delay was started, so it still counts.
    EXPECT_EQ(c["actions"], 1);
    EXPECT_EQ(c["visible"], true);
    EXPECT_TRUE(c["children"].empty());
}
