// How an emitter behaves over frames: ending and removing itself, emitting for ever, leaving its
// particles in the world when it moves, restarting, repeating under a seed, and what it draws.
#include "ParticleTestSupport.h"

#include <nlohmann/json.hpp>

using namespace eng;
using engtest::particleData;
using engtest::ParticleDrawRecorder;
using engtest::ParticleTest;

namespace {

// Averages the four corners, so the result is the middle of the square whatever its rotation or
// corner order. It relies on each particle owning four consecutive vertices: quad 2 reads vertices
// 8 to 11.
Vec2 quadCentre(const ParticleDrawRecorder::Triangles& call, size_t quad) {
    Vec2 sum;
    for (size_t k = 0; k < 4; ++k)
        sum += call.vertices[quad * 4 + k].pos;
    return sum / 4;
}

// Matches a point to any particle, so the checks do not depend on the order in which particles are
// drawn. With an empty list the answer stays 1e30, which fails a nearness check instead of passing
// it.
float distanceToNearest(Vec2 p, const std::vector<Vec2>& among) {
    float best = 1e30f;
    for (const Vec2& q : among)
        best = std::min(best, p.distance(q));
    return best;
}

} // namespace

TEST_F(ParticleTest, FiniteEmitterRemovesItselfOnlyAfterItsLastParticleDies) {
    Scene* scene = runScene();
    // This reference keeps the emitter alive after it leaves the scene, so its parent and particle
    // count can still be read at the end.
    Ptr<ParticleEmitter> burst = ParticleEmitter::create(particleData("fixtures/gravity-burst.plist"));
    burst->setAutoRemoveOnFinish(true);
    scene->addChild(burst, 0, 100);
    frames(15); // past the 0.2 s of emission
    EXPECT_FALSE(burst->isActive());
    EXPECT_GT(burst->getParticleCount(), 0);
    EXPECT_EQ(scene->getChildByTag(100), burst.get());

    nlohmann::json dump;
    burst->dump(dump);
    EXPECT_EQ(dump["class"], "ParticleEmitter");
    EXPECT_EQ(dump["picture"], particleData("fixtures/gravity-burst.plist"));
    EXPECT_EQ(dump["particles"], burst->getParticleCount());
    EXPECT_EQ(dump["active"], false);

    int framesRun = 0;
    // The limit of 120 frames ends the loop even if the emitter never leaves. Since the count is
    // checked before each frame, removal has to come in the same frame as the last particle's
    // death.
    while (burst->getParent() && framesRun < 120) {
        EXPECT_GT(burst->getParticleCount(), 0) << "still in the tree with nothing left to show";
        frames(1);
        ++framesRun;
    }
    EXPECT_EQ(scene->getChildByTag(100), nullptr);
    EXPECT_EQ(burst->getParticleCount(), 0);
    EXPECT_GT(framesRun, 10); // lives of up to 0.75 s outlast the emission
}

TEST_F(ParticleTest, EmitterWithoutAutoRemoveStaysAndDurationForeverKeepsEmitting) {
    Scene* scene = runScene();
    auto burst = ParticleEmitter::create(particleData("fixtures/gravity-burst.plist"));
    auto forever = ParticleEmitter::create(particleData("fixtures/still-defaults.plist"));
    scene->addChild(burst);
    scene->addChild(forever);
    // Ten seconds at 60 frames a second: long enough for the burst to run dry and for the endless
    // emitter to level off near 10 * 4 = 40 particles. The check below allows one fewer.
    frames(600);
    EXPECT_EQ(burst->getParent(), scene);
    EXPECT_EQ(burst->getParticleCount(), 0);
    EXPECT_TRUE(forever->isActive());
    // Ten a second, each living four seconds: the emitter is full.
    EXPECT_GE(forever->getParticleCount(), 39);

    forever->stopSystem();
    frames(1);
    EXPECT_FALSE(forever->isActive());
    EXPECT_GT(forever->getParticleCount(), 0) << "stopping lets live particles play out";
}

TEST_F(ParticleTest, ParticlesStayInTheWorldWhenTheEmitterMoves) {
    ParticleDrawRecorder renderer;
    director().setRenderer(&renderer);
    Scene* scene = runScene();
    auto tool = Node::create();
    tool->setPosition(100, 100);
    tool->setScale(2);
    scene->addChild(tool);
    auto emitter = ParticleEmitter::create(particleData("fixtures/still-defaults.plist"));
    // Under the tool's scale of 2 this offset becomes 20 points, so the source is at (120, 100) in
    // the world, and at (320, 400) once the tool has moved.
    emitter->setPosition(10, 0);
    tool->addChild(emitter);
    frames(30);
    const std::vector<Vec2> before = emitter->getParticleWorldPositions();
    ASSERT_GE(before.size(), 4u);
    for (const Vec2& p : before)
        EXPECT_NEAR(p.distance({120, 100}), 0, 1e-3);

    tool->setPosition(300, 400);
    // Forget the earlier frames' batches, so that the count below covers just the 12 frames after
    // the move.
    renderer.calls.clear();
    frames(12);
    const std::vector<Vec2> after = emitter->getParticleWorldPositions();
    ASSERT_GT(after.size(), before.size());
    size_t atOldPlace = 0, atNewPlace = 0;
    for (const Vec2& p : after) {
        atOldPlace += p.distance({120, 100}) < 1e-3f;
        atNewPlace += p.distance({320, 400}) < 1e-3f;
    }
    // No early particle has died yet: 42 frames are 0.7 s of a four second life. The two counts
    // together also rule out any particle lying between the old and new places.
    EXPECT_EQ(atOldPlace, before.size());
    EXPECT_EQ(atNewPlace, after.size() - before.size());

    // One batch per frame, in the file's blend, each particle a 16-point square scaled as the
    // tool was when the particle was born, drawn where the particle is in the world.
    ASSERT_FALSE(renderer.calls.empty());
    const ParticleDrawRecorder::Triangles& last = renderer.calls.back();
    EXPECT_EQ(renderer.calls.size(), 12u);
    EXPECT_EQ(last.texture, emitter->getTexture());
    EXPECT_EQ(last.blend, BlendFunc::alphaNonPremultiplied());
    ASSERT_EQ(last.vertices.size(), after.size() * 4);
    ASSERT_EQ(last.indices.size(), after.size() * 6);
    for (size_t q = 0; q < after.size(); ++q) {
        EXPECT_NEAR(distanceToNearest(quadCentre(last, q), after), 0, 1e-3);
        // The first two vertices are neighbouring corners, so their distance is the side: 16
        // points times the tool's scale of 2.
        EXPECT_NEAR(last.vertices[q * 4].pos.distance(last.vertices[q * 4 + 1].pos), 32, 1e-3);
    }

    // Drawn into another target (a render texture), the world maps through that target.
    renderer.calls.clear();
    DrawContext ctx{&renderer};
    // Visiting the scene directly draws it without running a frame, so the positions in after
    // still hold. The shift is added back before comparing.
    scene->visit(ctx, Affine::translation(-300, -400));
    ASSERT_EQ(renderer.calls.size(), 1u);
    EXPECT_NEAR(distanceToNearest(quadCentre(renderer.calls[0], 0) + Vec2{300, 400}, after), 0, 1e-3);
    director().setRenderer(nullptr);
}

TEST_F(ParticleTest, ResetClearsAndStartsAnewAtTheCurrentPosition) {
    Scene* scene = runScene();
    auto burst = ParticleEmitter::create(particleData("fixtures/gravity-burst.plist"));
    scene->addChild(burst);
    // A third of a second: emission is over, but some particles are still alive for the reset to
    // clear.
    frames(20);
    ASSERT_FALSE(burst->isActive());
    ASSERT_GT(burst->getParticleCount(), 0);

    burst->setPosition(400, 500);
    burst->resetSystem();
    EXPECT_TRUE(burst->isActive());
    EXPECT_EQ(burst->getParticleCount(), 0);
    frames(1);
    ASSERT_GT(burst->getParticleCount(), 0);
    // 150 points a second at most: one frame away from the new source.
    for (const Vec2& p : burst->getParticleWorldPositions())
        EXPECT_LT(p.distance({400, 500}), 3.0f);
    frames(20);
    EXPECT_FALSE(burst->isActive()) << "the restarted emission ends after its duration again";
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticles) {
    Scene* scene = runScene();
    auto run = [scene](uint32_t seed) {
        // Seeding comes before the emitter is created, so everything it draws from the director's
        // shared generator starts from the same state.
        director().getRandom().seed(seed);
        auto emitter = ParticleEmitter::create(particleData("Comet.plist"));
        scene->addChild(emitter);
        frames(30);
        // Taken out so that it does not run beside the next run's emitter; the local reference
        // still lets its positions be read.
        emitter->removeFromParent();
        return emitter->getParticleWorldPositions();
    };
    const std::vector<Vec2> first = run(42);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(run(42), first);
    // Without this, an emitter that ignored the generator would pass the check above.
    EXPECT_NE(run(43), first);
}

TEST_F(ParticleTest, RadiusModeCirclesTheSourceWhileTheRadiusShrinks) {
    Scene* scene = runScene();
    auto emitter = ParticleEmitter::create(particleData("fixtures/radius-integers-zlib.plist"));
    emitter->setPosition(200, 300);
    scene->addChild(emitter);
    frames(90);
    const std::vector<Vec2> positions = emitter->getParticleWorldPositions();
    ASSERT_GT(positions.size(), 20u);
    float nearest = 1e30f, farthest = 0;
    for (const Vec2& p : positions) {
        const float r = p.distance({200, 300});
        nearest = std::min(nearest, r);
        farthest = std::max(farthest, r);
    }
    // 50 shrinking to 10 over a 2 s life; the oldest are 1.5 s old.
    EXPECT_GE(nearest, 10 - 1e-3);
    EXPECT_LE(farthest, 50 + 1e-3);
    // After 90 frames the oldest radius is about 50 - 40 * 1.5 / 2 = 20.
    EXPECT_LT(nearest, 25);
    // A radius above 45 needs a particle younger than 0.25 s, so this also shows that emission is
    // still going on.
    EXPECT_GT(farthest, 45);
}
