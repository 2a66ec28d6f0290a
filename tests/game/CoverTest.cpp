// Activities draw nothing of what their opaque panel hides, and the spa no background behind the
// bride: on every screen shape, in play, the frame is the same pixel for pixel as when all of it
// is drawn, and it costs fewer pixels.
#include "tests/game/ActivityTestSupport.h"

#include "engine/core/ClipNode.h"
#include "engine/render/SdlRenderer.h"
#include "spa/SpaView.h"
#include "state/ScreenNumbers.h"

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

using namespace salon;

namespace {

struct CoverCase {
    std::string name;
    int level;
    eng::Size frame;
    // What the player does before the frame is looked at.
    std::function<void(gametest::ActivityTest<eng::Node>&)> play;
    double leastSaving; // in overdraw
};
void PrintTo(const CoverCase& c, std::ostream* os) {
    *os << c.name;
}

class ActivityCover : public gametest::ActivityTest<eng::Node>,
                      public ::testing::WithParamInterface<CoverCase> {
  public:
    // Soap in hand, part of the face rubbed: the snapshot is erased in places, whole in others.
    void rubSomeFace() {
        auto* spa = dynamic_cast<SpaView*>(activity());
        ASSERT_NE(spa, nullptr);
        const eng::Vec2 soap = spa->tool(spa::kSoap)->getPosition();
        down(soap);
        glide(soap, {250, 600});
        glide({250, 600}, {380, 640});
        ASSERT_EQ(spa->heldTool(), spa::kSoap);
    }
    using ActivityTest::wait;

  protected:
    struct Frame {
        SDL_Surface* pixels = nullptr;
        double overdraw = 0;
    };
    [[nodiscard]] Frame frameNow() const {
        eng::Director::get().drawFrame();
        return {offscreen->renderer().readPixels(nullptr), offscreen->renderer().lastFrameStats().overdraw()};
    }
    // Every clip node of the scene that has covers, with them.
    static void collectCovered(eng::Node* n,
                               std::vector<std::pair<eng::ClipNode*, std::vector<eng::Sprite*>>>& out) {
        if (auto* clip = dynamic_cast<eng::ClipNode*>(n); clip && !clip->getCovers().empty())
            out.emplace_back(clip, clip->getCovers());
        for (const auto& child : n->getChildren())
            collectCovered(child.get(), out);
    }
};

// The first pixel where two frames differ, as "x,y", or empty.
std::string firstDifference(const SDL_Surface* a, const SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return "no frame to compare";
    for (int y = 0; y < a->h; ++y) {
        const auto* ra = static_cast<const uint8_t*>(a->pixels) + y * a->pitch;
        const auto* rb = static_cast<const uint8_t*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w * 4; ++x)
            if (ra[x] != rb[x]) return std::to_string(x / 4) + "," + std::to_string(y);
    }
    return {};
}

std::vector<CoverCase> cases() {
    const std::vector<std::pair<std::string, eng::Size>> shapes = {
        {"design", {640, 1136}}, {"tall", {1080, 2340}}, {"wide", {1536, 2048}}};
    std::vector<CoverCase> out;
    for (const auto& [shape, frame] : shapes) {
        out.push_back({"spa_rubbing_" + shape, 1, frame,
                       [](auto& t) { static_cast<ActivityCover&>(t).rubSomeFace(); }, 0.6});
        // The tools have come in and the bubbles are up.
        out.push_back(
            {"bath_" + shape, 2, frame, [](auto& t) { static_cast<ActivityCover&>(t).wait(2.5); }, 0.3});
        out.push_back(
            {"makeup_" + shape, 3, frame, [](auto& t) { static_cast<ActivityCover&>(t).wait(1.5); }, 0.3});
    }
    return out;
}

} // namespace

TEST_P(ActivityCover, LeavingOutWhatCoversHideChangesNoPixel) {
    const CoverCase& c = GetParam();
    openActivity(c.level, c.frame, /*draw=*/true);
    c.play(*this);

    const Frame clipped = frameNow();
    std::vector<std::pair<eng::ClipNode*, std::vector<eng::Sprite*>>> covered;
    collectCovered(activity(), covered);
    ASSERT_FALSE(covered.empty()) << "nothing here is left out under a cover";
    for (auto& [clip, covers] : covered)
        clip->setCovers({});
    const Frame whole = frameNow();
    for (auto& [clip, covers] : covered)
        clip->setCovers(covers);

    EXPECT_EQ(firstDifference(clipped.pixels, whole.pixels), "");
    EXPECT_LT(clipped.overdraw, whole.overdraw - c.leastSaving)
        << clipped.overdraw << " vs " << whole.overdraw;
    RecordProperty("overdrawClipped", std::to_string(clipped.overdraw));
    RecordProperty("overdrawWhole", std::to_string(whole.overdraw));
    SDL_FreeSurface(clipped.pixels);
    SDL_FreeSurface(whole.pixels);
}

INSTANTIATE_TEST_SUITE_P(Screens, ActivityCover, ::testing::ValuesIn(cases()), gametest::CaseName());
