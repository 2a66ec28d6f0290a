/*
 * Draws one reused sprite repeatedly along a segment, inside a single begin/end pass on the
 * target, so a move's cost grows with its length.
 */
#include "hair/TraceBrush.h"

#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/render/RenderTexture.h"

namespace salon {
TraceBrush::TraceBrush(const std::string& picture, float scale, eng::Color3B color)
    : stamp_(eng::Sprite::create(picture)) {
    stamp_->setScale(scale);
    stamp_->setColor(color);
}

int TraceBrush::stampAlong(eng::RenderTexture* target, eng::Vec2 from, eng::Vec2 to) {
    const float d = from.distance(to);
    int stamps = 0;
    target->begin();
    eng::Random& random = eng::Director::get().getRandom();
    // The end point is left for the next segment: a distance of 2.5 stamps at 0, 0.4 and 0.8 of
    // the way. At zero distance the body never runs, so k / d cannot divide by zero.
    for (float k = 0; k < d; k += 1) {
        // A whole number of degrees from 0 to 360, both included.
        stamp_->setRotation(static_cast<float>(random.next32() % 361));
        stamp_->setPosition(from.lerp(to, k / d));
        target->draw(stamp_.get());
        ++stamps;
    }
    target->end();
    target->flush();
    return stamps;
}

} // namespace salon
