#include "engine/render/particles/ParticleEmitter.h"

#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/render/particles/ParticleFile.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace eng {
namespace {

uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

} // namespace

Ptr<ParticleEmitter> ParticleEmitter::create(const std::string& plist) {
    return make<ParticleEmitter>(plist);
}

ParticleEmitter::ParticleEmitter(std::string plist) : plist_(std::move(plist)) {
    if (std::optional<ParticleFile> f = loadParticleFile(plist_)) {
        def_ = std::move(f->definition);
        texture_ = std::move(f->texture);
        loaded_ = true;
        active_ = true;
        setPosition(def_.sourcePosition);
        particles_.reserve(static_cast<size_t>(def_.maxParticles));
        // Room for the most particles at once (within reason for a bad file): drawing them
        // then never allocates.
        constexpr int kReservedAtMost = 2000;
        const auto most = static_cast<size_t>(std::clamp(def_.maxParticles, 0, kReservedAtMost));
        vertices_.reserve(most * 4);
        indices_.reserve(most * 6);
    }
    scheduleUpdate();
}

void ParticleEmitter::onEnter() {
    Node::onEnter();
    // Taken out of a tree with cleanup and put back: it still has to run.
    scheduleUpdate();
}

void ParticleEmitter::stopSystem() {
    active_ = false;
    emitCounter_ = 0;
}

void ParticleEmitter::resetSystem() {
    particles_.clear();
    active_ = loaded_;
    elapsed_ = 0;
    emitCounter_ = 0;
}

void ParticleEmitter::emit(float dt) {
    const size_t capacity = static_cast<size_t>(def_.maxParticles);
    const float rate = def_.emissionRate();
    if (particles_.size() < capacity && rate > 0) {
        const float interval = 1.0f / rate; // 0 for a burst: every free slot fills now
        emitCounter_ += dt;
        // At 60 particles a second and 60 frames, one leaves every frame: the counter reaches
        // the interval exactly, give or take rounding.
        constexpr float kSlack = 1e-6f;
        if (emitCounter_ + kSlack >= interval) {
            const Affine frame = getNodeToWorldTransform();
            Random& random = Director::get().getRandom();
            while (particles_.size() < capacity && emitCounter_ + kSlack >= interval) {
                particles_.push_back(spawnParticle(def_, frame, random));
                emitCounter_ -= interval;
            }
        }
    }
    // The duration runs on while the emitter is full.
    elapsed_ += dt;
    if (def_.duration >= 0 && elapsed_ > def_.duration) stopSystem();
}

void ParticleEmitter::update(float dt) {
    if (active_) emit(dt);
    // Swap-and-pop keeps the step linear; drawing order among particles carries no meaning.
    for (size_t i = 0; i < particles_.size();) {
        if (stepParticle(particles_[i], def_, dt)) {
            ++i;
        } else {
            particles_[i] = particles_.back();
            particles_.pop_back();
        }
    }
    if (autoRemove_ && !active_ && particles_.empty() && getParent()) {
        Ptr<Node> keepAlive(this);
        removeFromParent();
    }
}

std::vector<Vec2> ParticleEmitter::getParticleWorldPositions() const {
    std::vector<Vec2> out;
    out.reserve(particles_.size());
    for (const Particle& p : particles_)
        out.push_back(p.frame.apply(p.position));
    return out;
}

void ParticleEmitter::draw(DrawContext& ctx, const Affine& nodeToTarget) {
    if (!ctx.renderer || particles_.empty() || !texture_) return;
    // The particles are in the world; the target is reached from the world the way this node
    // reaches it. A carrier shrunk to nothing has no inverse: then the target is the world
    // itself, as the window's is, and the particles stay visible where they are.
    const Affine nodeToWorld = getNodeToWorldTransform();
    const bool invertible = nodeToWorld.a * nodeToWorld.d - nodeToWorld.b * nodeToWorld.c != 0;
    const Affine worldToTarget = invertible ? nodeToTarget * nodeToWorld.inverse() : Affine::identity();
    const Color3B tint = getColor();
    const float opacity = static_cast<float>(getOpacity()) / 255.0f;

    vertices_.clear();
    indices_.clear();
    for (const Particle& p : particles_) {
        const Affine toTarget = worldToTarget * p.frame;
        const float half = p.size * 0.5f;
        // Clockwise on screen for positive degrees, as node rotations turn.
        const double r = -static_cast<double>(p.rotation) * M_PI / 180.0;
        const auto cs = static_cast<float>(std::cos(r)) * half, sn = static_cast<float>(std::sin(r)) * half;
        const Vec2 right{cs, sn}, up{-sn, cs};
        const Color4B color{toByte(p.color.r * tint.r / 255.0f), toByte(p.color.g * tint.g / 255.0f),
                            toByte(p.color.b * tint.b / 255.0f), toByte(p.color.a * opacity)};
        const int first = static_cast<int>(vertices_.size());
        vertices_.push_back({toTarget.apply(p.position - right - up), color, {0, 1}});
        vertices_.push_back({toTarget.apply(p.position + right - up), color, {1, 1}});
        vertices_.push_back({toTarget.apply(p.position + right + up), color, {1, 0}});
        vertices_.push_back({toTarget.apply(p.position - right + up), color, {0, 0}});
        for (int k : {0, 1, 2, 0, 2, 3})
            indices_.push_back(first + k);
    }
    ctx.renderer->drawTriangles(texture_.get(), vertices_.data(), vertices_.size(), indices_.data(),
                                indices_.size(), def_.blend);
}

void ParticleEmitter::dumpExtra(nlohmann::json& out) const {
    out["particles"] = getParticleCount();
    out["active"] = active_;
}

} // namespace eng
