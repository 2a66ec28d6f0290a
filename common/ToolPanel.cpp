/*
 * Tracks each tool in parallel vectors indexed by table row, which build fills. A touch runs
 * through pickUp, follow and putBack, with held_ naming the tool in the hand, while everything
 * delayed (showing again, flying home, slides, readiness) runs as actions on the sprites or on a
 * carrier node. Some of those actions capture `this`, so the panel must outlive them.
 */
#include "common/ToolPanel.h"

#include "common/SpriteHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

namespace salon {
using namespace eng;

void ToolPanel::build(Node* layer, std::span<const ToolSpec> table, int toolZ, int heldZ, float slideTime) {
    slideTime_ = slideTime;
    for (const ToolSpec& row : table) {
        Sprite* t = createSprite(layer, row.panelPicture, row.standsAt.value_or(row.home), {.z = toolZ});
        t->setOpacity(kIdle);
        tools_.emplace_back(t);
        ready_.push_back(false);
        shown_.push_back(true);
        sliding_.push_back(0);
        homes_.push_back(row.home);
        heldAtDown_.push_back(row.heldAtDown);
        heldOnMove_.push_back(row.heldOnMove);
        probeFollows_.push_back(row.probeFollows);
        handOver_.push_back(row.handOver);
    }
    for (const ToolSpec& row : table) {
        Vec2 probe = row.probe;
        if (row.inHandPicture) {
            Sprite* held = createSprite(layer, row.inHandPicture, kParked, {.z = heldZ});
            held->setAnchorPoint(row.inHandAnchor);
            // With probe.y -20, probeHeight 0.5 and a picture 200 high, the probe stands 80 above
            // the finger.
            probe.y += row.probeHeight * held->getContentSize().height;
            inHand_.emplace_back(held);
        } else {
            // The empty slot keeps later indices in step with tools_.
            inHand_.emplace_back(nullptr);
        }
        probeOffsets_.push_back(probe);
    }
}

Sprite* ToolPanel::makeProbe(Node* layer, const char* picture, int z, float scale) {
    probe_ = createSprite(layer, picture, kParked, {.z = z});
    probe_->setScale(scale);
    return probe_;
}

int ToolPanel::release() {
    const int was = held_;
    // shown_ stays false from pickUp, so a released tool reads as Away until show runs.
    held_ = noTool_;
    return was;
}

ToolState ToolPanel::state(int k) const {
    // Tested before shown_, because a held tool is hidden on the panel too and would otherwise
    // read as Away.
    if (k == held_) return ToolState::Held;
    if (!shown_[static_cast<size_t>(k)]) return ToolState::Away;
    return isReady(k) ? ToolState::Ready : ToolState::Idle;
}

void ToolPanel::setReadiness(int k, bool ready) {
    ready_[static_cast<size_t>(k)] = ready;
    tool(k)->setOpacity(ready ? kReady : kIdle);
}

void ToolPanel::show(int k) {
    shown_[static_cast<size_t>(k)] = true;
    tool(k)->setVisible(true);
}

void ToolPanel::hide(int k) {
    shown_[static_cast<size_t>(k)] = false;
    tool(k)->setVisible(false);
}

void ToolPanel::setReady(ToolSet set) {
    for (int k = 0; k < size(); ++k)
        if (set & (ToolSet{1} << k)) setReady(k);
}

void ToolPanel::setIdle(ToolSet set) {
    for (int k = 0; k < size(); ++k)
        if (set & (ToolSet{1} << k)) setIdle(k);
}

int ToolPanel::toolUnder(Vec2 point, ToolSet among) const {
    // Where boxes overlap, the lowest index wins, whatever the drawing order.
    for (int k = 0; k < size(); ++k)
        if ((among & (ToolSet{1} << k)) && state(k) == ToolState::Ready &&
            tool(k)->getBoundingBox().containsPoint(point))
            return k;
    return -1;
}

int ToolPanel::pickUp(int k, Vec2 finger) {
    const int handOver = handOver_[static_cast<size_t>(k)];
    // If tool 2 hands over tool 5, touching 2 hides and holds 5 while 2 stays on the panel. The
    // readiness of 5 is not asked, and its own handOver is not followed.
    if (handOver >= 0) k = handOver;
    held_ = k;
    hide(k);
    if (Sprite* held = inHand(k)) {
        // A put-back still flying home must not carry the tool off again.
        held->stopAllActions();
        held->setPosition(finger + heldAtDown_[static_cast<size_t>(k)]);
    }
    return k;
}

void ToolPanel::follow(Vec2 finger) {
    if (!holding()) return;
    const auto k = static_cast<size_t>(held_);
    if (Sprite* held = inHand(held_)) held->setPosition(finger + heldOnMove_[k]);
    if (probe_ && probeFollows_[k]) probe_->setPosition(probeAt(held_, finger));
}

int ToolPanel::putBack(float showAfter, Ptr<Action> then) {
    const int k = release();
    // With an empty hand, `then` is dropped without running.
    if (k == noTool_) return k;
    showLater(k, showAfter);
    flyHome(k, std::move(then));
    return k;
}

void ToolPanel::flyHome(int k, Ptr<Action> then) {
    Sprite* held = inHand(k);
    // A tool without an in-hand picture has nothing to fly, and its `then` does not run either.
    if (!held) return;
    std::vector<act::ActionPtr> steps = {act::moveTo(kReturnTime, home(k)), act::place(kParked)};
    if (then) steps.push_back(std::move(then));
    // A pickUp before the end stops this whole sequence, so `then` must not be relied on to run.
    held->runAction(act::sequence(std::move(steps)));
}

void ToolPanel::showLater(int k, float delay) {
    tool(k)->runAction(act::sequence({act::delay(delay), act::call([this, k] { show(k); })}));
}

void ToolPanel::runSlide(int k, std::vector<act::ActionPtr> steps) {
    // A count rather than a flag, so overlapping slides keep the tool sliding until the last one
    // ends. The matching decrement is the final step of the sequence: stopping the panel sprite's
    // actions midway would leave the count raised.
    ++sliding_[static_cast<size_t>(k)];
    steps.push_back(act::call([this, k] { --sliding_[static_cast<size_t>(k)]; }));
    tool(k)->runAction(act::sequence(std::move(steps)));
}

void ToolPanel::slide(int k, Vec2 by, float after) {
    runSlide(k, {act::delay(after), act::moveBy(slideTime_, by)});
}

void ToolPanel::changeGroup(const GroupChange& change, Node* carrier, const std::function<void()>& atReady,
                            const std::function<void()>& atHint) {
    const float w = Director::get().getWinSize().width;
    // Two window widths, the same distance at which returning tools wait to the right, so one
    // slide brings them in.
    const Vec2 slide{-2 * w, 0};
    for (int k = 0; k < size(); ++k) {
        const ToolSet bit = ToolSet{1} << k;
        const bool out = change.out & bit, in = change.in & bit;
        if (!out && !in) continue;
        std::vector<act::ActionPtr> steps;
        float at = 0;
        if (out) {
            steps.push_back(act::moveBy(slideTime_, slide));
            at = slideTime_;
        }
        if (change.comeBack & bit)
            steps.push_back(act::place({home(k).x + 2 * w + change.comeBackShift, home(k).y}));
        if (in) {
            // inAfter counts from the start of the change, so time spent sliding out is
            // subtracted: a slide of 1 and inAfter 1.5 leave a delay of 0.5. With a smaller
            // inAfter, the tool comes in as soon as it is out.
            if (change.inAfter > at) steps.push_back(act::delay(change.inAfter - at));
            steps.push_back(act::moveBy(slideTime_, slide));
        }
        runSlide(k, std::move(steps));
    }

    if (change.in == 0) return; // the last change only empties the panel
    const float readyAt = change.inAfter + (change.readyOnArrival ? slideTime_ : 0);
    // The set and both callbacks are captured by copy, since the references passed in may be gone
    // when the actions run.
    const ToolSet ready = change.ready;
    carrier->runAction(act::sequence({
        act::delay(readyAt),
        act::call([this, ready, atReady] {
            setReady(ready);
            if (atReady) atReady();
        }),
        act::delay(change.hintAfter),
        act::call([atHint] {
            if (atHint) atHint();
        }),
    }));
}

} // namespace salon
