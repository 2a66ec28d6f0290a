#pragma once
// One particle and the rules that move it. A particle lives in the space its emitter had when
// it was born (`frame` maps that space to the world), so moving the emitter afterwards leaves it
// where it is.

#include "engine/core/Geometry.h"

namespace eng {

class Random;
struct ParticleDefinition;

struct Particle {
    Affine frame;
    Vec2 position; // in `frame` space; the emitter sat at its origin
    float timeLeft = 0;

    // Gravity mode.
    Vec2 velocity;
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;

    // Radius mode (radians, points, per second).
    float angle = 0;
    float angularSpeed = 0;
    float radius = 0;
    float radiusSpeed = 0;

    Color4F color;
    Color4F colorSpeed{0, 0, 0, 0};
    float size = 0;
    float sizeSpeed = 0;
    float rotation = 0; // degrees, clockwise on screen like node rotations
    float rotationSpeed = 0;
};

// Draws every variance from `random` in a fixed order, so a seeded run repeats.
Particle spawnParticle(const ParticleDefinition& def, const Affine& frame, Random& random);
// Advances by dt; false once the particle has died.
bool stepParticle(Particle& p, const ParticleDefinition& def, float dt);

} // namespace eng
