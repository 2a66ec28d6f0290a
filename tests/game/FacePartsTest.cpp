// The face parts of each bride line up where the spa puts them: read from the running spa scene
// (picture, position, anchor, scale) and checked on the pictures' alpha. The eyes show through
// see-through openings of the bust, so the eye whites must fill every opening (or the background
// shows through the face), the irises must show in both, the closed lids must cover them whole,
// the lashes must sit on their upper rims, and lips and brows must lie on the face.

#include "tests/game/GameTestSupport.h"
#include "tests/game/PicturePart.h"

#include "common/SceneFlow.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Texture.h"
#include "spa/SpaView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace salon;

using picturetest::kOpaque;
using picturetest::Part;

namespace {
// A stand-in's antialiased rims and a rounding of the placement may leave this share of an
// opening uncovered; a part off by even a few points leaves far more.
constexpr double kCoverTolerance = 0.02;
} // namespace

class FaceParts : public gametest::FrameTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        gametest::FrameTest::SetUp();
        launch({640, 1136}, /*ads=*/false);
        frames(2);
        SelectedChar = GetParam();
        SelectedLevel = 1;
        ReplaceNo = screen::kSpa;
        ChangeView();
        frames(1);
        ASSERT_EQ(screen(), "SpaView");
        spa = dynamic_cast<SpaView*>(scene()->getChildren()[0].get());
        ASSERT_NE(spa, nullptr);
    }
    SpaView* spa = nullptr;
};

namespace {

// The share of `points` where `part` is opaque.
double coveredShare(const std::vector<eng::Vec2>& points, const Part& part) {
    if (points.empty()) return 0;
    const auto n =
        std::count_if(points.begin(), points.end(), [&](eng::Vec2 p) { return part.alphaAt(p) >= kOpaque; });
    return static_cast<double>(n) / static_cast<double>(points.size());
}

// The world points of the opaque pixels of `part`.
std::vector<eng::Vec2> opaquePoints(const Part& part) {
    std::vector<eng::Vec2> out;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            if (part.at(x, y) >= kOpaque) out.push_back(part.world(x, y));
    return out;
}

struct Box {
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    void add(eng::Vec2 p) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    [[nodiscard]] bool contains(eng::Vec2 p, float margin = 0) const {
        return p.x >= left - margin && p.x <= right + margin && p.y >= bottom - margin && p.y <= top + margin;
    }
};

// The world points of the bust's eye openings: see-through pixels within `around` that have face
// to the left, right, above and below them.
std::vector<eng::Vec2> eyeOpenings(const Part& bust, const Box& around) {
    std::vector<eng::Vec2> out;
    auto opaque = [&](int x, int y) { return bust.at(x, y) >= kOpaque; };
    auto faceAlong = [&](int x, int y, int dx, int dy) {
        for (; x >= 0 && y >= 0 && x < bust.width() && y < bust.height(); x += dx, y += dy)
            if (opaque(x, y)) return true;
        return false;
    };
    for (int y = 0; y < bust.height(); ++y) {
        for (int x = 0; x < bust.width(); ++x) {
            const eng::Vec2 p = bust.world(x, y);
            if (opaque(x, y) || !around.contains(p)) continue;
            if (faceAlong(x, y, -1, 0) && faceAlong(x, y, 1, 0) && faceAlong(x, y, 0, -1) &&
                faceAlong(x, y, 0, 1))
                out.push_back(p);
        }
    }
    return out;
}

// The box of `part`'s picture, grown by `grow` times its size on every side.
Box pictureBox(const Part& part, float grow) {
    Box b;
    b.add(part.world(0, 0));
    b.add(part.world(part.width() - 1, part.height() - 1));
    const float dx = (b.right - b.left) * grow, dy = (b.top - b.bottom) * grow;
    return {b.left - dx, b.right + dx, b.bottom - dy, b.top + dy};
}

} // namespace

TEST_P(FaceParts, LineUpOnTheBust) {
    const Part bust(spa->pictures().character), whites(spa->pictures().eyeWhite),
        irises(spa->pictures().eyeBall), lashes(spa->pictures().eyeLashes), lids(spa->pictures().closedEyes),
        lips(spa->pictures().lips), brows(spa->pictures().eyebrows);
    EXPECT_EQ(bust.name(), NumberedName(SpaView::kBustPictures, GetParam()));
    EXPECT_EQ(lids.name(), NumberedName(SpaView::kClosedEyesPictures, GetParam()));

    // Looked for well beyond where the whites lie, so whites out of place leave openings bare.
    const std::vector<eng::Vec2> openings = eyeOpenings(bust, pictureBox(whites, 0.5f));
    // Two eyes' worth of opening: the eyes show at all.
    ASSERT_GT(openings.size(), 400u) << bust.name() << " has no see-through eye openings where "
                                     << whites.name() << " lies";
    float middle = 0;
    for (eng::Vec2 p : openings)
        middle += p.x;
    middle /= static_cast<float>(openings.size());
    std::vector<eng::Vec2> eye[2];
    Box eyeBox[2];
    for (eng::Vec2 p : openings) {
        const int side = p.x < middle ? 0 : 1;
        eye[side].push_back(p);
        eyeBox[side].add(p);
    }
    EXPECT_GE(coveredShare(openings, whites), 1 - kCoverTolerance)
        << whites.name() << " leaves the eyes see-through";
    EXPECT_GE(coveredShare(openings, lids), 1 - kCoverTolerance) << lids.name() << " does not close the eyes";

    const std::vector<eng::Vec2> lash = opaquePoints(lashes);
    Box lashBox[2];
    for (eng::Vec2 p : lash)
        lashBox[p.x < middle ? 0 : 1].add(p);
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side == 0 ? "left eye" : "right eye");
        const Box& e = eyeBox[side];
        ASSERT_GT(eye[side].size(), 200u) << "one eye has next to no opening";
        // The pupils look out of both openings, not from behind the face.
        EXPECT_GE(coveredShare(eye[side], irises), 0.25) << irises.name() << " hardly shows in the opening";
        // The lid line runs along the whole upper rim of the opening.
        const Box& l = lashBox[side];
        const float rim = (e.right - e.left) * 0.1f;
        EXPECT_LE(l.left, e.left + rim) << lashes.name();
        EXPECT_GE(l.right, e.right - rim) << lashes.name();
        EXPECT_LE(l.bottom, e.top) << lashes.name() << " lies above the opening";
        EXPECT_GE(l.top, e.top) << lashes.name() << " lies below the opening's rim";
    }

    const std::vector<eng::Vec2> mouth = opaquePoints(lips), brow = opaquePoints(brows);
    ASSERT_FALSE(mouth.empty());
    ASSERT_FALSE(brow.empty());
    EXPECT_GE(coveredShare(mouth, bust), 1 - kCoverTolerance) << lips.name() << " is not on the face";
    EXPECT_GE(coveredShare(brow, bust), 1 - kCoverTolerance) << brows.name() << " is not on the face";
    Box mouthBox, browBox;
    for (eng::Vec2 p : mouth)
        mouthBox.add(p);
    for (eng::Vec2 p : brow)
        browBox.add(p);
    EXPECT_LT(mouthBox.top, std::min(eyeBox[0].bottom, eyeBox[1].bottom))
        << lips.name() << " is not below the eyes";
    EXPECT_GT((browBox.bottom + browBox.top) / 2, std::max(eyeBox[0].top, eyeBox[1].top))
        << brows.name() << " is not above the eyes";
}

INSTANTIATE_TEST_SUITE_P(EveryBride, FaceParts, ::testing::Range(1, kBrideCount + 1),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return "Bride" + std::to_string(p.param);
                         });
