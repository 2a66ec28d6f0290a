// The dress-up on its own: a first visit, an item before any tool, the dress and the two-piece
// outfit replacing each other (with the back layer) in both orders and as a later build of the
// bride shows them, the celebration once a visit, and the share without its buttons.

#include "LookTestSupport.h"

#include <filesystem>

namespace gametest {
namespace {

class DressupTest : public LookTest {
  protected:
    void openAndWait() {
        openDressup();
        waitForItemList();
        unlockEverything();
    }
    // Tool `tool` (when not already shown), then item `item`.
    void put(int tool, int item) {
        if (dressup()->progress().list != tool) {
            tapTool(tool);
            waitForSlide();
            unlockEverything();
        }
        tapItem(item);
        seconds(0.5);
    }
};

TEST_F(DressupTest, AFirstVisitWearsTheEmptyDressAndOffersTheHairdos) {
    openDressup();
    Dressup* d = dressup();
    EXPECT_TRUE(d->progress().itemsReady) << "tools and items take taps from the start";
    EXPECT_TRUE(d->dressupPictures().bride.garments[1]->isVisible());
    EXPECT_EQ(pictureOf(d->dressupPictures().bride.garments[1]), "DressupDress10.png");
    EXPECT_FALSE(d->dressupPictures().bride.garments[2]->isVisible());
    EXPECT_FALSE(d->dressupPictures().bride.garments[3]->isVisible());
    EXPECT_FALSE(d->dressupPictures().bride.backLayer->isVisible());
    EXPECT_EQ(pictureOf(d->dressupPictures().bride.garments[7]), "DressupDress71.png");
    EXPECT_EQ(d->dressupPictures().bride.garments[6]->getScaleX(), 0) << "the corsage is the photo shoot's";
    EXPECT_EQ(d->dressupPictures().tools[9]->getScaleX(), 0);
    EXPECT_GT(d->dressupPictures().tools[1]->getNumberOfRunningActions(), 0) << "tool 1 pulses";
    EXPECT_EQ(pictureOf(d->dressupPictures().bride.face.face), "spa_Face1.png");
    for (int i = 1; i <= LookActivity::kItems; ++i) {
        EXPECT_EQ(pictureOf(d->dressupPictures().itemImages[static_cast<size_t>(i)]),
                  "MakeupUse1" + std::to_string(i) + ".png");
        EXPECT_FLOAT_EQ(d->dressupPictures().itemImages[static_cast<size_t>(i)]->getScaleX(), 0.1f);
    }
}

TEST_F(DressupTest, AnItemBeforeAnyToolIsAHairdo) {
    openDressup();
    waitForItemList();
    tapItem(3);
    EXPECT_EQ(MaintainedItem[LookRecord::MakeupSlot(1)], 3);
    EXPECT_EQ(pictureOf(dressup()->dressupPictures().bride.face.layers[1]), "MakeupUse13.png");
}

struct OutfitStep {
    int tool, item;
    // The item the changed garment shows afterwards (0 once it came off).
    int shows;
    bool dress;
    bool back;
};

struct OutfitCase {
    std::string name;
    std::vector<OutfitStep> steps;
};

class DressupOutfits : public DressupTest, public ::testing::WithParamInterface<OutfitCase> {};

TEST_P(DressupOutfits, DressAndTwoPieceReplaceEachOtherAndALaterBrideAgrees) {
    openAndWait();
    for (const OutfitStep& s : GetParam().steps) {
        put(s.tool, s.item);
        SCOPED_TRACE("tool " + std::to_string(s.tool) + " item " + std::to_string(s.item));
        const DressedBride& b = dressup()->dressupPictures().bride;
        EXPECT_EQ(isDress, s.dress);
        EXPECT_EQ(b.garments[1]->isVisible(), s.dress);
        EXPECT_EQ(b.garments[2]->isVisible(), !s.dress);
        EXPECT_EQ(b.garments[3]->isVisible(), !s.dress);
        EXPECT_EQ(b.backLayer->isVisible(), s.back);
        const int garment = s.tool - 2;
        EXPECT_EQ(pictureOf(b.garments[static_cast<size_t>(garment)]),
                  "DressupDress" + std::to_string(garment) + std::to_string(s.shows) + ".png");
    }
    // The bride built afresh from the look record (the next visit, the photo shoot) wears the same.
    const OutfitStep& last = GetParam().steps.back();
    goTo(1);
    goTo(7);
    const DressedBride& again = dressup()->dressupPictures().bride;
    EXPECT_EQ(again.garments[1]->isVisible(), last.dress);
    EXPECT_EQ(again.garments[2]->isVisible(), !last.dress);
    EXPECT_EQ(again.backLayer->isVisible(), last.back);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, DressupOutfits,
    ::testing::Values(OutfitCase{"skirt_2_then_dress", {{5, 2, 2, false, true}, {3, 1, 1, true, false}}},
                      OutfitCase{"dress_then_top_then_skirt_2",
                                 {{3, 4, 4, true, false}, {4, 1, 1, false, false}, {5, 2, 2, false, true}}},
                      OutfitCase{"skirt_2_then_skirt_3", {{5, 2, 2, false, true}, {5, 3, 3, false, false}}},
                      // Taking the skirt off still wears the two-piece, now without its back.
                      OutfitCase{"skirt_2_off_again", {{5, 2, 2, false, true}, {5, 2, 0, false, false}}}),
    CaseName{});

TEST_F(DressupTest, TheSixToolsCelebrateOnceAVisit) {
    openAndWait();
    for (int tool : {1, 2, 6, 7})
        put(tool, 1);
    seconds(2.5);
    EXPECT_EQ(timesPlayed("PARTICLE2.mp3"), 0) << "shoes and an outfit are still missing";
    put(8, 1);
    put(4, 3);
    seconds(2.5);
    EXPECT_EQ(timesPlayed("PARTICLE2.mp3"), 1);
    EXPECT_EQ(dressup()->dressupPictures().bride.face.layers[1]->getTag(), LookActivity::kCelebrated);
    put(3, 5);
    put(1, 2);
    seconds(2.5);
    EXPECT_EQ(timesPlayed("PARTICLE2.mp3"), 1);
}

TEST_F(DressupTest, TheShareHidesItsButtonsAndTheListAndHandsThePictureOver) {
    openDressup(false, 3, {640, 1136}, /*draw=*/true);
    Dressup* d = dressup();
    tap(d->pictures().doneButton);
    seconds(0.5);
    ASSERT_EQ(d->pictures().shareButton->getScaleX(), 1);
    tap(d->pictures().shareButton);
    EXPECT_TRUE(std::filesystem::exists(dir.file("Lookbella.png")));
    seconds(0.3);
    EXPECT_EQ(hostCalls("share"), 1);
    EXPECT_TRUE(d->pictures().shareButton->isVisible());
    EXPECT_TRUE(d->pictures().overlay->isVisible());
    EXPECT_TRUE(d->pictures().itemList->isVisible());
}

} // namespace
} // namespace gametest
