// The photo shoot: backgrounds, the camera's rest, the photo and the shared frame (their pixels
// read back from the saved file), the bride's back layer and busy buttons.

#include "tests/game/ActivityTestSupport.h"
#include "tests/game/PlayedByPlayer.h"

#include "common/SharePicture.h"
#include "engine/io/FileUtils.h"
#include "photo/PhotoShootView.h"
#include "session/Dump.h"
#include "state/LookRecord.h"

#include <SDL_image.h>

using namespace salon;

using namespace gametest;
using eng::Vec2;

namespace {

// Drives the photo scene with taps at layer points and simulated waits, then checks it through its
// picture nodes, its progress, the host's call log, the sounds played and pixels read back from
// saved files. A test starts with open(), asking for drawing when it needs a saved picture, and
// finds its nodes through view(), so it follows whichever scene is current. The photo and the
// framed picture for sharing are both read at photoPath(), so what that file holds depends on the
// last step taken. Looks other than the default are set after open() and take effect through
// reopen().
constexpr int kLevel = 7;

using Rgba = Pixel;

// Pixels of a saved picture at design points (origin bottom-left, as the layer counts).
std::vector<Rgba> filePixels(const std::string& path, const std::vector<Vec2>& points) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    // An unreadable file still yields one value-initialised pixel per point, so callers can index
    // the result without checking its size.
    if (!loaded) return std::vector<Rgba>(points.size());
    // Converting to RGBA32 fixes the byte order as r, g, b, a whatever format the file was stored
    // in.
    SDL_Surface* px = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::vector<Rgba> out = pixelsOf(px, points);
    SDL_FreeSurface(px);
    return out;
}

// Each channel, alpha included, must lie within the tolerance, bounds included: with the default
// 6, a red of 100 matches 106 but not 107.
bool near(const Rgba& a, const Rgba& b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

class PhotoShoot : public ActivityTest<PhotoShootView> {
  protected:
    // The photos need drawing: where nothing draws, nothing is saved and the frame stays empty.
    void open(bool draw = false) {
        openActivity(kLevel, {640, 1136}, draw);
        // The temporary folder has to be set before the first photo, because photoPath() reads the
        // same setting and one test counts the files in that folder.
        eng::Director::get().getFileUtils().setWritablePath(files.str());
        // The camera has come in.
        wait(2.0);
    }
    // Builds the scene again after the look record was changed (the launch resets it).
    void reopen() {
        // References and node pointers taken from view() earlier belong to the scene being
        // replaced, so fetch them again after this call.
        ChangeView();
        frames(1);
        ASSERT_NE(activity(), nullptr);
        wait(2.0);
    }
    const PhotoShootView::Pictures& view() { return activity()->pictures(); }
    engtest::TempDir files;
    [[nodiscard]] static std::string photoPath() {
        return eng::Director::get().getFileUtils().getWritablePath() + kSharePicture;
    }
    // A node's centre in the activity layer's points.
    Vec2 layerOf(eng::Node* n) {
        // getPosition() counts in the parent's space, so the parent does the conversion to world
        // points; the node must therefore have a parent.
        return activity()->convertToNodeSpace(n->getParent()->convertToWorldSpace(n->getPosition()));
    }
    // The half second passes whether or not the camera accepts the tap, so the same helper also
    // serves to show that a resting camera does nothing.
    void shoot() {
        tap(layerOf(view().camera));
        wait(0.5);
    }
    [[nodiscard]] int photosInFrame() {
        // Everything in the frame except its two buttons counts as a photo, so an old photo left
        // behind would make the result 2.
        int n = 0;
        for (const auto& child : view().photoFrame->getChildren())
            n += child.get() != view().closeButton && child.get() != view().shareButton;
        return n;
    }
    [[nodiscard]] int shareCalls() const {
        int n = 0;
        // A call counts only if it names the bare file name, not the full path; entries without a
        // "file" field fall back to an empty string and are not counted.
        for (const auto& c : host->log())
            n += c["call"] == "share" && c.value("file", "") == kSharePicture;
        return n;
    }
};

// The demo's way through, step by step: a photo, its share, out by the next button; what the
// scene has done is in the dump's "progress" after every step.
TEST_F(PhotoShoot, ThePlayerTakesAPhotoSharesItAndLeavesByTheNextButton) {
    open(/*draw=*/true);
    gametest::PlayedBy player(demo::PhotoPlayer(gametest::PlayedBy::noShots()), *driver);
    // The dump is a snapshot, so it is built again after each step instead of being reread.
    nlohmann::json progress = BuildDump({})["progress"];
    EXPECT_EQ(progress["photosTaken"], 0);
    EXPECT_EQ(progress["viewing"], false);
    EXPECT_EQ(progress["background"], 1);

    player.step();
    EXPECT_TRUE(view().photoFrame->isVisible());
    EXPECT_EQ(photosInFrame(), 1);
    progress = BuildDump({})["progress"];
    EXPECT_EQ(progress["photosTaken"], 1);
    EXPECT_EQ(progress["viewing"], true);
    EXPECT_EQ(progress["cameraReady"], false) << "the camera rests 2.5 s";

    player.step();
    EXPECT_EQ(shareCalls(), 1);
    EXPECT_EQ(BuildDump({})["progress"]["shares"], 1);
    // Together with the time the share step took, this outlasts the camera's 2.5 s rest.
    wait(1.5);
    EXPECT_EQ(activity()->progress().cameraReady, true);

    ASSERT_TRUE(player.until([] { return screen() != "PhotoShootView"; }, 10));
    EXPECT_EQ(screen(), "Loading");
}

TEST_F(PhotoShoot, SixBackgroundTapsShowTwoThreeFourFiveOneTwo) {
    open();
    std::vector<int> shown;
    std::vector<std::string> pictures;
    for (int i = 0; i < 6; ++i) {
        tap(layerOf(view().bgButton));
        // Lets the button's pulse end; a tap during the pulse would be ignored and the sequence
        // would fall short.
        wait(0.5);
        shown.push_back(activity()->progress().background);
        pictures.push_back(view().background->getTexture()->getName());
    }
    // Starting from background 1, the fifth tap wraps from 5 to 1 and the sixth shows that the
    // cycle goes on to 2. The texture names are checked too, so the number and the picture cannot
    // drift apart.
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 5, 1, 2}));
    EXPECT_EQ(pictures,
              (std::vector<std::string>{"PS2.jpg", "PS3.jpg", "PS4.jpg", "PS5.jpg", "PS1.jpg", "PS2.jpg"}));
    EXPECT_EQ(timesPlayed("Tap Button New.mp3"), 6);
}

TEST_F(PhotoShoot, APhotoShowsInTheFrameAndBringsTheNextButton) {
    open(/*draw=*/true);
    EXPECT_FALSE(view().photoFrame->isVisible());
    EXPECT_FLOAT_EQ(view().overlay->nextButton->getScale(), 0);
    shoot();
    EXPECT_TRUE(view().photoFrame->isVisible());
    EXPECT_FALSE(view().camera->isVisible());
    EXPECT_FALSE(view().bgButton->isVisible());
    EXPECT_EQ(photosInFrame(), 1);
    EXPECT_FLOAT_EQ(view().overlay->nextButton->getScale(), 1);
    EXPECT_EQ(timesPlayed("camera.mp3"), 1);
    EXPECT_TRUE(std::filesystem::exists(photoPath()));
    int written = 0;
    for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(files.str()))
        ++written;
    EXPECT_EQ(written, 1) << "no temporary left behind";
}

TEST_F(PhotoShoot, TheCameraRestsTwoAndAHalfSecondsAndASecondPhotoReplacesTheFirst) {
    open(/*draw=*/true);
    shoot();
    // Held here, so a new photo cannot take the old one's address.
    const eng::Ptr<eng::Sprite> first(view().photo);
    const eng::Ptr<eng::Texture> firstPicture(first->getTexture());
    tap(layerOf(view().closeButton));
    EXPECT_FALSE(view().photoFrame->isVisible());
    EXPECT_TRUE(view().camera->isVisible());
    // 0.5 s after the photo: the camera is still resting.
    shoot();
    EXPECT_EQ(timesPlayed("camera.mp3"), 1);
    EXPECT_FALSE(view().photoFrame->isVisible());
    // Added to the 0.5 s inside each of the two shoot() calls, this takes the clock past the 2.5 s
    // rest, so the next tap is accepted.
    wait(2.0);
    shoot();
    EXPECT_EQ(timesPlayed("camera.mp3"), 2);
    EXPECT_TRUE(view().photoFrame->isVisible());
    EXPECT_NE(view().photo, first.get());
    EXPECT_EQ(first->getParent(), nullptr) << "the first photo left the frame";
    EXPECT_NE(view().photo->getTexture(), firstPicture.get()) << "read anew from the file";
    EXPECT_EQ(photosInFrame(), 1) << "the frame never holds two photos";
}

struct BackLayerCase {
    std::string name;
    bool dress;
    int lowerPart;
    bool backLayer;
};

// The fixture already derives from a gtest test class, so the parameter comes in through
// WithParamInterface rather than TestWithParam.
class PhotoBackLayer : public PhotoShoot, public ::testing::WithParamInterface<BackLayerCase> {};

TEST_P(PhotoBackLayer, ShowsOnlyBehindTheTwoPieceOutfitsSecondSkirt) {
    const BackLayerCase& c = GetParam();
    open();
    // Both values are written between open() and reopen(): earlier, the launch would reset them;
    // later, the scene would already be built from the old look.
    isDress = c.dress;
    MaintainedItem[LookRecord::GarmentSlot(LookRecord::kLowerPart)] = c.lowerPart;
    reopen();
    EXPECT_EQ(view().bride.backLayer->isVisible(), c.backLayer);
    EXPECT_EQ(view().bride.garments[1]->isVisible(), c.dress) << "the one-piece dress";
    EXPECT_EQ(view().bride.garments[2]->isVisible(), !c.dress) << "the upper part";
    EXPECT_EQ(view().bride.garments[3]->isVisible(), !c.dress) << "the lower part";
    // The lower part's texture is checked even when the dress hides it: lowerPart 2 gives
    // "DressupDress32.png" in the first and third cases.
    EXPECT_EQ(view().bride.garments[3]->getTexture()->getName(),
              "DressupDress3" + std::to_string(c.lowerPart) + ".png");
}

// The second and third cases each change one condition of the first, so both the two-piece outfit
// and skirt 2 are shown to be necessary for the back layer.
INSTANTIATE_TEST_SUITE_P(PhotoShoot, PhotoBackLayer,
                         ::testing::Values(BackLayerCase{"TwoPieceSkirtTwo", false, 2, true},
                                           BackLayerCase{"TwoPieceSkirtOne", false, 1, false},
                                           BackLayerCase{"DressWithSkirtTwo", true, 2, false}),
                         CaseName{});

TEST_F(PhotoShoot, ABusyButtonIgnoresTheTap) {
    open(/*draw=*/true);
    tap(layerOf(view().bgButton));
    tap(layerOf(view().bgButton));
    EXPECT_EQ(activity()->progress().background, 2) << "the second tap came while the button pulsed";
    shoot();
    tap(layerOf(view().shareButton));
    tap(layerOf(view().shareButton));
    wait(0.5);
    EXPECT_EQ(shareCalls(), 1);
    // Four taps on these two buttons give two sounds, one for each accepted tap; the camera plays
    // its own sound and does not count here.
    EXPECT_EQ(timesPlayed("Tap Button New.mp3"), 2);
}

TEST_F(PhotoShoot, TheShareReachesTheHostWithTheFramedPhotoWithoutItsButtons) {
    open(/*draw=*/true);
    shoot();
    tap(layerOf(view().shareButton));
    EXPECT_EQ(shareCalls(), 0) << "0.3 s later";
    // The share is not immediate, so the log is read once before this wait and once after it.
    wait(0.4);
    EXPECT_EQ(shareCalls(), 1);
    EXPECT_TRUE(view().closeButton->isVisible());

    std::filesystem::copy_file(photoPath(), shotDir("photo_shoot") + "/shared.png",
                               std::filesystem::copy_options::overwrite_existing);
    const eng::Size frame = view().photoFrame->getContentSize();
    // Half of the 640 x 1136 screen; the frame's corners are worked out from this point and half
    // its size.
    const Vec2 centre{320, 568};
    const Vec2 topRight = centre + Vec2{frame.width * 0.5f, frame.height * 0.5f};
    const Vec2 topLeft = centre + Vec2{-frame.width * 0.5f, frame.height * 0.5f};
    // The buttons sit on the frame's top corners, mostly outside it: there the export is empty.
    const std::vector<Rgba> px = filePixels(
        photoPath(), {topRight + Vec2{20, 20}, topLeft + Vec2{-20, 20}, centre, centre + Vec2{0, 200}});
    EXPECT_EQ(px[0].a, 0) << "no close button";
    EXPECT_EQ(px[1].a, 0) << "no share button";
    EXPECT_EQ(px[2].a, 255) << "the photo";
    EXPECT_EQ(px[3].a, 255) << "the photo";
}

TEST_F(PhotoShoot, OnlyTheBackgroundAndTheBrideAreInThePhoto) {
    open(/*draw=*/true);
    const PhotoShootView::Pictures& v = view();
    // The first three spots lie on buttons; the fourth is the middle of the screen, which the
    // button check below leaves out.
    const std::vector<Vec2> spots = {
        layerOf(v.camera), layerOf(v.bgButton), layerOf(v.overlay->menuButton), {320, 568}};
    // What the screen shows at those spots without the buttons, the flash and the overlay.
    for (eng::Node* n : std::initializer_list<eng::Node*>{v.camera, v.bgButton, v.overlay})
        n->setVisible(false);
    const std::string bare = shotDir("photo_shoot") + "/bare.png";
    // Visibility changes reach the screenshot only through a newly drawn frame, hence a draw
    // before each save.
    eng::Director::get().drawFrame();
    ASSERT_TRUE(offscreen->renderer().saveScreenshot(bare));
    const std::vector<Rgba> expected = filePixels(bare, spots);
    for (eng::Node* n : std::initializer_list<eng::Node*>{v.camera, v.bgButton, v.overlay})
        n->setVisible(true);
    const std::string dressed = shotDir("photo_shoot") + "/with_buttons.png";
    eng::Director::get().drawFrame();
    ASSERT_TRUE(offscreen->renderer().saveScreenshot(dressed));
    const std::vector<Rgba> withButtons = filePixels(dressed, spots);
    // Proves the comparison means something: if a button looked like the background behind it, the
    // photo would match even with that button in it.
    for (size_t i = 0; i < 3; ++i)
        ASSERT_FALSE(near(expected[i], withButtons[i])) << "spot " << i << " shows a button on screen";

    // A flash at full strength would whiten the whole photo.
    v.flash->setOpacity(255);
    shoot();
    std::filesystem::copy_file(photoPath(), shotDir("photo_shoot") + "/photo.png",
                               std::filesystem::copy_options::overwrite_existing);
    const std::vector<Rgba> photo = filePixels(photoPath(), spots);
    // Matching the bare screen at all four spots shows that neither the buttons nor the whitening
    // flash got into the saved file.
    for (size_t i = 0; i < spots.size(); ++i)
        EXPECT_TRUE(near(photo[i], expected[i]))
            << "spot " << i << ": " << photo[i].r << "," << photo[i].g << "," << photo[i].b << " against "
            << expected[i].r << "," << expected[i].g << "," << expected[i].b;
    shotInto("photo_shoot", "viewing");
}

} // namespace
