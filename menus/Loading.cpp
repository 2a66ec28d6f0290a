/*
 * Runs on one timed sequence: the ad request, then a first look at how many of the next screen's
 * files have arrived. That look either changes the view at once or shows a bar and plans another
 * look 0.1 s later, until all files are there. init builds the fixed picture; the bar and its
 * percentage are made only by a look that finds files outstanding, and later looks reuse them. The
 * member pointers own nothing: the nodes they point to are held as children of this layer or of
 * the bar.
 */
#include "menus/Loading.h"

#include "common/GameLayer.h"
#include "common/SceneFlow.h"
#include "common/SpriteHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/Label.h"
#include "platform/AdHelper.h"

#include <cmath>
#include <string>

namespace salon {
namespace {
constexpr float kDotStep = 0.05f;
constexpr float kShowAdAfter = 0.5f;
constexpr float kChangeViewAfter = 0.5f; // after the ad request: 1.0 s from creation
constexpr float kArrivalCheck = 0.1f;
constexpr float kBarWidth = 400;
constexpr float kBarHeight = 18;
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
    // Has to be set before cycleDots runs, which uses caption_ without a null check.
    caption_ = caption.get();

    cycleDots("Loading ads");

    runAction(eng::act::sequence({
        eng::act::delay(kShowAdAfter),
        eng::act::call([] { AdHelper::showFullAd(); }),
        eng::act::delay(kChangeViewAfter),
        eng::act::call([this] { switchWhenArrived(); }),
    }));
    return true;
}

void Loading::cycleDots(const std::string& words) {
    eng::Label* text = caption_;
    // The old cycle repeats forever, so without this stop it would go on writing "Loading ads.."
    // in between the new "Loading..".
    text->stopAllActions();
    text->setString(words + ".");
    // The callbacks copy `words` because the reference is gone long before they run. One round
    // takes three steps of 0.05 s, 0.15 s in all.
    text->runAction(eng::act::repeatForever(eng::act::sequence({
        eng::act::delay(kDotStep),
        eng::act::call([text, words] { text->setString(words + ".."); }),
        eng::act::delay(kDotStep),
        eng::act::call([text, words] { text->setString(words + "..."); }),
        eng::act::delay(kDotStep),
        eng::act::call([text, words] { text->setString(words + "."); }),
    })));
}

void Loading::switchWhenArrived() {
    const float arrived = NextScreenFilesArrived();
    if (arrived >= 1.0f) {
        ChangeView();
        return;
    }
    // bar_ doubles as the mark that the bar exists, so repeated looks do not stack up new ones.
    if (!bar_) {
        const eng::Size win = eng::Director::get().getWinSize();
        eng::Ptr<eng::ColorLayer> track =
            eng::ColorLayer::create({255, 228, 236, 255}, {kBarWidth, kBarHeight});
        track->setPosition(win.width * 0.5f - kBarWidth * 0.5f, win.height * 0.5f - 110);
        eng::Ptr<eng::ColorLayer> fill =
            eng::ColorLayer::create({236, 64, 122, 255}, {kBarWidth, kBarHeight});
        // Anchored at its left edge, the fill grows to the right when scaled: an arrived share of
        // 0.25 shows 100 of the 400 points.
        fill->setAnchorPoint({0, 0});
        track->addChild(fill);
        addChild(track, 50);
        eng::Ptr<eng::Label> percent = eng::Label::create("0%", "arial.ttf", 40);
        percent->setTextColor(eng::Color3B{255, 255, 255});
        percent->setPosition(win.width * 0.5f, win.height * 0.5f - 160);
        addChild(percent, 50);
        // What it waits for now is the screen's files, no ad.
        cycleDots("Loading");
        bar_ = track.get();
        barFill_ = fill.get();
        percent_ = percent.get();
    }
    barFill_->setScaleX(arrived);
    // Rounded down, so 0.996 reads 99% and the number never runs ahead of the files.
    percent_->setString(std::to_string(static_cast<int>(std::floor(arrived * 100))) + "%");
    // Fires once; each unfinished look plans the next, so the looking ends by itself when the view
    // changes.
    scheduleOnce([this](float) { switchWhenArrived(); }, kArrivalCheck, "arrivals");
}

} // namespace salon
