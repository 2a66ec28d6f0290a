// On the tall and the wide screen shapes a screen shows more than its 640 x 1136 design: bands at
// the top and bottom (tall) or at the sides (wide). Every screen's first frame shows picture there,
// not a smear: the rows of a top or bottom band (the columns of a side band) are not, nearly all of
// them, copies of the band's row (column) next to the design frame, which is what a picture
// stretched past its edge looks like.

#include "tests/game/ActivityTestSupport.h"
#include "tests/game/EveryScreen.h"

#include "state/Globals.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace salon;

using namespace gametest;

namespace {

// A band of the frame: `lines` lines (rows of a top or bottom band, columns of a side band), each
// `length` pixels long, numbered from the frame's edge inwards.
struct Band {
    const char* name;
    bool rows;
    bool fromEnd; // counted from the bottom (right) edge
};

constexpr std::array<Band, 4> kBands = {Band{"top", true, false}, Band{"bottom", true, true},
                                        Band{"left", false, false}, Band{"right", false, true}};

// The share of the band's lines that are copies of its innermost line: at most 1 % of their
// pixels differ from it by more than 6 of 255 in a channel (faint pattern counts as picture).
double copiedShare(SDL_Surface* px, const Band& band, int width) {
    auto pixel = [px](int x, int y) {
        return static_cast<const uint8_t*>(px->pixels) + y * px->pitch + x * 4;
    };
    const int length = band.rows ? px->w : px->h;
    const int total = band.rows ? px->h : px->w;
    auto at = [&](int line, int i) {
        const int l = band.fromEnd ? total - 1 - line : line;
        return band.rows ? pixel(i, l) : pixel(l, i);
    };
    const int inner = width - 1;
    int copies = 0;
    for (int line = 0; line < inner; ++line) {
        int differing = 0;
        for (int i = 0; i < length; ++i) {
            const uint8_t *a = at(line, i), *b = at(inner, i);
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(a[c]) - int(b[c])) > 6) {
                    ++differing;
                    break;
                }
        }
        if (differing * 100 <= length) ++copies;
    }
    return inner > 0 ? static_cast<double>(copies) / inner : 0;
}

// Bands whose picture the art cannot reach, each with its reason. Nothing else may be left out.
struct KnownBand {
    const char* screen;
    const char* band;
    const char* reason;
};
constexpr std::array<KnownBand, 2> kKnownBands = {
    KnownBand{"Loading", "top", "one flat colour over the whole screen by design: no picture to smear"},
    KnownBand{"Loading", "bottom", "one flat colour over the whole screen by design: no picture to smear"},
};

bool known(const std::string& screen, const std::string& band) {
    return std::any_of(kKnownBands.begin(), kKnownBands.end(),
                       [&](const KnownBand& k) { return screen == k.screen && band == k.band; });
}

class BandSmear : public ActivityTest<eng::Layer>, public ::testing::WithParamInterface<Shape> {};

TEST_P(BandSmear, EveryScreensFirstFrameShowsPictureInItsBands) {
    const Shape& shape = GetParam();
    offscreen = eng::OffscreenContext::create(shape.size);
    launch(shape.size, /*ads=*/false);
    eng::Director::get().setDrawEveryFrame(false);
    frames(2);
    SelectedChar = 1;
    // The bands in frame pixels: what the layer's scale leaves beside the design frame.
    const int rowsBand = static_cast<int>(std::floor(shape.size.height * (1 - iScaleY) * 0.5f));
    const int columnsBand = static_cast<int>(std::floor(shape.size.width * (1 - iScaleX) * 0.5f));
    const std::string dir = shotDir("band_smear/" + shape.name);
    for (const Screen& s : EveryScreen()) {
        SCOPED_TRACE(s.name);
        SelectedLevel = 1;
        ReplaceScene(s.create());
        frames(1);
        eng::Director::get().drawFrame();
        offscreen->renderer().saveScreenshot(dir + "/" + s.name + ".png");
        SDL_Surface* px = offscreen->renderer().readPixels(nullptr);
        ASSERT_NE(px, nullptr);
        for (const Band& band : kBands) {
            const int width = band.rows ? rowsBand : columnsBand;
            if (width < 8 || known(s.name, band.name)) continue; // no such band, or a known one
            const double copied = copiedShare(px, band, width);
            EXPECT_LT(copied, 0.9) << s.name << ": the " << band.name
                                   << " band is a smear of the picture's edge (" << copied * 100
                                   << "% of its lines are copies of one)";
        }
        SDL_FreeSurface(px);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BandSmear, ::testing::ValuesIn(kEveryShape), CaseName{});

} // namespace
