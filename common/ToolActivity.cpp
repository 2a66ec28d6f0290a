/*
 * Turns touches into tool work: a touch down asks the panel for a tool, and that tool's row in
 * roles_ decides eyes, sounds and callbacks until the lift. Until setRoles has run, pickable_ is 0
 * and no touch finds a tool.
 */
#include "common/ToolActivity.h"

#include "common/Sound.h"

namespace salon {
void ToolActivity::setRoles(std::vector<ToolRole> roles) {
    roles_ = std::move(roles);
    pickable_ = 0;
    // Bit k stands for row k: pickable, not, pickable gives 5.
    for (size_t k = 0; k < roles_.size(); ++k)
        if (roles_[k].pickable) pickable_ |= ToolSet{1} << k;
}

int ToolActivity::returnHeld(eng::Ptr<eng::Action> then) {
    return panel_.putBack(kit::kShowAgainAfter, std::move(then));
}

bool ToolActivity::onTouchBegan(eng::Touch& touch) {
    touchPoint = lastPoint = toLayer(touch);
    touchDown();
    const int k = panel_.toolUnder(touchPoint, pickable_);
    if (k < 0) return true;

    PlayEffect(kit::kTapSound);
    // pickUp may hand over another tool, so the row is that of the tool now held, not of the one
    // touched.
    const ToolRole& role = roles_[static_cast<size_t>(panel_.pickUp(k, touchPoint))];
    if (role.closesEyes) eyes_.close();
    if (role.loopSound) loopSoundId = PlayLoopingEffect(role.loopSound);
    if (role.pickedUp) role.pickedUp();
    return true;
}

void ToolActivity::onTouchMoved(eng::Touch& touch) {
    touchPoint = strokePoint = toLayer(touch);
    if (!panel_.holding()) return;
    // Looked up before moved runs, since moved may empty the hand and heldTool() would then no
    // longer name a row.
    const ToolRole& role = roles_[static_cast<size_t>(heldTool())];
    if (role.rubBeforeWork) rub(role);
    panel_.follow(touchPoint);
    if (role.moved) role.moved();
    // Also when the move has just ended the step.
    if (!role.rubBeforeWork) rub(role);
}

void ToolActivity::onTouchEnded(eng::Touch& touch) {
    touchPoint = toLayer(touch);
    touchLifted();
    // A touchLifted that already returned the tool ends the lift here.
    if (!panel_.holding()) return;

    eyes_.open();
    GameAudio().stopEffect(loopSoundId);
    BlockTouchFor(kit::kPutDownBlock);
    // The tool keeps its state, so an unfinished one can be picked up again.
    const ToolRole& role = roles_[static_cast<size_t>(panel_.putBack(kit::kShowAgainAfter))];
    if (role.putBack) role.putBack();
}

void ToolActivity::rub(const ToolRole& role) {
    if (role.rubSound) rubSound_.play(*this, role.rubSound, role.rubGate, loopSoundId);
}

} // namespace salon
