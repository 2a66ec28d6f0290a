#pragma once
// What a particle-designer file says about an emitter, with every key it may leave out filled
// with a harmless default. Angles are in degrees (0 = right, counter-clockwise), sizes are
// diameters in points, times in seconds, colours 0..1.

#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"

#include <limits>
#include <string>

namespace eng {

class PropertyList;

// A value and how far a particle's value may stray from it either way.
struct Varied {
    float base = 0;
    float variance = 0;
};

struct VariedColor {
    Color4F base;
    Color4F variance{0, 0, 0, 0};
};

enum class EmitterMode { Gravity, Radius };

struct ParticleDefinition {
    static constexpr float kForever = -1;
    // A finish size of this value means "keep the start size".
    static constexpr float kSameAsStart = -1;

    EmitterMode mode = EmitterMode::Gravity;
    int maxParticles = 0;
    float duration = kForever;

    Varied lifespan{1, 0};
    Varied angle;
    Vec2 sourcePosition;
    Vec2 sourcePositionVariance;
    Varied startSize{10, 0};
    Varied finishSize{kSameAsStart, 0};
    VariedColor startColor;
    VariedColor finishColor;
    Varied rotationStart;
    Varied rotationEnd;

    // Gravity mode: particles fly off and are pulled.
    Vec2 gravity;
    Varied speed;
    Varied radialAcceleration;
    Varied tangentialAcceleration;

    // Radius mode: particles circle the source while their radius goes from max to min.
    Varied maxRadius;
    Varied minRadius;
    Varied rotatePerSecond;

    BlendFunc blend = BlendFunc::alphaNonPremultiplied();
    std::string textureFileName;
    // Base64 of a gzip or zlib stream holding a PNG or TIFF; empty when the picture is a file.
    std::string textureImageData;

    // Enough particles per second that a full emitter stays full. A lifespan of 0 (the particles
    // live by their variance alone) makes it infinite: every free slot fills at once, a burst.
    [[nodiscard]] float emissionRate() const {
        return lifespan.base > 0 ? static_cast<float>(maxParticles) / lifespan.base
                                 : std::numeric_limits<float>::infinity();
    }

    // Reads the standard particle-designer keys; unknown keys are ignored.
    static ParticleDefinition fromPropertyList(const PropertyList& list);
};

} // namespace eng
