/*
 * Places a fill bar inside a hidden frame sprite and sets its level; build must run before
 * setTenths, which uses bar_ without a check.
 */
#include "common/ActivityProgress.h"

#include "common/SpriteHelpers.h"
#include "engine/render/ProgressTimer.h"

namespace salon {
using namespace eng;

void ActivityProgress::build(Node* layer, const ProgressSpec& spec) {
    back_ = createSprite(layer, spec.backPicture, spec.at, {.z = spec.z});
    back_->setScale(spec.scale);
    back_->setVisible(false);
    Ptr<ProgressTimer> bar = ProgressTimer::create(spec.barPicture);
    bar->setType(ProgressTimer::Type::Bar);
    bar->setMidpoint({0, 0});
    // Only the height grows, from the bottom edge up.
    bar->setBarChangeRate({0, 1});
    bar->setPercentage(0);
    bar->setPosition(spec.barAt);
    back_->addChild(bar);
    bar_ = bar.get();
}

void ActivityProgress::setTenths(int tenths) {
    tenths_ = tenths;
    // 255 tenths show as 25.5 percent.
    bar_->setPercentage(static_cast<float>(tenths) / 10.0f);
}

} // namespace salon
