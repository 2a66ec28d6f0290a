#pragma once
// Shared ground for the particle tests: the real and fixture files, a temp folder as the only
// resource root (it holds the "particle.png" several files name), captured log lines and a
// renderer that records what it is asked to draw.

#include "TestSupport.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticleEmitter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace engtest {

// SALON_TEST_DATA when set, else the data folder beside this file's own.
inline std::string particleData(const std::string& name) {
    const char* root = std::getenv("SALON_TEST_DATA");
    const std::string data =
        root && *root ? std::string(root)
                      : (std::filesystem::path(__FILE__).parent_path().parent_path() / "data").string();
    return data + "/particles/" + name;
}

struct ParticleDrawRecorder : eng::Renderer {
    struct Triangles {
        eng::Texture* texture;
        std::vector<eng::Vertex> vertices;
        std::vector<int> indices;
        eng::BlendFunc blend;
    };
    std::vector<Triangles> calls;

    void drawTexturedQuad(eng::Texture*, const eng::Affine&, const eng::Rect&, const eng::Rect&, bool, bool,
                          eng::Color4B, eng::BlendFunc) override {}
    void drawSolidRect(const eng::Affine&, const eng::Rect&, eng::Color4B, eng::BlendFunc) override {}
    void drawTriangles(eng::Texture* texture, const eng::Vertex* vertices, size_t vertexCount,
                       const int* indices, size_t indexCount, eng::BlendFunc blend) override {
        calls.push_back(
            {texture, {vertices, vertices + vertexCount}, {indices, indices + indexCount}, blend});
    }
    void pushClip(const eng::Affine&, const eng::Rect&) override {}
    void popClip() override {}
    void* createTextureHandle(SDL_Surface*) override { return nullptr; }
    void destroyTextureHandle(void*) override {}
};

class ParticleTest : public EngineTest {
  protected:
    static constexpr int kParticlePngSize = 8;

    void SetUp() override {
        EngineTest::SetUp();
        char pattern[] = "/tmp/salon-particles-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, kParticlePngSize, kParticlePngSize, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        ASSERT_EQ(IMG_SavePNG(s, (dir_ + "/particle.png").c_str()), 0);
        SDL_FreeSurface(s);
        director().getFileUtils().setRoots({dir_});
        director().getRandom().seed(1);
        eng::setLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        eng::setLogSink(nullptr);
        EngineTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Writes a file into the temp folder and answers its path.
    std::string writeFile(const std::string& name, const std::string& bytes) const {
        const std::string path = dir_ + "/" + name;
        EXPECT_TRUE(eng::FileUtils::writeFileAtomically(path, bytes));
        return path;
    }

    std::string dir_;
    std::vector<std::string> logged;
};

} // namespace engtest
