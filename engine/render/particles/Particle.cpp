/*
 * Creates particles from a definition's varied values and moves them over time. spawnParticle
 * draws the start and finish values once and turns each difference into a per-second speed, so
 * stepParticle needs no randomness and just integrates. Both must be given the same mode, because
 * it decides which fields are filled at birth and read later.
 */
#include "engine/render/particles/Particle.h"

#include "engine/core/Random.h"
#include "engine/render/particles/ParticleDefinition.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kRadiansPerDegree = static_cast<float>(M_PI / 180.0);

float pick(const Varied& v, Random& random) {
    return v.base + v.variance * random.minusOneToOne();
}

// Separate statements keep the draws in r, g, b, a order. Clamping both the start and finish
// colours keeps the fade between them in 0..1 too, rounding aside.
Color4F pick(const VariedColor& c, Random& random) {
    auto channel = [&random](float base, float variance) {
        return std::clamp(base + variance * random.minusOneToOne(), 0.0f, 1.0f);
    };
    const float r = channel(c.base.r, c.variance.r);
    const float g = channel(c.base.g, c.variance.g);
    const float b = channel(c.base.b, c.variance.b);
    const float a = channel(c.base.a, c.variance.a);
    return {r, g, b, a};
}

// The minus signs put the particle opposite its angle: angle 0 with radius 10 gives (-10, 0), left
// of the emitter.
Vec2 radiusModePosition(float angle, float radius) {
    return {-std::cos(angle) * radius, -std::sin(angle) * radius};
}

} // namespace

Particle spawnParticle(const ParticleDefinition& def, const Affine& frame, Random& random) {
    Particle p;
    p.frame = frame;
    // Variance can push this below zero; it then counts as 0, and the first step ends the
    // particle.
    const float life = std::max(0.0f, pick(def.lifespan, random));
    p.timeLeft = life;
    // Changes spread over the whole life; one that dies at once needs none.
    const float perLife = life > 0 ? 1.0f / life : 0.0f;

    // An offset from the emitter alone; ParticleEmitter applies sourcePosition to its node. Braces
    // evaluate left to right, so x is drawn before y.
    p.position = {def.sourcePositionVariance.x * random.minusOneToOne(),
                  def.sourcePositionVariance.y * random.minusOneToOne()};

    const float startSize = std::max(0.0f, pick(def.startSize, random));
    const float finishSize = def.finishSize.base == ParticleDefinition::kSameAsStart
                                 ? startSize
                                 : std::max(0.0f, pick(def.finishSize, random));
    p.size = startSize;
    // From 8 to 20 over 2 seconds: 12 * 0.5 = 6 points per second.
    p.sizeSpeed = (finishSize - startSize) * perLife;

    p.color = pick(def.startColor, random);
    const Color4F finish = pick(def.finishColor, random);
    p.colorSpeed = {(finish.r - p.color.r) * perLife, (finish.g - p.color.g) * perLife,
                    (finish.b - p.color.b) * perLife, (finish.a - p.color.a) * perLife};

    p.rotation = pick(def.rotationStart, random);
    p.rotationSpeed = (pick(def.rotationEnd, random) - p.rotation) * perLife;

    const float angle = pick(def.angle, random) * kRadiansPerDegree;
    if (def.mode == EmitterMode::Gravity) {
        const float speed = pick(def.speed, random);
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.radialAcceleration = pick(def.radialAcceleration, random);
        p.tangentialAcceleration = pick(def.tangentialAcceleration, random);
    } else {
        // Radius mode circles the emitter itself: the source variance does not apply.
        p.angle = angle;
        p.radius = pick(def.maxRadius, random);
        p.radiusSpeed = (pick(def.minRadius, random) - p.radius) * perLife;
        p.angularSpeed = pick(def.rotatePerSecond, random) * kRadiansPerDegree;
        p.position = radiusModePosition(p.angle, p.radius);
    }
    return p;
}

bool stepParticle(Particle& p, const ParticleDefinition& def, float dt) {
    p.timeLeft -= dt;
    if (p.timeLeft <= 0) return false;

    if (def.mode == EmitterMode::Gravity) {
        // Radial pushes away from where the emitter was, tangential turns around it.
        Vec2 radial;
        if (const float len = p.position.length(); len > 0) radial = p.position / len;
        const Vec2 tangential{-radial.y, radial.x};
        const Vec2 acceleration =
            radial * p.radialAcceleration + tangential * p.tangentialAcceleration + def.gravity;
        // Velocity changes first and the move uses the new value: from rest, an acceleration of
        // 100 over 0.1 s gives speed 10 and a move of 1.
        p.velocity += acceleration * dt;
        p.position += p.velocity * dt;
    } else {
        p.angle += p.angularSpeed * dt;
        p.radius += p.radiusSpeed * dt;
        p.position = radiusModePosition(p.angle, p.radius);
    }

    p.color = {p.color.r + p.colorSpeed.r * dt, p.color.g + p.colorSpeed.g * dt,
               p.color.b + p.colorSpeed.b * dt, p.color.a + p.colorSpeed.a * dt};
    // Rounding could carry a particle shrinking to 0 slightly below it.
    p.size = std::max(0.0f, p.size + p.sizeSpeed * dt);
    p.rotation += p.rotationSpeed * dt;
    return true;
}

} // namespace eng
