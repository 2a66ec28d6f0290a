// Leaving out what an opaque cover hides: each picture's opaque boxes, found once at load, and a
// clip node that skips its children under a cover sprite. The frame must come out the same,
// pixel for pixel, as when everything is drawn, however the cover is placed; where the cover
// cannot be trusted (turned, faded, blended another way, hidden) nothing is left out.
#include "RenderTestSupport.h"

#include "engine/core/ClipNode.h"
#include "engine/core/Sprite.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/ShownTexels.h"

#include <SDL.h>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace eng;
using engtest::Pixels;
using engtest::RenderTest;

namespace {

// --- The boxes a scan finds ---

SDL_Surface* surfaceOf(int w, int h, const std::function<uint8_t(int x, int y)>& alpha) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = 200, p[1] = 100, p[2] = 50, p[3] = alpha(x, y);
        }
    return s;
}

// Texels linear sampling may read from sample points in [lo, hi] (normalised), on one axis.
void texelsRead(float lo, float hi, int size, int& first, int& last) {
    const auto s = static_cast<float>(size);
    first = std::isinf(lo) ? 0 : std::max(0, static_cast<int>(std::floor(lo * s - 0.5f)));
    last = std::isinf(hi) ? size - 1 : std::min(size - 1, static_cast<int>(std::floor(hi * s - 0.5f)) + 1);
}

struct ScanCase {
    std::string name;
    int w, h;
    std::function<uint8_t(int, int)> alpha;
    int fewestBoxes, mostBoxes; // how many boxes come out
    double leastCoveredShare;   // of the opaque texels, at least this much lies in the boxes
};
void PrintTo(const ScanCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<ScanCase> kScans = {
    {"opaque_everywhere", 200, 150, [](int, int) { return uint8_t{255}; }, 1, 1, 0.95},
    {"transparent_everywhere", 200, 150, [](int, int) { return uint8_t{0}; }, 0, 0, 0},
    // A frame round a hole, its outer rim half-transparent: four boxes round the hole.
    {"ring_with_soft_rim", 300, 260,
     [](int x, int y) {
         if (x < 3 || y < 3 || x >= 297 || y >= 257) return uint8_t{180};
         const bool hole = x >= 100 && x < 200 && y >= 80 && y < 180;
         return hole ? uint8_t{0} : uint8_t{255};
     },
     4, 4, 0.7},
    // A disc: no texel of the boxes lies outside it, however round it is.
    {"disc", 256, 256,
     [](int x, int y) {
         const double dx = x - 127.5, dy = y - 127.5;
         return dx * dx + dy * dy < 120.0 * 120.0 ? uint8_t{255} : uint8_t{0};
     },
     2, 4, 0.6},
    // Opaque bits too small to be worth a clip.
    {"speckles", 200, 200, [](int x, int y) { return (x / 20 + y / 20) % 2 ? uint8_t{255} : uint8_t{40}; }, 0,
     0, 0},
};

class OpaqueBoxesOf : public ::testing::TestWithParam<ScanCase> {};

TEST_P(OpaqueBoxesOf, BoxesHoldOnlyOpaqueTexelsDoNotOverlapAndCoverMostOfThem) {
    const ScanCase& c = GetParam();
    SDL_Surface* s = surfaceOf(c.w, c.h, c.alpha);
    const FoundTexels found = findShownTexels(s);
    SDL_FreeSurface(s);
    ASSERT_TRUE(found.scanned);
    std::vector<bool> inBox(static_cast<size_t>(c.w * c.h), false);
    int boxes = 0;
    double previousArea = 1e30;
    for (const Texture::ShownTexels& b : found.scan.opaqueBoxes) {
        if (b.empty()) continue;
        ++boxes;
        int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        texelsRead(b.u0, b.u1, c.w, x0, x1);
        texelsRead(b.v0, b.v1, c.h, y0, y1);
        const double area = double(x1 - x0 + 1) * (y1 - y0 + 1);
        EXPECT_LE(area, previousArea) << "largest first";
        previousArea = area;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                ASSERT_EQ(c.alpha(x, y), 255) << "box " << boxes << " reads texel " << x << "," << y;
                // Boxes may share the texels they read at their edges, but not their insides.
                if (x > x0 && x < x1 && y > y0 && y < y1) {
                    EXPECT_FALSE(inBox[static_cast<size_t>(y * c.w + x)])
                        << "boxes overlap at " << x << "," << y;
                    inBox[static_cast<size_t>(y * c.w + x)] = true;
                }
            }
    }
    EXPECT_GE(boxes, c.fewestBoxes);
    EXPECT_LE(boxes, c.mostBoxes);
    long opaque = 0, covered = 0;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
            if (c.alpha(x, y) == 255) {
                ++opaque;
                covered += inBox[static_cast<size_t>(y * c.w + x)] ? 1 : 0;
            }
    if (opaque > 0 && c.fewestBoxes > 0) {
        EXPECT_GE(double(covered) / double(opaque), c.leastCoveredShare);
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, OpaqueBoxesOf, ::testing::ValuesIn(kScans), engtest::CaseName());

// A picture without an alpha channel hides everything under it, its edges stretched included.
TEST(OpaqueBoxes, APictureWithoutAlphaIsOneBoxOpenOnEverySide) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 24, SDL_PIXELFORMAT_RGB24);
    const FoundTexels found = findShownTexels(s);
    SDL_FreeSurface(s);
    const Texture::ShownTexels& b = found.scan.opaqueBoxes[0];
    EXPECT_TRUE(std::isinf(b.u0) && std::isinf(b.v0) && std::isinf(b.u1) && std::isinf(b.v1));
    EXPECT_TRUE(found.scan.opaqueBoxes[1].empty());
}

// --- A clip node under a cover ---

// The cover: opaque, every texel its own colour, with a half-transparent rim, a hole and a
// see-through stripe, so that any pixel drawn wrongly under it shows.
constexpr int kCoverW = 180, kCoverH = 140;
Color4B coverTexel(int x, int y) {
    uint8_t a = 255;
    if (x < 4 || y < 4 || x >= kCoverW - 4 || y >= kCoverH - 4) a = 150;
    if (x >= 50 && x < 80 && y >= 40 && y < 90) a = 0;
    if (y >= 110 && y < 114) a = 100;
    return {static_cast<uint8_t>(x * 3), static_cast<uint8_t>(y * 5), static_cast<uint8_t>((x ^ y) & 0xFF),
            a};
}

// What lies under it: half-transparent fine stripes.
Color4B underTexel(int x, int y) {
    return {static_cast<uint8_t>(x % 2 * 255), static_cast<uint8_t>(y % 3 * 120), 200, 160};
}

struct CoverCase {
    std::string name;
    std::function<void(Sprite&)> place;
    bool hides; // the cover can be trusted, so something is left out
};
void PrintTo(const CoverCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<CoverCase> kCovers = {
    {"whole_pixels", [](Sprite& s) { s.setPosition(300, 500); }, true},
    {"half_pixels", [](Sprite& s) { s.setPosition(300.5f, 500.25f); }, true},
    {"scaled", [](Sprite& s) { s.setScale(1.7f, 0.8f); }, true},
    {"mirrored",
     [](Sprite& s) {
         s.setFlippedX(true);
         s.setFlippedY(true);
     },
     true},
    // The picture's edge texels stretched far past it (a panel reaching the screen's edge).
    {"oversized_rect",
     [](Sprite& s) {
         s.setTextureRect({-30, -20, kCoverW + 90, kCoverH + 60});
     },
     true},
    {"inner_rect",
     [](Sprite& s) {
         s.setTextureRect({10, 20, 150, 100});
     },
     true},
    {"premultiplied_blend", [](Sprite& s) { s.setBlendFunc(BlendFunc::alphaPremultiplied()); }, true},
    {"half_off_the_frame", [](Sprite& s) { s.setPosition(30, 1035); }, true},
    {"turned", [](Sprite& s) { s.setRotation(20); }, false},
    {"faded", [](Sprite& s) { s.setOpacity(254); }, false},
    {"additive", [](Sprite& s) { s.setBlendFunc(BlendFunc::additive()); }, false},
    {"hidden", [](Sprite& s) { s.setVisible(false); }, false},
};

class CoverCompare : public RenderTest {
  protected:
    // A grey backdrop and the stripes inside a clip node, the cover over them; its parent is
    // scaled and moved so the cover's place in the clip node's space is not its own.
    void build(const CoverCase& c) {
        Scene* scene = runScene();
        auto clip = ClipNode::create();
        scene->addChild(clip);
        clip->addChild(ColorLayer::create({90, 90, 90, 255}));
        auto under = Sprite::create(picture("under.png", 300, 260, underTexel));
        under->setPosition(320, 520);
        clip->addChild(under);
        auto holder = Node::create();
        holder->setPosition(12, -7);
        holder->setScale(1.1f);
        scene->addChild(holder);
        auto cover = Sprite::create(picture("cover.png", kCoverW, kCoverH, coverTexel));
        cover->setPosition(270, 470);
        c.place(*cover);
        holder->addChild(cover);
        clip_ = clip.get();
        cover_ = cover.get();
        clip_->setCover(cover_);
    }
    // The frame with the cover leaving out what it hides, then with everything drawn.
    void compare(const CoverCase& c) {
        build(c);
        auto clipped = drawFrame();
        const double clippedOverdraw = renderer().lastFrameStats().overdraw();
        std::vector<Rect> rects;
        EXPECT_EQ(clip_->drawnRects(rects), c.hides);
        clip_->setCovers({});
        auto whole = drawFrame();
        const double wholeOverdraw = renderer().lastFrameStats().overdraw();
        EXPECT_TRUE(engtest::samePixels(*clipped, *whole)) << "(left out under the cover, then drawn whole)";
        if (c.hides) {
            EXPECT_LT(clippedOverdraw, wholeOverdraw - 0.005) << clippedOverdraw << " vs " << wholeOverdraw;
        } else {
            EXPECT_EQ(clippedOverdraw, wholeOverdraw);
        }
    }
    ClipNode* clip_ = nullptr;
    Sprite* cover_ = nullptr;
};

class CoverAtDesignSize : public CoverCompare, public ::testing::WithParamInterface<CoverCase> {};
class CoverOnAPhone : public CoverCompare, public ::testing::WithParamInterface<CoverCase> {
  protected:
    Size frameSize() const override { return {480, 800}; }
};

TEST_P(CoverAtDesignSize, LeavingOutWhatTheCoverHidesChangesNoPixel) {
    compare(GetParam());
}
TEST_P(CoverOnAPhone, LeavingOutWhatTheCoverHidesChangesNoPixel) {
    compare(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Placements, CoverAtDesignSize, ::testing::ValuesIn(kCovers), engtest::CaseName());
INSTANTIATE_TEST_SUITE_P(Placements, CoverOnAPhone, ::testing::ValuesIn(kCovers), engtest::CaseName());

class CoverRules : public CoverCompare {};

// The bands round what is hidden never overlap, so nothing is drawn twice; and a cover that
// leaves the tree, or whose parent is hidden, stops leaving anything out.
TEST_F(CoverRules, BandsDoNotOverlapAndACoverOutOfSightHidesNothing) {
    build(kCovers[0]);
    std::vector<Rect> rects;
    ASSERT_TRUE(clip_->drawnRects(rects));
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j) {
            const Rect& a = rects[i];
            const Rect& b = rects[j];
            const bool apart =
                a.maxX() <= b.minX() || b.maxX() <= a.minX() || a.maxY() <= b.minY() || b.maxY() <= a.minY();
            EXPECT_TRUE(apart) << "bands " << i << " and " << j << " overlap";
        }
    cover_->getParent()->setVisible(false);
    EXPECT_FALSE(clip_->drawnRects(rects));
    cover_->getParent()->setVisible(true);
    Ptr<Sprite> keep(cover_);
    cover_->removeFromParent();
    EXPECT_FALSE(clip_->drawnRects(rects));
}

// A render texture drawing the clip node (a capture of some parts, the cover not among them)
// gets the children whole: the cover is not drawn over them there.
TEST_F(CoverRules, ARenderTextureGetsTheChildrenEvenUnderTheCover) {
    build(kCovers[0]);
    auto capture = RenderTexture::create(640, 1136);
    capture->beginWithClear({0, 0, 0, 0});
    capture->draw(clip_);
    capture->end();
    capture->flush();
    auto pixels = contentOf(capture->getTexture());
    // Under the middle of the cover: the grey backdrop under the stripes, not left out.
    const Vec2 middle = cover_->convertToWorldSpace({kCoverW * 0.5f + 30, kCoverH * 0.5f + 20});
    EXPECT_GT(pixels->atPoint(middle.x, middle.y).a, 200);
    EXPECT_GT(pixels->atPoint(middle.x, middle.y).r, 60);
}

// With rectangles of its own as well, the children show only inside them and outside the cover.
TEST_F(CoverRules, OwnRectanglesAndACoverCombine) {
    build(kCovers[0]);
    clip_->setClipRects({{0, 0, 640, 500}});
    auto frame = drawFrame();
    const Color4B grey{90, 90, 90, 255};
    EXPECT_TRUE(engtest::near(frame->atPoint(20, 300), grey)); // inside the rectangle, clear of the cover
    EXPECT_TRUE(engtest::near(frame->atPoint(20, 800), {0, 0, 0, 255})); // above the rectangle
    clip_->setClipRects({});
    auto whole = drawFrame();
    EXPECT_TRUE(engtest::near(whole->atPoint(20, 800), grey));
}

} // namespace
