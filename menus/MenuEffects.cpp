/*
 * Leaves callers nothing to keep: the burst belongs to its parent, and a web address goes straight
 * to the platform, if there is one.
 */
#include "menus/MenuEffects.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/platform/Platform.h"
#include "engine/render/particles/ParticleEmitter.h"

namespace salon {
namespace {
constexpr int kBurstZ = 100000;
} // namespace

void AddToolDoneBurst(eng::Node* parent, eng::Vec2 position) {
    eng::Ptr<eng::ParticleEmitter> burst = eng::ParticleEmitter::create("ToolDone.plist");
    burst->setPosition(position);
    // Without this, each choice would leave a finished emitter among the parent's children.
    burst->setAutoRemoveOnFinish(true);
    parent->addChild(burst, kBurstZ);
}

void OpenWebPage(const std::string& url) {
    if (eng::Platform* platform = eng::Director::get().getPlatform()) platform->openURL(url);
}

} // namespace salon
