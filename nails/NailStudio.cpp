#include "nails/NailStudio.h"

#include "common/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/render/particles/ParticleEmitter.h"

namespace nails {

void ShortPressPulse(eng::Node* button) {
    const float sx = button->getScaleX(), sy = button->getScaleY();
    button->runAction(
        eng::act::sequence({eng::act::scaleTo(0.1f, sx - 0.1f, sy - 0.1f), eng::act::scaleTo(0.1f, sx, sy)}));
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
