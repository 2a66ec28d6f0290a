// The hair pictures the game shows make the tracing fair and the styles fit: a finger anywhere on
// a drawn arrow is on its path, the arrow starts under its dot and reaches its goal, and every
// hair picture of every style sits on the head of every bride.

#include "app/SalonApp.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "hair/HairLayout.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

using namespace salon;

namespace {

// A picture's alpha in design points of its own space (origin bottom left, y up).
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> alpha; // row by row from the top
    [[nodiscard]] int at(float x, float y) const {
        const int px = static_cast<int>(std::floor(x)), py = height - 1 - static_cast<int>(std::floor(y));
        if (px < 0 || py < 0 || px >= width || py >= height) return 0;
        return alpha[static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px)];
    }
};

class HairArt : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Director::resetForTests();
        UseResourceFolders(eng::Director::get().getFileUtils());
    }
    void TearDown() override { eng::Director::resetForTests(); }

    static Picture load(const std::string& name) {
        Picture p;
        const std::string path = eng::Director::get().getFileUtils().fullPathFor(name);
        SDL_Surface* file = path.empty() ? nullptr : IMG_Load(path.c_str());
        if (!file) {
            ADD_FAILURE() << "no readable " << name;
            return p;
        }
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(file);
        p.width = rgba->w;
        p.height = rgba->h;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                p.alpha.push_back(static_cast<const uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3]);
        SDL_FreeSurface(rgba);
        return p;
    }
};

// The box around a `w` x `h` picture scaled and turned about its centre at `at`.
struct Box {
    float minX, minY, maxX, maxY;
};
Box boxOf(const hair::Guide& g, float w, float h) {
    const float a = g.rotation * std::numbers::pi_v<float> / 180;
    const float sw = w * g.scaleX, sh = h * g.scaleY;
    const float bw = std::abs(sw * std::cos(a)) + std::abs(sh * std::sin(a));
    const float bh = std::abs(sw * std::sin(a)) + std::abs(sh * std::cos(a));
    return {g.position.x - bw / 2, g.position.y - bh / 2, g.position.x + bw / 2, g.position.y + bh / 2};
}

} // namespace

TEST_F(HairArt, AFingerAnywhereOnAnArrowIsOnItsPathFromItsDotToItsGoal) {
    const Picture brush = load("PaintBrush1.png");
    const Picture dot = load("PaintBrush111.png");
    const float reachX = dot.width * hair::kProbeScale / 2, reachY = dot.height * hair::kProbeScale / 2;
    const Picture one = load(hair::ArrowPicture(1)), two = load(hair::ArrowPicture(2));
    ASSERT_EQ(one.width, two.width) << "the arrows share one sprite and one trace";
    ASSERT_EQ(one.height, two.height);

    for (int kind : {1, 2}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        const Picture& arrow = kind == 1 ? one : two;
        std::vector<Box> path;
        if (kind == 1) path = {boxOf(hair::kGuide1, brush.width, brush.height)};
        if (kind == 2)
            path = {boxOf(hair::kGuide2a, brush.width, brush.height),
                    boxOf(hair::kGuide2b, brush.width, brush.height)};
        const auto onPath = [&](float x, float y) {
            for (const Box& b : path)
                if (x + reachX >= b.minX && x - reachX <= b.maxX && y + reachY >= b.minY &&
                    y - reachY <= b.maxY)
                    return true;
            return false;
        };
        const auto atGoal = [&](float x, float y) {
            if (kind == 1) return y < hair::kStraightGoalBelowY;
            return std::abs(x - hair::kBentGoalPoint.x) <= reachX &&
                   std::abs(y - hair::kBentGoalPoint.y) <= reachY;
        };

        const eng::Vec2 start =
            hair::StartPosition(kind, {static_cast<float>(arrow.width), static_cast<float>(arrow.height)});
        EXPECT_GT(arrow.at(start.x, start.y), 128) << "the arrow starts under its dot";
        int offPath = 0, reachingGoal = 0;
        eng::Vec2 firstOff;
        for (int y = 0; y < arrow.height; ++y)
            for (int x = 0; x < arrow.width; ++x) {
                const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
                if (arrow.at(cx, cy) < 128) continue;
                if (!onPath(cx, cy) && offPath++ == 0) firstOff = {cx, cy};
                reachingGoal += atGoal(cx, cy);
            }
        EXPECT_EQ(offPath, 0)
            << "points of the drawn arrow where the finger would leave the path, the first at " << firstOff.x
            << "," << firstOff.y;
        EXPECT_GT(reachingGoal, 50) << "the drawn arrow reaches its goal";
    }
}

// The hair pictures of a style all have one size, so they line up at the style's place; and the
// back of every bride's head lies under every one of them.
TEST_F(HairArt, EveryHairPictureSitsOnEveryBridesHead) {
    // Points of the scene's canvas on the back of the head: the middle, the crown, both sides.
    const std::vector<eng::Vec2> head = {{302, 800}, {302, 920}, {200, 800}, {404, 800}};
    for (int bride = 1; bride <= 5; ++bride) {
        const Picture body = load(hair::BodyPicture(bride));
        for (eng::Vec2 p : head) {
            const float x = (p.x - hair::kBodyAt.x) / hair::kBodyScale + static_cast<float>(body.width) / 2;
            const float y = (p.y - hair::kBodyAt.y) / hair::kBodyScale + static_cast<float>(body.height) / 2;
            EXPECT_GT(body.at(x, y), 200) << "bride " << bride << " at " << p.x << "," << p.y;
        }
    }
    for (const hair::Choice& c : hair::kChoices) {
        const eng::Vec2 at = *hair::HairPosition(c.style) + hair::kHairLayerAt;
        const Picture first = load(hair::HairPicture(c.style, 1));
        for (int n : hair::HairPictureNumbers(c.style)) {
            SCOPED_TRACE(hair::HairPicture(c.style, n));
            const Picture pic = load(hair::HairPicture(c.style, n));
            EXPECT_EQ(pic.width, first.width);
            EXPECT_EQ(pic.height, first.height);
            for (eng::Vec2 p : head) {
                const float x = p.x - at.x + static_cast<float>(pic.width) / 2;
                const float y = p.y - at.y + static_cast<float>(pic.height) / 2;
                EXPECT_GT(pic.at(x, y), 200) << "the hair covers the head at " << p.x << "," << p.y;
            }
        }
    }
}

// Names built from numbers escape the check of the sources' file-name literals: each one the two
// scenes can ask for is a picture the game finds.
TEST_F(HairArt, EveryNumberedPictureIsThere) {
    for (const std::string& name : hair::BuiltPictureNames()) {
        const Picture p = load(name);
        EXPECT_GT(p.width, 0) << name;
    }
}
