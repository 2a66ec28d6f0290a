/*
 * Runs the scene tree: it links children to parents, caches transforms, steps actions and timers,
 * and draws and dumps subtrees. attach and detach do the adding and removing, and call onEnter and
 * onExit as a child joins or leaves a running parent. Changes only mark the transform or child
 * order dirty, and the next read rebuilds them. Callbacks may alter the lists being stepped, so
 * stopped actions and cancelled timers stay listed during a step and are swept when the outermost
 * step ends. New ones carry the current frame number and wait for a later frame.
 */
#include "engine/core/Node.h"

#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "engine/input/EventListener.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace eng {
namespace {
uint32_t nextArrival() {
    static uint32_t counter = 0;
    return ++counter;
}
uint64_t currentFrame() {
    return Director::get().getFrameCount();
}
} // namespace

Node::Node() = default;

Node::~Node() {
    // Children and listeners can outlive this node through other references, so their links back
    // to it are cut here.
    for (auto& c : children_)
        c->parent_ = nullptr;
    for (auto& l : listeners_)
        l->detachOwner();
}

// --- Tree ---

void Node::attach(Node* child, int z) {
    if (!child) return;
    if (child->parent_) {
        // The old parent may hold the last reference, which detach drops. No cleanup runs, so
        // actions, timers and listeners move along with the child.
        Ptr<Node> keep(child);
        child->parent_->detach(child, false);
    }
    child->parent_ = this;
    child->z_ = z;
    child->arrival_ = nextArrival();
    children_.emplace_back(child);
    reorderDirty_ = true;
    // Comes last, so onEnter finds the parent, z and list entry in place.
    if (running_) child->onEnter();
}

void Node::addChild(const Ptr<Node>& child) {
    attach(child.get(), child ? child->z_ : 0);
}
void Node::addChild(const Ptr<Node>& child, int z) {
    attach(child.get(), z);
}
void Node::addChild(const Ptr<Node>& child, int z, int tag) {
    if (child) child->tag_ = tag;
    attach(child.get(), z);
}
void Node::addChild(const Ptr<Node>& child, int z, const std::string& name) {
    if (child) child->name_ = name;
    attach(child.get(), z);
}

void Node::detach(Node* child, bool doCleanup) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const Ptr<Node>& c) { return c.get() == child; });
    if (it == children_.end()) return;
    // Keeps the child alive through onExit, cleanup and the erase; it may be destroyed when this
    // function returns.
    Ptr<Node> keep(child);
    if (child->running_) child->onExit();
    if (doCleanup) child->cleanup();
    child->parent_ = nullptr;
    // The list may have changed during onExit; look again before erasing.
    it = std::find_if(children_.begin(), children_.end(),
                      [child](const Ptr<Node>& c) { return c.get() == child; });
    if (it != children_.end()) children_.erase(it);
}

void Node::removeFromParent() {
    // May destroy this node if the parent held the last reference, so nothing may touch it
    // afterwards.
    if (parent_) parent_->detach(this, true);
}
void Node::removeChild(Node* child, bool doCleanup) {
    detach(child, doCleanup);
}
void Node::removeChildByTag(int tag) {
    if (Node* c = getChildByTag(tag)) detach(c, true);
}
void Node::removeAllChildren() {
    // Runs until the list is empty, so a child added during another's onExit is removed too;
    // taking the last one shifts no others.
    while (!children_.empty())
        detach(children_.back().get(), true);
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}
Node* Node::getChildByName(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

void Node::sortChildrenIfNeeded() const {
    if (!reorderDirty_) return;
    // Insertion sort: stable, allocation-free, and the list is nearly sorted already.
    for (size_t i = 1; i < children_.size(); ++i) {
        for (size_t j = i; j > 0; --j) {
            const Node* a = children_[j - 1].get();
            const Node* b = children_[j].get();
            // Children with z 0, 0, -1 and arrivals 1, 2, 3 end up in the order of arrivals 3, 1,
            // 2.
            const bool outOfOrder = a->z_ > b->z_ || (a->z_ == b->z_ && a->arrival_ > b->arrival_);
            if (!outOfOrder) break;
            std::swap(children_[j - 1], children_[j]);
        }
    }
    reorderDirty_ = false;
}

const std::vector<Ptr<Node>>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return children_;
}

void Node::setLocalZOrder(int z) {
    if (z_ == z) return;
    z_ = z;
    if (parent_) parent_->reorderDirty_ = true;
}

// --- Properties and geometry ---

void Node::setPosition(Vec2 p) {
    if (position_ == p) return;
    position_ = p;
    transformDirty_ = true;
}
void Node::setAnchorPoint(Vec2 a) {
    if (anchor_ == a) return;
    anchor_ = a;
    transformDirty_ = true;
}
void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    transformDirty_ = true;
}
void Node::setContentSize(Size s) {
    if (size_ == s) return;
    size_ = s;
    // The anchor in points depends on the size, so the matrix does too.
    transformDirty_ = true;
}
void Node::setScale(float sx, float sy) {
    if (scaleX_ == sx && scaleY_ == sy) return;
    scaleX_ = sx;
    scaleY_ = sy;
    transformDirty_ = true;
}
void Node::setRotation(float degrees) {
    if (rotation_ == degrees) return;
    rotation_ = degrees;
    transformDirty_ = true;
}

const Affine& Node::getNodeToParentTransform() const {
    if (transformDirty_) {
        const Vec2 ap = getAnchorPointInPoints();
        // Pivot about the anchor; a node that ignores its anchor for position has its corner at `position`.
        const Vec2 at = ignoreAnchor_ ? position_ + ap : position_;
        // The rightmost factor applies first: anchor to origin, scale, rotate, then move. With
        // size 100x50, anchor (0.5, 0.5) and position (200, 100), ap is (50, 25): the centre lands
        // on (200, 100), or on (250, 125) if the anchor is ignored, which puts the unscaled,
        // unturned corner on (200, 100).
        transform_ = Affine::translation(at.x, at.y) * Affine::rotationDegrees(rotation_) *
                     Affine::scaling(scaleX_, scaleY_) * Affine::translation(-ap.x, -ap.y);
        transformDirty_ = false;
    }
    return transform_;
}

// Walks up to the root, putting each parent's matrix on the left. Only local matrices are cached,
// so moving an ancestor needs no dirty mark on its descendants.
Affine Node::getNodeToWorldTransform() const {
    Affine t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->getNodeToParentTransform() * t;
    return t;
}

// Covers this node's own size, not its children; turned by 90 degrees, 100x50 becomes 50x100.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyRect({0, 0, size_.width, size_.height});
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().applyRect({0, 0, size_.width, size_.height});
}

// --- Actions ---

Action* Node::runAction(const Ptr<Action>& action) {
    if (!action) return nullptr;
    // stepActions skips the action until the frame number is past this one, so a new action is not
    // advanced in the frame that starts it.
    action->startFrame = currentFrame();
    actions_.push_back(action);
    action->start(this);
    return action.get();
}

void Node::stopAllActions() {
    for (auto& a : actions_) {
        a->stopped = true;
        a->stop();
    }
    // stepActions walks this list by index, so during a step the entries stay until its closing
    // sweep.
    if (actionsStepping_ == 0) actions_.clear();
}

void Node::stopAction(Action* action) {
    for (auto& a : actions_)
        if (a.get() == action) {
            a->stopped = true;
            a->stop();
        }
    if (actionsStepping_ == 0) sweepActions();
}

void Node::stopActionByTag(int tag) {
    for (auto& a : actions_)
        if (a->getTag() == tag && !a->stopped) {
            // Stops the first match only and must return at once, since stopAction may erase from
            // the list being walked.
            stopAction(a.get());
            return;
        }
}

Action* Node::getActionByTag(int tag) const {
    for (const auto& a : actions_)
        if (a->getTag() == tag && !a->isDone()) return a.get();
    return nullptr;
}

int Node::getNumberOfRunningActions() const {
    int n = 0;
    for (const auto& a : actions_)
        if (!a->isDone()) ++n;
    return n;
}

void Node::sweepActions() {
    std::erase_if(actions_, [](const Ptr<Action>& a) { return a->isDone(); });
}

void Node::stepActions(float dt, uint64_t frame) {
    if (actions_.empty()) return;
    // An action may remove this node from the tree, so a reference is held until the step ends.
    Ptr<Node> self(this);
    ++actionsStepping_;
    // Actions added while stepping land behind `count` and wait for the next frame anyway.
    const size_t count = actions_.size();
    for (size_t i = 0; i < count && i < actions_.size(); ++i) {
        Ptr<Action> a = actions_[i];
        if (a->isDone() || a->startFrame >= frame) continue;
        a->step(dt);
        if (a->isDone() && a->getTarget()) a->stop();
    }
    --actionsStepping_;
    if (actionsStepping_ == 0) sweepActions();
}

// --- Timers ---

void Node::scheduleUpdate() {
    updateScheduled_ = true;
}
void Node::unscheduleUpdate() {
    updateScheduled_ = false;
}

void Node::scheduleOnce(TimerCallback cb, float delay, const std::string& key) {
    // Inside a timer callback the old entry stays, cancelled, beside the new one until the sweep.
    unschedule(key);
    timers_.push_back(Timer{key, std::move(cb), delay, 0, false, false, currentFrame()});
}

void Node::schedule(TimerCallback cb, float interval, const std::string& key) {
    unschedule(key);
    timers_.push_back(Timer{key, std::move(cb), interval, 0, true, false, currentFrame()});
}

void Node::unschedule(const std::string& key) {
    for (auto& t : timers_)
        if (t.key == key) t.cancelled = true;
    if (timersStepping_ == 0) sweepTimers();
}

void Node::unscheduleAllTimers() {
    for (auto& t : timers_)
        t.cancelled = true;
    if (timersStepping_ == 0) timers_.clear();
}

bool Node::isScheduled(const std::string& key) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return t.key == key && !t.cancelled; });
}

void Node::sweepTimers() {
    std::erase_if(timers_, [](const Timer& t) { return t.cancelled; });
}

void Node::stepTimers(float dt, uint64_t frame) {
    if (timers_.empty()) return;
    Ptr<Node> self(this);
    ++timersStepping_;
    const size_t count = timers_.size();
    for (size_t i = 0; i < count && i < timers_.size(); ++i) {
        if (timers_[i].cancelled || timers_[i].startFrame >= frame) continue;
        timers_[i].elapsed += dt;
        // The small tolerance keeps float rounding from delaying a firing by a frame.
        if (timers_[i].elapsed < timers_[i].interval - static_cast<float>(Action::kTimeEpsilon)) continue;
        const float fired = timers_[i].elapsed;
        if (timers_[i].repeat) {
            // The overshoot carries over: with interval 1 and dt 0.4 the timer fires at 1.2 and
            // keeps 0.2. When dt is longer than the interval, dt is taken off instead, so a long
            // frame fires once and leaves no backlog: with interval 0.1 and dt 0.5, elapsed goes
            // from 0.5 to 0.
            timers_[i].elapsed -= std::max(timers_[i].interval, dt);
        } else {
            timers_[i].cancelled = true;
        }
        // The callback may add timers and so move the list: call it from outside the list, moved
        // (a copy of a callback with a larger capture would allocate at every firing), and put it
        // back for the next. While timers step, none leaves the list, so index i is still it.
        TimerCallback cb = std::move(timers_[i].callback);
        cb(fired);
        // A timer cancelled or replaced by its own callback is left without one and waits for the
        // sweep.
        if (i < timers_.size() && timers_[i].repeat && !timers_[i].cancelled)
            timers_[i].callback = std::move(cb);
        // The callback may have taken the node off the running scene; its remaining timers then do
        // not fire in this step.
        if (!running_) break;
    }
    --timersStepping_;
    if (timersStepping_ == 0) sweepTimers();
}

// --- Input ---

void Node::addEventListener(const Ptr<EventListener>& listener) {
    if (!listener) return;
    listener->attachOwner(this);
    listeners_.push_back(listener);
}

void Node::removeEventListener(EventListener* listener) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
        if (it->get() == listener) {
            listener->detachOwner();
            listeners_.erase(it);
            return;
        }
}

void Node::removeAllEventListeners() {
    for (auto& l : listeners_)
        l->detachOwner();
    listeners_.clear();
}

// --- Lifecycle ---

void Node::onEnter() {
    // Set before the children enter: a child added during the loop enters through attach at once,
    // and the running_ test keeps it from entering twice.
    running_ = true;
    sortChildrenIfNeeded();
    for (size_t i = 0; i < children_.size(); ++i) {
        Ptr<Node> c = children_[i];
        if (!c->running_) c->onEnter();
    }
}

void Node::onExit() {
    running_ = false;
    for (size_t i = 0; i < children_.size(); ++i) {
        Ptr<Node> c = children_[i];
        if (c->running_) c->onExit();
    }
}

void Node::cleanup() {
    Ptr<Node> self(this);
    stopAllActions();
    unscheduleAllTimers();
    updateScheduled_ = false;
    removeAllEventListeners();
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->cleanup();
}

// --- Drawing ---

void Node::visit(DrawContext& ctx, const Affine& parentToTarget) {
    if (!visible_) return;
    sortChildrenIfNeeded();
    const Affine toTarget = parentToTarget * getNodeToParentTransform();
    size_t i = 0;
    // The list is sorted, so children with negative z come first and draw behind this node; those
    // from z 0 up draw over it.
    for (; i < children_.size() && children_[i]->z_ < 0; ++i)
        children_[i]->visit(ctx, toTarget);
    draw(ctx, toTarget);
    for (; i < children_.size(); ++i)
        children_[i]->visit(ctx, toTarget);
}

// --- Dump ---

void Node::dump(nlohmann::json& out) const {
    const Rect box = getWorldBoundingBox();
    const std::string* picture = pictureName();
    out = nlohmann::json{
        {"class", className()},
        {"name", name_},
        {"tag", tag_},
        {"picture", picture ? nlohmann::json(*picture) : nlohmann::json(nullptr)},
        {"position", {position_.x, position_.y}},
        {"anchor", {anchor_.x, anchor_.y}},
        {"size", {size_.width, size_.height}},
        {"scale", {scaleX_, scaleY_}},
        {"rotation", rotation_},
        {"opacity", opacity_},
        {"visible", visible_},
        {"z", z_},
        {"box", {box.origin.x, box.origin.y, box.size.width, box.size.height}},
        {"actions", getNumberOfRunningActions()},
    };
    // Runs before the children are written, so an override cannot replace that key.
    dumpExtra(out);
    nlohmann::json kids = nlohmann::json::array();
    for (const auto& c : getChildren()) {
        nlohmann::json k;
        c->dump(k);
        kids.push_back(std::move(k));
    }
    out["children"] = std::move(kids);
}

} // namespace eng
