#pragma once
// A particle emitter made from a particle-designer file. Particles, once emitted, move in the
// world, not with the emitter: one carried by a moving tool leaves a trail. The emitter's own
// position is where new particles start; its content size stays 0.
//
// A file that cannot be used (missing, damaged) is logged once and gives an emitter that never
// emits, so the game carries on without the effect.

#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/particles/Particle.h"
#include "engine/render/particles/ParticleDefinition.h"

#include <string>
#include <vector>

namespace eng {

class ParticleEmitter : public Node {
  public:
    // Looks `plist` up through the search folders. The emitter starts where the file's designer
    // placed it and emits from its first frame in the running scene.
    static Ptr<ParticleEmitter> create(const std::string& plist);
    explicit ParticleEmitter(std::string plist);

    [[nodiscard]] const char* className() const override { return "ParticleEmitter"; }

    // Stops emitting; live particles play out.
    void stopSystem();
    // Starts anew: the live particles go and emission restarts from the current position.
    void resetSystem();
    // Emitting now (false once a finite duration is over, after stopSystem, or for a bad file).
    [[nodiscard]] bool isActive() const { return active_; }
    [[nodiscard]] int getParticleCount() const { return static_cast<int>(particles_.size()); }
    // Once emission has stopped and the last particle has died, the emitter leaves its parent.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    [[nodiscard]] bool isAutoRemoveOnFinish() const { return autoRemove_; }

    // False when the file could not be used.
    [[nodiscard]] bool isLoaded() const { return loaded_; }
    [[nodiscard]] const ParticleDefinition& getDefinition() const { return def_; }
    [[nodiscard]] Texture* getTexture() const { return texture_.get(); }
    [[nodiscard]] const std::string& getFileName() const { return plist_; }
    // Where the live particles are, in world space.
    [[nodiscard]] std::vector<Vec2> getParticleWorldPositions() const;

    void onEnter() override;
    void update(float dt) override;
    void draw(DrawContext& ctx, const Affine& nodeToTarget) override;
    [[nodiscard]] const std::string* pictureName() const override { return &plist_; }
    void dumpExtra(nlohmann::json& out) const override;

  private:
    void emit(float dt);

    std::string plist_;
    ParticleDefinition def_;
    Ptr<Texture> texture_;
    bool loaded_ = false;
    bool active_ = false;
    bool autoRemove_ = false;
    float elapsed_ = 0;
    float emitCounter_ = 0;
    std::vector<Particle> particles_;
    // Kept between frames so drawing does not allocate.
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace eng
