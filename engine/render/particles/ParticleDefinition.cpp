/*
 * Copies an emitter's settings from a property list into a ParticleDefinition, giving each number
 * a fallback for a missing key. Reader pairs values with their variances and builds the colour
 * keys; fromPropertyList names the other keys and picks their fallbacks. Settings for both modes
 * are read whatever the mode, and the picture text is passed on undecoded.
 */
#include "engine/render/particles/ParticleDefinition.h"

#include "engine/render/particles/PropertyList.h"

#include <algorithm>

namespace eng {
namespace {

// No phone draws more than this; a file asking for millions is broken, not ambitious.
constexpr int kParticleLimit = 20000;

// Borrows the list by reference, so it must not outlive it.
class Reader {
  public:
    explicit Reader(const PropertyList& list) : list_(list) {}

    [[nodiscard]] float number(const std::string& key, float fallback) const {
        return static_cast<float>(list_.number(key, fallback));
    }
    [[nodiscard]] Varied varied(const std::string& key, const std::string& varianceKey,
                                float fallback) const {
        return {number(key, fallback), number(varianceKey, 0)};
    }
    [[nodiscard]] Vec2 vec(const std::string& xKey, const std::string& yKey) const {
        return {number(xKey, 0), number(yKey, 0)};
    }
    // For "startColor" the keys are "startColorRed", "startColorVarianceRed" and so on. Missing
    // ones leave opaque white that does not vary.
    [[nodiscard]] VariedColor color(const std::string& prefix) const {
        const std::string v = prefix + "Variance";
        return {
            {number(prefix + "Red", 1), number(prefix + "Green", 1), number(prefix + "Blue", 1),
             number(prefix + "Alpha", 1)},
            {number(v + "Red", 0), number(v + "Green", 0), number(v + "Blue", 0), number(v + "Alpha", 0)}};
    }
    [[nodiscard]] uint32_t blendFactor(const std::string& key, uint32_t fallback) const {
        const double f = list_.number(key, fallback);
        // Tested before the cast, since converting an out-of-range double to uint32_t is
        // undefined. 770 passes; -1 and 70000 give the fallback, as does NaN, which fails the
        // comparison.
        return f >= 0 && f <= 0xFFFF ? static_cast<uint32_t>(f) : fallback;
    }

  private:
    const PropertyList& list_;
};

} // namespace

ParticleDefinition ParticleDefinition::fromPropertyList(const PropertyList& list) {
    const Reader r(list);
    ParticleDefinition d;
    d.mode = r.number("emitterType", 0) == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
    // Clamped as a float before the cast, so a huge value cannot overflow the int: 50000 becomes
    // 20000 and -5 becomes 0.
    d.maxParticles =
        static_cast<int>(std::clamp(r.number("maxParticles", 0), 0.0f, static_cast<float>(kParticleLimit)));
    d.duration = r.number("duration", kForever);
    // The fallback covers a missing key; an explicit 0 is kept and makes emissionRate infinite.
    d.lifespan = r.varied("particleLifespan", "particleLifespanVariance", 1);
    d.angle = r.varied("angle", "angleVariance", 0);
    d.sourcePosition = r.vec("sourcePositionx", "sourcePositiony");
    d.sourcePositionVariance = r.vec("sourcePositionVariancex", "sourcePositionVariancey");
    d.startSize = r.varied("startParticleSize", "startParticleSizeVariance", 10);
    d.finishSize = r.varied("finishParticleSize", "finishParticleSizeVariance", kSameAsStart);
    d.startColor = r.color("startColor");
    d.finishColor = r.color("finishColor");
    d.rotationStart = r.varied("rotationStart", "rotationStartVariance", 0);
    d.rotationEnd = r.varied("rotationEnd", "rotationEndVariance", 0);

    d.gravity = r.vec("gravityx", "gravityy");
    d.speed = r.varied("speed", "speedVariance", 0);
    // The variance keys here shorten Acceleration to Accel; spelled out in full, they would look
    // up a different key.
    d.radialAcceleration = r.varied("radialAcceleration", "radialAccelVariance", 0);
    d.tangentialAcceleration = r.varied("tangentialAcceleration", "tangentialAccelVariance", 0);

    d.maxRadius = r.varied("maxRadius", "maxRadiusVariance", 0);
    d.minRadius = r.varied("minRadius", "minRadiusVariance", 0);
    d.rotatePerSecond = r.varied("rotatePerSecond", "rotatePerSecondVariance", 0);

    d.blend = {r.blendFactor("blendFuncSource", gl::kSrcAlpha),
               r.blendFactor("blendFuncDestination", gl::kOneMinusSrcAlpha)};
    d.textureFileName = list.string("textureFileName");
    d.textureImageData = list.string("textureImageData");
    return d;
}

} // namespace eng
