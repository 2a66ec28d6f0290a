/*
 * Keeps an erasable picture and a list of points that do not know of each other: stroke only
 * erases, and the caller reports progress separately through takePointIn. build must come first,
 * as capture, clear and stroke use the snapshot and the eraser it makes.
 */
#include "common/RubToReveal.h"

#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace salon {
using namespace eng;

void RubToReveal::build(Node* layer, int z, const EraserSpec& eraser) {
    const Size win = Director::get().getWinSize();
    Ptr<RenderTexture> rt = RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    rt->setPosition(win.width / 2, win.height / 2);
    layer->addChild(rt, z);
    // The layer owns the snapshot as its child, so this plain pointer is good only while the layer
    // keeps it.
    snapshot_ = rt.get();

    spec_ = eraser;
    eraser_ = Sprite::create(eraser.picture);
    eraser_->setScale(eraser.scale);
    // Where the stamp is opaque, the snapshot becomes transparent.
    eraser_->setBlendFunc({gl::kZero, gl::kOneMinusSrcAlpha});
}

void RubToReveal::capture(Node* layer, std::span<Node* const> parts) {
    const float sx = layer->getScaleX(), sy = layer->getScaleY();
    layer->setScale(1);
    snapshot_->begin();
    for (Node* part : parts)
        snapshot_->draw(part);
    snapshot_->end();
    snapshot_->flush();
    layer->setScale(sx, sy);
}

void RubToReveal::clear() {
    snapshot_->clear({0, 0, 0, 0});
}

void RubToReveal::stroke(Vec2 from, Vec2 to, Vec2 offset) {
    snapshot_->begin();
    const float d = from.distance(to);
    if (d > 0) {
        Random& random = Director::get().getRandom();
        // From (0, 0) to (2.5, 0) the stamps fall at 0, 1 and 2; `to` is left for a next stroke
        // that starts there.
        for (float n = 0; n < d; n += 1) {
            if (onStamp) onStamp();
            // The default span of 361 gives whole turns of 0 to 360 degrees; a span of 0 would
            // divide by zero.
            eraser_->setRotation(
                static_cast<float>(spec_.rotationBase + random.next32() % spec_.rotationSpan));
            eraser_->setPosition(from.lerp(to, n / d) + offset);
            snapshot_->draw(eraser_.get());
            ++stamps_;
        }
    }
    snapshot_->end();
    snapshot_->flush();
}

// Only takePointIn fires `done`, so even a list that is already short enough waits for one point
// to be taken.
void RubToReveal::setPoints(std::span<const Vec2> points, size_t leftWhenDone, std::function<void()> done) {
    points_.assign(points.begin(), points.end());
    leftWhenDone_ = leftWhenDone;
    onDone_ = std::move(done);
    done_ = false;
}

bool RubToReveal::takePointIn(const Rect& reach) {
    const auto hit =
        std::find_if(points_.begin(), points_.end(), [&](Vec2 p) { return reach.containsPoint(p); });
    if (hit == points_.end()) return false;
    points_.erase(hit);
    // With 10 points and leftWhenDone 3, the seventh take ends the step; later takes still remove
    // points but do not fire again.
    if (!done_ && points_.size() <= leftWhenDone_) {
        done_ = true;
        // The ending may lay out the next points and a new ending.
        const std::function<void()> done = onDone_;
        // Called through the copy because a setPoints inside it replaces onDone_, which would
        // destroy the function while it runs.
        if (done) done();
    }
    return true;
}

} // namespace salon
