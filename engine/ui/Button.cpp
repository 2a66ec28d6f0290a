/*
 * Runs a picture button from its touch listener: touchBegan takes a press, touchMoved follows it
 * by touch id, and touchEnded or cancelTouchForParent closes it. Two flags carry the state between
 * these calls, one for a touch being followed and one for the finger being on the button. The
 * game's callbacks hear of a phase first, then the nearest enclosing scroll view, which may turn
 * the touch into a drag. The picture to draw is worked out from the flags whenever it is needed.
 */
#include "engine/ui/Button.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace eng::ui {

Ptr<Button> Button::create(const std::string& normal, const std::string& pressed,
                           const std::string& disabled) {
    Ptr<Button> b = make<Button>();
    b->loadTextures(normal, pressed, disabled);
    return b;
}

// The listener's functions capture this without owning it, so they may run only while the button
// lives.
Button::Button() : listener_(TouchListener::create()) {
    setAnchorPoint({0.5f, 0.5f});
    listener_->swallowTouches = true;
    listener_->onTouchBegan = [this](Touch& t) { return touchBegan(t); };
    listener_->onTouchMoved = [this](Touch& t) { touchMoved(t); };
    listener_->onTouchEnded = [this](Touch& t) { touchEnded(t, false); };
    listener_->onTouchCancelled = [this](Touch& t) { touchEnded(t, true); };
    addEventListener(listener_.get());
}

void Button::onEnter() {
    // A button taken out of the tree with cleanup and put back listens again.
    const auto& ls = getEventListeners();
    // The search keeps an ordinary first entry, where the constructor's registration still stands,
    // from adding the listener twice.
    if (std::none_of(ls.begin(), ls.end(), [this](const auto& l) { return l.get() == listener_.get(); }))
        addEventListener(listener_.get());
    Node::onEnter();
}

// --- Pictures ---

void Button::load(Picture& picture, const std::string& name) {
    picture.name = name;
    picture.texture = name.empty() ? nullptr : Director::get().getTextureCache().addImage(name);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

void Button::loadTextureNormal(const std::string& name) {
    load(normal_, name);
    // Calls Node's setter directly, because the override would set sizeGiven_ and later pictures
    // could no longer change the size. With no texture the size becomes zero.
    if (!sizeGiven_) Node::setContentSize(normal_.texture ? normal_.texture->getContentSize() : Size{});
}

void Button::setContentSize(Size s) {
    sizeGiven_ = true;
    Node::setContentSize(s);
}
void Button::loadTexturePressed(const std::string& name) {
    load(pressed_, name);
}
void Button::loadTextureDisabled(const std::string& name) {
    load(disabled_, name);
}

// The disabled look follows bright_, not enabled_. A button that is not bright never shows the
// pressed picture; without a disabled texture it falls back to the normal one.
const Button::Picture& Button::shownPicture() const {
    if (!bright_ && disabled_.texture) return disabled_;
    if (bright_ && highlighted_ && pressed_.texture) return pressed_;
    return normal_;
}

const std::string* Button::pictureName() const {
    const Picture& p = shownPicture();
    return p.texture ? &p.name : nullptr;
}

// --- Switches ---

void Button::setTouchEnabled(bool on) {
    touchEnabled_ = on;
    listener_->setEnabled(on);
    if (!on) letGo();
}

void Button::setSwallowTouches(bool on) {
    listener_->setSwallowTouches(on);
}
bool Button::isSwallowTouches() const {
    return listener_->swallowTouches;
}

void Button::setEnabled(bool on) {
    enabled_ = on;
    bright_ = on;
    if (!on) letGo();
}

// Drops the touch silently: with tracking_ false, later moves and the release are no longer
// reported. Callers that owe the handlers a closing event send it themselves afterwards.
void Button::letGo() {
    tracking_ = false;
    highlighted_ = false;
}

// --- Touch ---

bool Button::hitTest(Vec2 world) const {
    return reachableAt(*this, world) && insideContentRect(*this, world);
}

ScrollView* Button::enclosingScrollView() const {
    for (Node* p = getParent(); p; p = p->getParent())
        if (auto* view = dynamic_cast<ScrollView*>(p)) return view;
    return nullptr;
}

// Each callback is copied before its call, since assigning to the member while its function runs
// would destroy the function being executed. The click callback is read only after the touch
// callback returns, so a change made there already applies to this click.
void Button::report(TouchEventType type) {
    if (touchCallback_) {
        TouchCallback cb = touchCallback_; // the handler may replace it
        cb(this, type);
    }
    if (type == TouchEventType::Ended && clickCallback_) {
        ClickCallback cb = clickCallback_;
        cb(this);
    }
}

bool Button::touchBegan(Touch& touch) {
    if (!enabled_ || !touchEnabled_ || !hitTest(touch.location)) return false;
    // Holds a reference while handlers run: one may take the button out of the tree, and the code
    // after the report still uses it.
    Ptr<Node> keep(this);
    // Set before the report, so that a handler calling setEnabled(false) has the last word and its
    // letGo is not overwritten.
    tracking_ = true;
    highlighted_ = true;
    touchId_ = touch.id;
    report(TouchEventType::Began);
    // Looked up after the report, since the handler may have changed the button's place in the
    // tree.
    if (ScrollView* view = enclosingScrollView()) view->childTouch(TouchPhase::Began, touch, this);
    return true;
}

void Button::touchMoved(Touch& touch) {
    Ptr<Node> keep(this);
    if (tracking_ && touch.id == touchId_) {
        // Sliding off clears the highlight but not the tracking, so sliding back lights the button
        // again and a release there still counts.
        highlighted_ = hitTest(touch.location);
        report(TouchEventType::Moved);
    }
    // The view may take the touch over here; it keeps hearing the finger either way.
    if (ScrollView* view = enclosingScrollView()) view->childTouch(TouchPhase::Moved, touch, this);
}

void Button::touchEnded(Touch& touch, bool cancelledBySystem) {
    Ptr<Node> keep(this);
    if (tracking_ && touch.id == touchId_) {
        // The release point is tested afresh, as it may differ from the point of the last move.
        const bool inside = !cancelledBySystem && hitTest(touch.location);
        // Comes before the report, so a handler that leads to cancelTouchForParent finds nothing
        // tracked and causes no second closing event.
        letGo();
        report(inside ? TouchEventType::Ended : TouchEventType::Cancelled);
    }
    if (ScrollView* view = enclosingScrollView())
        view->childTouch(cancelledBySystem ? TouchPhase::Cancelled : TouchPhase::Ended, touch, this);
}

// Does nothing without a tracked touch, so repeated calls report Cancelled once. The finger's
// later release still reaches touchEnded, which then only passes it on to the view.
void Button::cancelTouchForParent() {
    if (!tracking_) return;
    Ptr<Node> keep(this);
    letGo();
    report(TouchEventType::Cancelled);
}

// --- Drawing ---

void Button::visit(DrawContext& ctx, const Affine& parentToTarget) {
    const Affine& toParent = getNodeToParentTransform();
    // A zero determinant, as with a scale of 0, leaves no inverse for the step below, so such a
    // button is drawn unzoomed.
    const bool zoomed = zoomOnPress_ && highlighted_ && zoomExtra_ != 0 &&
                        toParent.a * toParent.d - toParent.b * toParent.c != 0;
    if (!zoomed) {
        Node::visit(ctx, parentToTarget);
        return;
    }
    // Zoom about the centre for drawing only: fold it into what the parent hands down, so the
    // node's own transform, its scale and its hit box stay untouched.
    const Size s = getContentSize();
    const float k = 1.0f + zoomExtra_;
    // With the default extra of 0.1, a button 200 wide spans x = -10 to 210 in its own space, and
    // its centre stays at 100.
    const Affine zoom = Affine::translation(s.width / 2, s.height / 2) * Affine::scaling(k, k) *
                        Affine::translation(-s.width / 2, -s.height / 2);
    // The trailing inverse cancels the node's own transform when that is applied after it, leaving
    // parent * toParent * zoom.
    Node::visit(ctx, parentToTarget * toParent * zoom * toParent.inverse());
}

void Button::draw(DrawContext& ctx, const Affine& nodeToTarget) {
    const Picture& p = shownPicture();
    // Invisible page-sized buttons (opacity 0) still take touches but cost no drawing.
    if (!ctx.renderer || !p.texture || getOpacity() == 0) return;
    const Color3B c = getColor();
    const uint8_t a = getOpacity();
    Color4B color{c.r, c.g, c.b, a};
    BlendFunc blend = BlendFunc::alphaNonPremultiplied();
    // Premultiplied texels already carry their alpha, so the tint must be scaled by the opacity
    // too, or a fading button would stay too bright.
    if (p.texture->isPremultiplied()) {
        // Adding 127 rounds to the nearest value: 255 at opacity 128 gives (32640 + 127) / 255 =
        // 128. The product is an int, so it does not overflow the byte.
        auto pm = [a](uint8_t v) { return static_cast<uint8_t>((v * a + 127) / 255); };
        color = {pm(c.r), pm(c.g), pm(c.b), a};
        blend = BlendFunc::alphaPremultiplied();
    }
    const Size s = getContentSize();
    ctx.renderer->drawTexturedQuad(p.texture.get(), nodeToTarget, {0, 0, s.width, s.height}, {0, 0, 1, 1},
                                   false, false, color, blend);
}

void Button::dumpExtra(nlohmann::json& out) const {
    out["enabled"] = enabled_;
    out["touchEnabled"] = touchEnabled_;
    out["bright"] = bright_;
    out["highlighted"] = highlighted_;
    const Color3B c = getColor();
    if (!(c == Color3B{})) out["color"] = {c.r, c.g, c.b};
}

} // namespace eng::ui
