// On every screen shape every screen's background reaches the physical screen's edges: its first
// drawn frame has no band of the clear colour (black) along any edge.

#include "tests/game/ActivityTestSupport.h"
#include "tests/game/EveryScreen.h"

#include <functional>

using namespace salon;

using namespace gametest;

namespace {

// The longest run of clear-colour pixels along each edge line (top, bottom, left, right), as a
// share of the edge's length.
std::array<double, 4> clearRuns(SDL_Surface* px) {
    // Alpha is ignored, and a single non-zero colour byte makes the pixel count as drawn. Rows are
    // `pitch` bytes apart, which may be more than four times the width.
    auto clear = [px](int x, int y) {
        const auto* p = static_cast<const uint8_t*>(px->pixels) + y * px->pitch + x * 4;
        return p[0] == 0 && p[1] == 0 && p[2] == 0;
    };
    // Only an unbroken run counts, so scattered dark pixels in the artwork do not add up: 20
    // black, one coloured and 15 black give 20, not 35.
    auto longest = [&](int n, const std::function<bool(int)>& at) {
        int best = 0, run = 0;
        for (int i = 0; i < n; ++i) {
            run = at(i) ? run + 1 : 0;
            best = std::max(best, run);
        }
        return static_cast<double>(best) / n;
    };
    const int w = px->w, h = px->h;
    return {
        longest(w, [&](int x) { return clear(x, 0); }), longest(w, [&](int x) { return clear(x, h - 1); }),
        longest(h, [&](int y) { return clear(0, y); }), longest(h, [&](int y) { return clear(w - 1, y); })};
}

class GapCoverage : public ActivityTest<eng::Layer>, public ::testing::WithParamInterface<Shape> {};

TEST_P(GapCoverage, EveryScreensFirstFrameReachesEveryEdge) {
    const Shape& shape = GetParam();
    offscreen = eng::OffscreenContext::create(shape.size);
    launch(shape.size, /*ads=*/false);
    eng::Director::get().setDrawEveryFrame(false);
    frames(2);
    SelectedChar = 1;
    const std::string dir = shotDir("gap_coverage/" + shape.name);
    constexpr std::array<const char*, 4> kEdges = {"top", "bottom", "left", "right"};
    for (const Screen& s : EveryScreen()) {
        SCOPED_TRACE(s.name);
        SelectedLevel = 1;
        ReplaceScene(s.create());
        frames(1);
        eng::Director::get().drawFrame();
        offscreen->renderer().saveScreenshot(dir + "/" + s.name + ".png");
        SDL_Surface* px = offscreen->renderer().readPixels(nullptr);
        ASSERT_NE(px, nullptr);
        const std::array<double, 4> runs = clearRuns(px);
        SDL_FreeSurface(px);
        for (size_t e = 0; e < kEdges.size(); ++e)
            EXPECT_LT(runs[e], 0.05) << s.name << ": a black band along the " << kEdges[e] << " edge";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, GapCoverage, ::testing::ValuesIn(kEveryShape), CaseName{});

} // namespace
