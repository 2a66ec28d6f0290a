/*
 * Puts up the backdrop of the nail scenes, plays the burst that answers a choice and builds paths
 * in the writable folder. Backdrop holds plain pointers to nodes owned by the tree they were added
 * to, so they last only as long as those nodes stay there.
 */
#include "nails/NailStudio.h"

#include "common/HintAnimation.h"
#include "common/Sound.h"
#include "common/SpriteHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/render/particles/ParticleEmitter.h"

namespace salon {
namespace nails {

namespace {
constexpr int kOverlayZ = 100;
} // namespace

Backdrop BuildBackdrop(GameLayer* layer, eng::Node* under) {
    if (!under) under = layer;
    const eng::Size win = eng::Director::get().getWinSize();
    Backdrop made;
    made.background = createGapBackground(under, "NABg.jpg");
    eng::Ptr<eng::ParticleEmitter> stars = eng::ParticleEmitter::create("BgStar.plist");
    stars->setPosition(win.width * 0.5f, win.height * 0.5f + 300);
    under->addChild(stars);
    eng::Ptr<HintAnimation> hints = HintAnimation::create();
    // The background and stars are already attached here; the null overlay is the caller's sign to
    // stop, as NailHand::init does.
    if (!hints) return made;
    layer->addChild(hints, kOverlayZ);
    made.overlay = hints.get();
    return made;
}

void ChoiceBurst(eng::Node* parent, eng::Vec2 at) {
    PlayEffect("ToolDone.mp3");
    eng::Ptr<eng::ParticleEmitter> burst = eng::ParticleEmitter::create("ToolDone.plist");
    burst->setPosition(at);
    burst->setAutoRemoveOnFinish(true);
    parent->addChild(burst, kBurstZ);
}

std::string WrittenPath(const char* file) {
    return eng::Director::get().getFileUtils().getWritablePath() + file;
}

} // namespace nails

} // namespace salon
