// A steady scene must not allocate per frame: phones stutter on allocator churn.
#include "TestSupport.h"

#include "engine/actions/Actions.h"
#include "engine/core/HeapCounter.h"
#include "engine/core/Sprite.h"
#include "engine/input/EventListener.h"
#include "engine/render/Texture.h"

#include <string>
#include <vector>

// This binary links the game's counting allocator (engine_counting_allocator), so
// eng::heapAllocations() counts every operator new.

using namespace eng;
using engtest::EngineTest;

class SteadyFrameTest : public EngineTest {
  protected:
    // Allocations while `n` frames run.
    uint64_t allocationsOver(int n) {
        const uint64_t before = heapAllocations();
        frames(n);
        return heapAllocations() - before;
    }
};

TEST_F(SteadyFrameTest, RunningActionsTimersAndUpdatesAllocateNothing) {
    auto* scene = runScene();
    for (int i = 0; i < 50; ++i) {
        auto s = Sprite::create();
        s->setContentSize({10, 10});
        s->setPosition({static_cast<float>(i * 10), 100});
        s->addChild(Node::create(), i % 3 - 1);
        scene->addChild(s, i % 5);
        s->runAction(act::repeatForever(
            act::sequence({act::moveBy(0.5f, {5, 0}), act::scaleTo(0.2f, 1.2f), act::rotateBy(0.3f, 30),
                           act::fadeTo(0.1f, 200), act::delay(0.05f), act::moveBy(0.5f, {-5, 0})})));
        s->schedule([](float) {}, 0.25f, "tick");
        auto l = TouchListener::create();
        l->onTouchBegan = [](Touch&) { return true; };
        s->addEventListener(l);
    }
    frames(120); // settle: children sorted, every loop has come round once
    EXPECT_EQ(allocationsOver(600), 0u);
    // The counter itself works: a new node is seen.
    const uint64_t before = heapAllocations();
    auto extra = Node::create();
    EXPECT_GT(heapAllocations(), before);
}

// What the activities' frames do over and over: a demonstration hand's loop (a jump while
// turning, then steps), and a picture switched among pictures already loaded, every few frames.
TEST_F(SteadyFrameTest, AHintLoopAndPicturesTakenInTurnAllocateNothing) {
    auto* scene = runScene();
    auto hand = Sprite::create();
    hand->setContentSize({40, 40});
    scene->addChild(hand);
    const Vec2 steps[] = {{100, 200}, {180, 260}, {120, 320}};
    std::vector<act::ActionPtr> pass = {
        act::rotateTo(0, 0),
        act::place({50, 50}),
        act::delay(0.4f),
        act::spawn({act::jumpTo(0.5f, {100, 200}, 40, 1), act::rotateTo(0.5f, -20)}),
    };
    for (Vec2 to : steps)
        pass.push_back(act::moveTo(0.3f, to));
    pass.push_back(act::place({50, 50}));
    hand->runAction(act::repeatForever(act::sequence(std::move(pass))));

    std::vector<Ptr<Texture>> pictures;
    for (int i = 0; i < 4; ++i)
        pictures.push_back(make<Texture>("picture" + std::to_string(i), 20 + i, 30, nullptr));
    auto shown = Sprite::create();
    scene->addChild(shown);
    size_t next = 0;
    shown->schedule([&](float) { shown->setTexture(pictures[next++ % pictures.size()]); }, 0.1f, "next");

    frames(240); // every loop and every picture has come round once
    EXPECT_EQ(allocationsOver(600), 0u);
    EXPECT_GT(next, 50u);
}
