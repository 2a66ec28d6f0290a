// What the renderer draws, in one window: cards plain, tinted, turning and mirrored; a render
// texture holding a muddy "before" picture that an eraser rubs away to show the clean face
// beneath; a label and a particle emitter.
//
//   example_render_showcase                      a window until it is closed
//   example_render_showcase --frames 120         that many frames, then exit
//   example_render_showcase --shot out.png       90 frames (or --frames N), save the last, exit
//   example_render_showcase --zoom 0.5           the window at half size (the frame stays 640 x 1136)
//
// It runs the same in a real window (xvfb-run) and with SDL_VIDEODRIVER=offscreen; the frames
// are identical, since every picture is made here and time is counted in frames.

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/Application.h"
#include "engine/platform/SdlWindowDriver.h"
#include "engine/render/Label.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/render/particles/ParticleEmitter.h"

#include <SDL.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

using namespace eng;

namespace {

// A picture painted pixel by pixel (origin top-left), straight alpha.
Ptr<Texture> paint(const std::string& key, int w, int h, const std::function<Color4B(float x, float y)>& at) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color4B c = at(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    Ptr<Texture> t = Director::get().getTextureCache().addSurface(key, s);
    SDL_FreeSurface(s);
    return t;
}

uint8_t coverage(float inside) {
    return static_cast<uint8_t>(std::lround(std::clamp(inside, 0.0f, 1.0f) * 255));
}

// A card with an arrow pointing right and a dot in its top-left corner: turns and mirrors show.
Ptr<Texture> cardPicture() {
    return paint("card", 110, 110, [](float x, float y) -> Color4B {
        const float edge = std::min({x, y, 110 - x, 110 - y});
        const uint8_t a = coverage(edge);
        if (edge < 6) return {120, 70, 110, a};
        if (std::hypot(x - 22, y - 22) < 9) return {60, 110, 230, 255};
        const bool shaft = x > 25 && x < 65 && std::abs(y - 55) < 9;
        const bool head = x >= 65 && x < 92 && std::abs(y - 55) < (92 - x) * 1.1f;
        if (shaft || head) return {230, 60, 80, 255};
        return {255, 250, 245, 255};
    });
}

Ptr<Texture> facePicture() {
    return paint("face", 300, 340, [](float x, float y) -> Color4B {
        const float d = std::hypot((x - 150) / 140, (y - 170) / 165);
        const uint8_t a = coverage((1 - d) * 80);
        const bool eye = std::hypot(x - 105, y - 145) < 16 || std::hypot(x - 195, y - 145) < 16;
        const bool smile = std::abs(std::hypot(x - 150, y - 190) - 70) < 5 && y > 215;
        if (eye || smile) return {90, 50, 60, a};
        const float blush = std::max(0.0f, 1 - std::hypot(x - 90, y - 210) / 30) +
                            std::max(0.0f, 1 - std::hypot(x - 210, y - 210) / 30);
        return {255, static_cast<uint8_t>(224 - 40 * blush), static_cast<uint8_t>(205 - 30 * blush), a};
    });
}

// The "before": a face covered in green clay, blotchy.
Ptr<Texture> clayPicture() {
    return paint("clay", 300, 340, [](float x, float y) -> Color4B {
        const float d = std::hypot((x - 150) / 140, (y - 170) / 165);
        const uint8_t a = coverage((1 - d) * 80);
        const float blotch =
            0.5f + 0.25f * std::sin(x * 0.11f) * std::cos(y * 0.07f) + 0.25f * std::sin((x + y) * 0.05f);
        return {static_cast<uint8_t>(120 + 40 * blotch), static_cast<uint8_t>(160 + 40 * blotch), 110, a};
    });
}

// Opaque core, soft rim: an eraser with a clean edge.
Ptr<Texture> brushPicture() {
    return paint("brush", 56, 56, [](float x, float y) -> Color4B {
        return {255, 255, 255, coverage((28 - std::hypot(x - 28, y - 28)) / 12)};
    });
}

class Showcase final : public Application {
  public:
    bool applicationDidFinishLaunching() override {
        Director& director = Director::get();
        director.getRandom().seed(7); // the sparkles repeat, so two runs give the same frames
        FileUtils& files = director.getFileUtils();
        files.setRoots({"/usr/share/fonts/truetype/liberation",
                        std::string(SALON_SOURCE_DIR) + "/tests/data/particles"});

        auto scene = Scene::create();
        scene->addChild(ColorLayer::create({250, 228, 236, 255}));

        // Cards: plain, tinted, turning, mirrored.
        const Ptr<Texture> card = cardPicture();
        for (int i = 0; i < 4; ++i) {
            auto s = Sprite::createWithTexture(card);
            s->setPosition({110.0f + 140.0f * static_cast<float>(i), 900});
            scene->addChild(s);
            if (i == 1) s->setColor({255, 170, 120});
            if (i == 2) {
                s->setRotation(30);
                s->runAction(act::repeatForever(act::rotateBy(4.0f, 360)));
            }
            if (i == 3) s->setFlippedX(true);
        }

        auto face = Sprite::createWithTexture(facePicture());
        face->setPosition({320, 520});
        scene->addChild(face);

        // The snapshot: the clay face drawn into a window-size render texture over the clean face.
        snapshot_ = RenderTexture::create();
        snapshot_->setPosition({320, 568});
        scene->addChild(snapshot_);
        auto clay = Sprite::createWithTexture(clayPicture());
        clay->setPosition(face->getPosition());
        snapshot_->beginWithClear({0, 0, 0, 0});
        snapshot_->draw(clay.get());
        snapshot_->end();

        eraser_ = Sprite::createWithTexture(brushPicture());
        eraser_->setBlendFunc({gl::kZero, gl::kOneMinusSrcAlpha});
        rubber_ = Node::create();
        scene->addChild(rubber_);
        rubber_->schedule([this](float) { rub(); }, 0, "rub");

        auto title = Label::create("Render showcase", "LiberationSans-Regular.ttf", 44);
        title->setTextColor(Color3B{120, 70, 110});
        title->setPosition({320, 1050});
        scene->addChild(title);

        auto sparkle = ParticleEmitter::create("SmallSun.plist");
        sparkle->setPosition({320, 180});
        scene->addChild(sparkle);

        director.runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { Director::get().pause(); }
    void applicationWillEnterForeground() override { Director::get().resume(); }

  private:
    // Each frame the eraser follows a looping path over the face, one stamp per 3 points of travel.
    void rub() {
        auto along = [](float t) {
            return Vec2{320 + 110 * std::sin(t * 3.9f), 520 + 130 * std::sin(t * 2.1f + 0.6f)};
        };
        const float t0 = time_, t1 = time_ + 1.0f / 60.0f;
        time_ = t1;
        const Vec2 a = along(t0), b = along(t1);
        const int stamps = std::max(1, static_cast<int>(a.distance(b) / 3));
        snapshot_->begin();
        for (int k = 0; k < stamps; ++k) {
            eraser_->setPosition(a.lerp(b, static_cast<float>(k) / static_cast<float>(stamps)));
            snapshot_->draw(eraser_.get());
        }
        snapshot_->end();
        snapshot_->flush();
    }

    Ptr<RenderTexture> snapshot_;
    Ptr<Sprite> eraser_;
    Ptr<Node> rubber_;
    float time_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    int frames = -1;
    float zoom = 1;
    std::string shot;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--frames") == 0 && hasValue)
            frames = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--shot") == 0 && hasValue)
            shot = argv[++i];
        else if (std::strcmp(argv[i], "--zoom") == 0 && hasValue)
            zoom = static_cast<float>(std::atof(argv[++i]));
        else {
            std::fprintf(stderr, "usage: %s [--frames N] [--shot FILE] [--zoom F]\n", argv[0]);
            return 2;
        }
    }
    if (!shot.empty() && frames < 0) frames = 90;

    Showcase app;
    WindowSettings window{{640, 1136}, zoom, "Render showcase"};
    window.keepFrame = !shot.empty();
    SdlWindowDriver driver(window);
    if (!driver.start(app)) return 1;
    driver.run(frames);
    if (!shot.empty()) {
        if (!driver.saveScreenshot(shot)) return 1;
        std::printf("saved %s after %llu frames (%s renderer)\n", shot.c_str(),
                    static_cast<unsigned long long>(Director::get().getFrameCount()),
                    driver.renderer()->backendName());
    }
    return 0;
}
