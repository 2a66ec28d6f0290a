// The nail art: its layer buttons, the change of shape and the cover's hole, the finished nail
// cut to the outline (on screen and in "FinalNail.png"), the hand showing it, and a failed save.

#include "tests/game/NailTestSupport.h"

#include "engine/core/ClipNode.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"

#include <gmock/gmock.h>

#include <fstream>
#include <unistd.h>

using namespace nailtest;

namespace {

// Long enough for a choice's burst to have played out.
constexpr double kAfterBurst = 3.0;

// A file that cannot be opened comes back as an empty string, with no error. Two missing files
// would therefore compare equal, so a caller that compares two reads has to assert first that the
// earlier one is not empty.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

// The helpers read the running NailArt through art(), which is null on another screen, so they can
// be called only while the art is running. wrongCoverPoints also needs openArt with drawing on,
// because offscreen is null without it.
class ArtTest : public NailTest {
  protected:
    // Where the outline stands in the layer.
    [[nodiscard]] static eng::Vec2 nailCentre() { return art()->pictures().nailMask->getPosition(); }

    // Counts the points of a grid over the outline where the cover does not have the hole it
    // should: transparent inside the outline, opaque outside.
    [[nodiscard]] int wrongCoverPoints(int shape) const {
        const Outline outline(shape);
        EXPECT_TRUE(outline.picture.ok());
        const Picture cover(offscreen->renderer().readPixels(art()->pictures().maskOverlay->getTexture()));
        EXPECT_TRUE(cover.ok());
        // Reading a pixel of a picture that did not load would go through a null surface, so the
        // count gives up first. The -1 also fails the callers' comparison with 0.
        if (!cover.ok() || !outline.picture.ok()) return -1;
        int wrong = 0, checked = 0;
        for (int y = 0; y < outline.picture.height(); y += 4)
            for (int x = 0; x < outline.picture.width(); x += 4) {
                const eng::Vec2 d = designOf(nailCentre(), outline.picture, x, y);
                // The cover's texture is addressed by design point, one pixel to a point. Design y
                // grows upwards while picture rows grow downwards, so the row is flipped: in a
                // cover 1136 high, design y 600.5 truncates to 600 and lands on row 535.
                const Rgba c = cover.at(static_cast<int>(d.x), cover.height() - 1 - static_cast<int>(d.y));
                // With a margin of 2, a point is inside when the whole 5 x 5 block around it is
                // opaque, and outside when what the block covers of the picture is transparent.
                // Points on the soft rim match neither and are skipped, since no exact alpha can
                // be asked of them.
                if (outline.deepInside(x, y, 2)) {
                    ++checked;
                    wrong += c.a > 8;
                } else if (outline.farOutside(x, y, 2)) {
                    ++checked;
                    wrong += c.a < 247;
                }
            }
        // Keeps the result from passing because hardly anything was compared. The grid takes one
        // pixel in four both ways, so 1000 points stand for about 16000 pixels.
        EXPECT_GT(checked, 1000);
        return wrong;
    }
};

class ArtOnScreen : public ArtTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(ArtOnScreen, FreshStartShowsShapeOneWithoutLayersAndTheCoversHoleIsTheNail) {
    openArt(GetParam().frame, /*draw=*/true);
    NailArt* a = art();
    EXPECT_EQ(SelectedNail, 1);
    EXPECT_EQ(pictureOf(a->pictures().nailBase), "NANail1.png");
    EXPECT_EQ(pictureOf(a->pictures().nailMask), "NANailWhite1.png");
    EXPECT_EQ(pictureOf(a->pictures().nailShine), "NANailShine1.png");
    for (const eng::Sprite* layer : a->pictures().nailLayers)
        EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(a->pictures().nailMask->getPosition(), a->pictures().nailBase->getPosition());
    EXPECT_EQ(wrongCoverPoints(1), 0);
    // Every button lies inside the window.
    const auto onScreen = [](const eng::Sprite* b) {
        // World boxes are in design units, so the limits stay 640 x 1136 on the tall phone and the
        // tablet too, whatever the frame's size in pixels.
        const eng::Rect box = b->getWorldBoundingBox();
        return box.minX() >= 0 && box.minY() >= 0 && box.maxX() <= 640 && box.maxY() <= 1136;
    };
    for (const eng::Sprite* b : a->pictures().toolButtons)
        EXPECT_TRUE(onScreen(b));
    EXPECT_TRUE(onScreen(a->pictures().shapeButton));
    EXPECT_TRUE(onScreen(a->pictures().finishButton));
    tap(a->pictures().toolButtons[0]);
    wait(kAfterBurst);
    shot("art-colour-" + GetParam().name);
}

// What lies under the cover is drawn only where the cover lets it show: the frame is the same,
// pixel for pixel, as when all of it is drawn, and it costs fewer pixels.
TEST_P(ArtOnScreen, LeavingOutWhatTheCoverHidesChangesNoPixel) {
    openArt(GetParam().frame, /*draw=*/true);
    NailArt* a = art();
    tap(a->pictures().toolButtons[0]);
    tap(a->pictures().toolButtons[2]);
    wait(kAfterBurst);
    const std::vector<eng::Rect> clips = a->pictures().underCover->getClipRects();
    // An empty list means no clipping, which is how the second capture is made. Had the art set no
    // rectangles, both frames would be equal and the comparison would prove nothing.
    ASSERT_FALSE(clips.empty());
    const Picture clipped = screenPixels();
    // The statistics belong to the last frame drawn, so each figure is read straight after its own
    // capture. No game time passes between the two captures either, so an animation cannot make
    // the pixels differ.
    const double clippedOverdraw = eng::Director::get().getRenderer()->lastFrameStats().overdraw();
    a->pictures().underCover->setClipRects({});
    const Picture whole = screenPixels();
    const double wholeOverdraw = eng::Director::get().getRenderer()->lastFrameStats().overdraw();
    // The art's own rectangles go back before the ASSERTs, which can leave the test early.
    a->pictures().underCover->setClipRects(clips);
    ASSERT_TRUE(clipped.ok());
    ASSERT_TRUE(whole.ok());
    int differing = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) {
            const Rgba c = clipped.at(x, y), w = whole.at(x, y);
            if (c.r != w.r || c.g != w.g || c.b != w.b) {
                // The first five differing pixels are named and the rest just counted: 12 of them
                // give five messages and a final count of 12.
                if (differing < 5) ADD_FAILURE() << "pixel " << x << "," << y << " differs";
                ++differing;
            }
        }
    EXPECT_EQ(differing, 0);
    // The saving has to exceed half a unit of overdraw: 3.0 against 3.4 fails, 3.0 against 3.6
    // passes.
    EXPECT_LT(clippedOverdraw, wholeOverdraw - 0.5) << clippedOverdraw << " vs " << wholeOverdraw;
    RecordProperty("overdrawClipped", std::to_string(clippedOverdraw));
    RecordProperty("overdrawWhole", std::to_string(wholeOverdraw));
}

INSTANTIATE_TEST_SUITE_P(Screens, ArtOnScreen, ::testing::ValuesIn(kScreens), gametest::CaseName{});

// The index counts from 0 in both toolButtons and nailLayers, while the ItemNo slot and the number
// in the picture's name start at 1. Glitter has index 1 and so slot 2, and its fourth tap must
// show NailItem24.png.
struct Layer {
    std::string name;
    size_t index;
    uint8_t opacity;
};

class LayerButton : public ArtTest, public ::testing::WithParamInterface<Layer> {};

TEST_P(LayerButton, SixTapsWalkItemsOneToFiveThenTakeTheLayerOffWithABurstEachTime) {
    openArt();
    NailArt* a = art();
    const Layer& l = GetParam();
    const int slot = static_cast<int>(l.index) + 1;
    // The opacity is checked after the sixth tap as well, so taking the layer off must hide the
    // sprite and leave its opacity as it was.
    expectSixTapsCycle(a->pictures().toolButtons[l.index], slot, a->pictures().nailLayers[l.index],
                       "NailItem" + std::to_string(slot), l.opacity, a, a->pictures().nailLayers);
}

INSTANTIATE_TEST_SUITE_P(Art, LayerButton,
                         ::testing::Values(Layer{"Colour", 0, 255}, Layer{"Glitter", 1, 120},
                                           Layer{"Pattern", 2, 100}, Layer{"Diamond", 3, 255},
                                           Layer{"Bow", 4, 255}),
                         gametest::CaseName{});

TEST_F(ArtTest, FiveShapeChangesCycleTheShapesClearTheLayersAndRedrawTheCoversHole) {
    openArt({640, 1136}, /*draw=*/true);
    NailArt* a = art();
    // The art opens on shape 1, so the first change gives 2 and the fifth wraps from 5 back to 1.
    for (int shape : {2, 3, 4, 5, 1}) {
        SCOPED_TRACE("shape " + std::to_string(shape));
        // Three layers go on anew in each round, so the check that a change clears them starts
        // from layers that were really visible.
        for (size_t f : {0u, 2u, 4u}) {
            tap(a->pictures().toolButtons[f]);
            ASSERT_TRUE(a->pictures().nailLayers[f]->isVisible());
        }
        wait(kAfterPress);
        tap(a->pictures().shapeButton);
        EXPECT_EQ(SelectedNail, shape);
        for (int slot = 1; slot <= 5; ++slot)
            EXPECT_EQ(ItemNo[slot], 0);
        for (const eng::Sprite* layer : a->pictures().nailLayers)
            EXPECT_FALSE(layer->isVisible());
        EXPECT_EQ(pictureOf(a->pictures().nailBase), numbered("NANail%d.png", shape));
        EXPECT_EQ(pictureOf(a->pictures().nailMask), numbered("NANailWhite%d.png", shape));
        EXPECT_EQ(pictureOf(a->pictures().nailShine), numbered("NANailShine%d.png", shape));
        EXPECT_EQ(a->pictures().nailMask->getParent(), a->pictures().underCover);
        EXPECT_EQ(wrongCoverPoints(shape), 0);
        if (shape == 4) shot("art-shape-4");
        wait(kAfterPress);
    }
}

// The shape is reached by tapping the shape button one time fewer than its number, and the colour
// is the number of taps on the first tool button. ColourStiletto, with 4 and 3, thus takes three
// taps on each.
struct Finished {
    std::string name;
    int shape;
    int colour; // 0: no layer at all
};

class FinishedNail : public ArtTest, public ::testing::WithParamInterface<Finished> {};

TEST_P(FinishedNail, IsCutToTheOutlineOnScreenAndInTheSavedPictureAndShowsOnAllFiveNails) {
    openArt({640, 1136}, /*draw=*/true);
    NailArt* a = art();
    for (int s = 1; s < GetParam().shape; ++s) {
        tap(a->pictures().shapeButton);
        wait(kAfterPress);
    }
    ASSERT_EQ(SelectedNail, GetParam().shape);
    // Sparkles still flying would count as changes outside the outline, so bursts have to end
    // before this capture and again before the coloured one.
    wait(kAfterBurst);
    const Picture bare = screenPixels();
    for (int c = 0; c < GetParam().colour; ++c) {
        tap(a->pictures().toolButtons[0]);
        wait(kAfterPress);
    }
    wait(kAfterBurst);
    const Picture coloured = screenPixels();
    ASSERT_TRUE(bare.ok() && coloured.ok());

    // On screen: outside the outline nothing changed, inside the colour shows.
    const eng::Vec2 centre = nailCentre();
    const OutlineChanges changes = changesOver(GetParam().shape, centre, bare, coloured);
    EXPECT_EQ(changes.outside, 0);
    if (GetParam().colour != 0) {
        // A tenth of the points may look unchanged, as where the layer's colour comes close to the
        // bare nail's. Of 2000 inside points, more than 1800 must differ.
        EXPECT_GT(changes.inside, changes.insidePoints * 9 / 10);
    }
    shot("art-finished-" + GetParam().name);

    finish();
    ASSERT_EQ(screen(), "NailHand");
    EXPECT_TRUE(isFromNailArt);
    std::filesystem::copy_file(written(nails::kFinalNailFile),
                               shotDir() + "/final-" + GetParam().name + ".png",
                               std::filesystem::copy_options::overwrite_existing);
    // Both the centre and the coloured frame were taken while the art ran. Once finish() has
    // brought the hand back, art() is null and nailCentre() can no longer be called.
    EXPECT_EQ(savedNailDiffers(written(nails::kFinalNailFile), GetParam().shape, centre, coloured), 0);

    // The hand: the saved nail on every finger.
    wait(0.2);
    shot("hand-finished-" + GetParam().name);
    const Picture saved = Picture::load(written(nails::kFinalNailFile));
    const Picture handFrame = screenPixels();
    const Rgba middle = saved.at(saved.width() / 2, saved.height() / 2);
    for (const eng::Sprite* nail : hand()->pictures().nails) {
        EXPECT_EQ(pictureOf(nail), written(nails::kFinalNailFile));
        // The sprite's own centre goes through its whole transform, so the sample lands on the
        // middle of the nail however that finger's sprite is turned or scaled.
        const eng::Vec2 v = viewOfWorld(
            nail->convertToWorldSpace({nail->getContentSize().width / 2, nail->getContentSize().height / 2}));
        EXPECT_TRUE(near(handFrame.at(static_cast<int>(v.x), static_cast<int>(v.y)), middle, 16));
    }
}

INSTANTIATE_TEST_SUITE_P(Art, FinishedNail,
                         ::testing::Values(Finished{"BareRound", 1, 0}, Finished{"ColourRound", 1, 1},
                                           Finished{"ColourStiletto", 4, 3}),
                         gametest::CaseName{});

TEST_F(ArtTest, TheSavedDesignShowsOnEveryLaterVisitAndTheLayersWaitInTheArt) {
    openArt({640, 1136}, /*draw=*/true);
    tap(art()->pictures().toolButtons[0]);
    wait(kAfterPress);
    tap(art()->pictures().toolButtons[4]);
    finish();
    ASSERT_EQ(screen(), "NailHand");
    // Through the level screen and in again, twice.
    for (int visit = 0; visit < 2; ++visit) {
        tap(hand()->pictures().overlay->nextButton);
        wait(2.5);
        ASSERT_EQ(screen(), "LevelScreen");
        // Enters the studio again through the scene flow, without a tap on the level screen.
        // SelectedLevel and the nail choices stay as the test left them.
        ReplaceNo = screen::kNails;
        ChangeView();
        frames(1);
        ASSERT_EQ(screen(), "NailHand");
        for (const eng::Sprite* nail : hand()->pictures().nails)
            EXPECT_EQ(pictureOf(nail), written(nails::kFinalNailFile));
    }
    tap(hand()->pictures().nails[0]);
    frames(1);
    ASSERT_EQ(screen(), "NailArt");
    // Slot 1, item 1. This is a newly opened art screen, so the choices must have outlived the one
    // in which they were made.
    EXPECT_EQ(pictureOf(art()->pictures().nailLayers[0]), "NailItem11.png");
    EXPECT_TRUE(art()->pictures().nailLayers[0]->isVisible());
    EXPECT_TRUE(art()->pictures().nailLayers[4]->isVisible());
    EXPECT_FALSE(art()->pictures().nailLayers[1]->isVisible());
}

TEST_F(ArtTest, FinishTakesOneTapAndNothingChangesTheNailWhileItIsCut) {
    openArt();
    NailArt* a = art();
    audio.clearCalls();
    tap(a->pictures().finishButton);
    tap(a->pictures().shapeButton);
    tap(a->pictures().toolButtons[0]);
    tap(a->pictures().finishButton);
    EXPECT_EQ(SelectedNail, 1);
    EXPECT_EQ(ItemNo[1], 0);
    // A tool button clicks with this same sound, so an accepted colour tap or a second finish
    // would raise the count above one.
    EXPECT_EQ(timesPlayed("Other button.mp3"), 1);
    wait(1.0);
    EXPECT_EQ(screen(), "NailHand");
}

TEST_F(ArtTest, AFailedSaveKeepsThePreviousDesignLogsItAndTheGameGoesOn) {
    openArt({640, 1136}, /*draw=*/true);
    tap(art()->pictures().toolButtons[0]);
    finish();
    ASSERT_EQ(screen(), "NailHand");
    const std::string before = readBytes(written(nails::kFinalNailFile));
    ASSERT_FALSE(before.empty());

    tap(hand()->pictures().nails[1]);
    frames(1);
    wait(kAfterPress);
    tap(art()->pictures().toolButtons[0]);
    // Item 1 was kept from the first design, so this tap moves on to item 2. The nail about to be
    // cut differs from the saved one, which lets an unwanted overwrite show up in the bytes.
    ASSERT_EQ(ItemNo[1], 2);
    gametest::blockWritesOf(written(nails::kFinalNailFile));
    gametest::blockWritesOf(written(nails::kSnapshotFile));
    std::vector<std::string> logged;
    // The sink refers to the local vector, so it has to be removed before the test returns. An
    // ASSERT placed between here and the reset could leave it pointing at a dead object.
    eng::setLogSink([&logged](const std::string& line) { logged.push_back(line); });
    finish();
    eng::setLogSink(nullptr);
    EXPECT_EQ(screen(), "NailHand");
    EXPECT_EQ(readBytes(written(nails::kFinalNailFile)), before);
    EXPECT_EQ(logged.size(), 1u) << ::testing::PrintToString(logged);
    for (const eng::Sprite* nail : hand()->pictures().nails)
        EXPECT_EQ(pictureOf(nail), written(nails::kFinalNailFile));
    // And on: the accessories still work.
    tap(hand()->pictures().accessoryButtons[0]);
    EXPECT_EQ(ItemNo[12], 1);
}

TEST_F(ArtTest, AFailedFirstSaveLeavesTheBareNailsEvenWithAnOldDesignInTheFolder) {
    openArt({640, 1136}, /*draw=*/true);
    // A design another run left behind.
    std::filesystem::copy_file(eng::Director::get().getFileUtils().fullPathFor("NANail3.png"),
                               written(nails::kFinalNailFile),
                               std::filesystem::copy_options::overwrite_existing);
    tap(art()->pictures().toolButtons[0]);
    // Blocked after the old design was copied in, since that copy writes to the same path.
    gametest::blockWritesOf(written(nails::kFinalNailFile));
    finish();
    ASSERT_EQ(screen(), "NailHand");
    // A readable picture lies at the path, so the file's presence must not be what decides. The
    // flag has to stay false for the hand to keep the bare nails.
    EXPECT_FALSE(isFromNailArt);
    for (const eng::Sprite* nail : hand()->pictures().nails)
        EXPECT_EQ(pictureOf(nail), NailHand::kBareNail);
}
