// Headless engine in a nutshell: a sprite runs a sequence, a touch listener drags it, a fixed
// number of frames run on the virtual clock, and the tree dump tells where everything ended.
//
//   example_headless_drag           prints the dump
//   example_headless_drag --verify  also checks the end state (exit 1 when it is off)

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/input/EventListener.h"
#include "engine/platform/HeadlessDriver.h"

#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

using namespace eng;

int main(int argc, char** argv) {
    const bool verify = argc > 1 && std::strcmp(argv[1], "--verify") == 0;
    HeadlessDriver driver({640, 1136});
    auto& director = Director::get();

    auto scene = Scene::create();
    auto layer = Layer::create();
    scene->addChild(layer);
    auto ball = Sprite::create();
    ball->setContentSize({80, 80});
    ball->setName("ball");
    ball->setPosition({100, 100});
    layer->addChild(ball);
    // Rises, pulses, then waits to be dragged.
    ball->runAction(
        act::sequence({act::moveBy(0.5f, {0, 200}), act::scaleTo(0.2f, 1.5f), act::scaleTo(0.2f, 1.0f)}));

    Node* dragged = nullptr;
    auto listener = TouchListener::create();
    listener->onTouchBegan = [&](Touch& t) {
        const Vec2 p = layer->convertToNodeSpace(t.getLocation());
        dragged = ball->getBoundingBox().containsPoint(p) ? ball.get() : nullptr;
        return true;
    };
    listener->onTouchMoved = [&](Touch& t) {
        if (dragged) dragged->setPosition(layer->convertToNodeSpace(t.getLocation()));
    };
    listener->onTouchEnded = [&](Touch&) { dragged = nullptr; };
    layer->addEventListener(listener);

    director.runWithScene(scene);
    driver.step(60); // the sequence is over after 54 frames
    // The ball sits at design (100, 300): view pixels (100, 836). Drag it to design (500, 800).
    driver.drag({100, 836}, {500, 336}, 0.5);
    driver.step(10);

    nlohmann::json tree;
    scene->dump(tree);
    std::printf("%s\n", tree.dump(2).c_str());
    if (!verify) return 0;
    const auto& b = tree["children"][0]["children"][0];
    const bool ok = b["name"] == "ball" && b["position"] == nlohmann::json({500.0, 800.0}) &&
                    b["scale"] == nlohmann::json({1.0, 1.0}) && b["actions"] == 0 &&
                    b["box"] == nlohmann::json({460.0, 760.0, 80.0, 80.0});
    std::fprintf(stderr, "%s\n", ok ? "end state as expected" : "end state is off");
    return ok ? 0 : 1;
}
