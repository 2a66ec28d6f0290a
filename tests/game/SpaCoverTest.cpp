// The spa draws the background only where the bride leaves it showing, and nothing of what lies
// under the panel: on every screen shape, mid-stroke, the frame is the same pixel for pixel as
// when all of it is drawn, and it costs far fewer pixels.
#include "tests/game/SpaTestSupport.h"

#include "engine/core/ClipNode.h"
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

using namespace spa;

namespace {

struct Shape {
    std::string name;
    eng::Size frame;
};
void PrintTo(const Shape& s, std::ostream* os) {
    *os << s.name;
}

class SpaCover : public spatest::SpaTest, public ::testing::WithParamInterface<Shape> {
  protected:
    struct Frame {
        SDL_Surface* pixels = nullptr;
        double overdraw = 0;
    };
    [[nodiscard]] Frame frameNow() const {
        eng::Director::get().drawFrame();
        return {offscreen->renderer().readPixels(nullptr), offscreen->renderer().lastFrameStats().overdraw()};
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

} // namespace

TEST_P(SpaCover, LeavingOutWhatThePanelAndTheBrideHideChangesNoPixel) {
    openSpa(GetParam().frame, /*draw=*/true);
    SpaView* s = spa();
    pickUp(kSoap);
    // Part of the face rubbed, so the snapshot is erased in places and whole in others.
    glide(toolAt(kSoap), {250, 600});
    glide({250, 600}, {380, 640});
    ASSERT_EQ(s->heldTool(), kSoap);

    const Frame clipped = frameNow();
    const std::vector<eng::Sprite*> panelCover = s->underPanel->getCovers();
    const std::vector<eng::Sprite*> brideCover = s->behindBride->getCovers();
    ASSERT_EQ(panelCover, std::vector<eng::Sprite*>{s->panel});
    ASSERT_EQ(brideCover, std::vector<eng::Sprite*>{s->character});
    s->underPanel->setCovers({});
    s->behindBride->setCovers({});
    const Frame whole = frameNow();
    s->underPanel->setCovers(panelCover);
    s->behindBride->setCovers(brideCover);

    EXPECT_EQ(firstDifference(clipped.pixels, whole.pixels), "");
    EXPECT_LT(clipped.overdraw, whole.overdraw - 0.6) << clipped.overdraw << " vs " << whole.overdraw;
    RecordProperty("overdrawClipped", std::to_string(clipped.overdraw));
    RecordProperty("overdrawWhole", std::to_string(whole.overdraw));
    SDL_FreeSurface(clipped.pixels);
    SDL_FreeSurface(whole.pixels);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SpaCover,
                         ::testing::Values(Shape{"design", {640, 1136}}, Shape{"tall", {1080, 2340}},
                                           Shape{"wide", {1536, 2048}}),
                         gametest::CaseName());
