/*
 * Gathers the listeners of one kind from a node tree in drawing order, then walks them backwards
 * so that the topmost is asked first. A touch is offered to the tree once, when it begins; the
 * listeners that accept it are kept in takers_, and later phases go to those alone. Ended or
 * Cancelled empties takers_ and clears active_, which lets the next Began in. Key releases collect
 * their listeners afresh.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/core/Node.h"

namespace eng {
namespace {
// Relies on the children being sorted by z: with children at -1, 0 and 2 the order is child -1,
// the node's own listeners, child 0, child 2.
void collectInDrawOrder(Node* n, EventListener::Kind kind, std::vector<Ptr<EventListener>>& out) {
    const auto& kids = n->getChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i)
        collectInDrawOrder(kids[i].get(), kind, out);
    for (const auto& l : n->getEventListeners())
        if (l->kind() == kind) out.push_back(l);
    for (; i < kids.size(); ++i)
        collectInDrawOrder(kids[i].get(), kind, out);
}
// Asked again before each handler, because an earlier handler may have disabled the listener or
// taken its node away.
bool live(const EventListener* l) {
    return l->isEnabled() && l->owner() && l->owner()->isRunning();
}
} // namespace

void EventDispatcher::collect(Node* scene, EventListener::Kind kind) {
    scratch_.clear();
    if (!scene) return;
    collectInDrawOrder(scene, kind, scratch_);
}

void EventDispatcher::reset() {
    takers_.clear();
    active_ = false;
}

void EventDispatcher::dispatchTouch(Node* scene, TouchPhase phase, Vec2 location, Vec2 view) {
    if (phase == TouchPhase::Began) {
        // One touch at a time: a new finger while one is down is ignored.
        if (active_) return;
        active_ = true;
        // All three positions start equal, so getDelta() is zero while the touch begins.
        touch_ = Touch{++nextId_, location, location, location, view};
        takers_.clear();
        collect(scene, EventListener::Kind::Touch);
        // Topmost first: the reverse of drawing order.
        for (auto it = scratch_.rbegin(); it != scratch_.rend(); ++it) {
            auto* l = static_cast<TouchListener*>(it->get());
            if (!live(l) || !l->onTouchBegan) continue;
            if (l->onTouchBegan(touch_)) {
                takers_.emplace_back(l);
                if (l->swallowTouches) break;
            }
        }
        scratch_.clear();
        return;
    }
    if (!active_) return;
    touch_.previousLocation = touch_.location;
    touch_.location = location;
    touch_.viewLocation = view;
    // Handlers may end the touch (a scene change): iterate over a stable copy of the takers.
    const size_t n = takers_.size();
    // A handler that calls reset() empties takers_; the second test then ends the loop.
    for (size_t i = 0; i < n && i < takers_.size(); ++i) {
        // Holds the listener while its handler runs, even if takers_ is cleared meanwhile.
        Ptr<TouchListener> l = takers_[i];
        if (!live(l.get())) continue;
        switch (phase) {
        case TouchPhase::Moved:
            if (l->onTouchMoved) l->onTouchMoved(touch_);
            break;
        case TouchPhase::Ended:
            if (l->onTouchEnded) l->onTouchEnded(touch_);
            break;
        case TouchPhase::Cancelled:
            if (l->onTouchCancelled) l->onTouchCancelled(touch_);
            break;
        case TouchPhase::Began:
            break;
        }
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) reset();
}

void EventDispatcher::dispatchKeyReleased(Node* scene, int keyCode) {
    collect(scene, EventListener::Kind::Key);
    std::vector<Ptr<EventListener>> snapshot;
    // Leaves scratch_ free for a handler that dispatches again; the swap at the end hands the
    // storage back for reuse.
    snapshot.swap(scratch_);
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        auto* l = static_cast<KeyListener*>(it->get());
        if (live(l) && l->onKeyReleased) l->onKeyReleased(keyCode);
    }
    snapshot.clear();
    scratch_.swap(snapshot);
}

} // namespace eng
