#include "menus/Loading.h"

#include "common/GameLayer.h"
#include "common/SceneFlow.h"
#include "common/SpriteHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/Label.h"
#include "platform/AdHelper.h"

namespace salon {
namespace {
constexpr float kDotStep = 0.05f;
constexpr float kShowAdAfter = 0.5f;
constexpr float kChangeViewAfter = 0.5f; // after the ad request: 1.0 s from creation
} // namespace

eng::Ptr<eng::Scene> Loading::createScene() {
    return MakeScene<Loading>();
}

bool Loading::init() {
    if (!eng::Layer::init()) return false;
    AdHelper::CheckLoadAds();

    const eng::Size win = eng::Director::get().getWinSize();
    addChild(eng::ColorLayer::create({254, 181, 196, 255}));
    createSprite(this, "Tittle.png", eng::Vec2{win.width * 0.5f, win.height * 0.5f + 200}, {.z = 100});

    eng::Ptr<eng::Label> caption = eng::Label::create("Loading ads.", "arial.ttf", 50);
    caption->setTextColor(eng::Color3B{254, 240, 10});
    // Left-anchored, so the start of the text stays put while the dots change.
    caption->setAnchorPoint({0, 0.5f});
    caption->setPosition(win.width * 0.5f - 150, win.height * 0.5f);
    addChild(caption);
    caption_ = caption.get();

    eng::Label* text = caption_;
    caption_->runAction(eng::act::repeatForever(eng::act::sequence({
        eng::act::delay(kDotStep),
        eng::act::call([text] { text->setString("Loading ads.."); }),
        eng::act::delay(kDotStep),
        eng::act::call([text] { text->setString("Loading ads..."); }),
        eng::act::delay(kDotStep),
        eng::act::call([text] { text->setString("Loading ads."); }),
    })));

    runAction(eng::act::sequence({
        eng::act::delay(kShowAdAfter),
        eng::act::call([] { AdHelper::showFullAd(); }),
        eng::act::delay(kChangeViewAfter),
        eng::act::call([] { ChangeView(); }),
    }));
    return true;
}

} // namespace salon
