// The makeup on its own: what a first visit shows, the celebration once every category has
// been used (once a visit), and the share picture: written, handed to the host, and showing the
// made-up face without the buttons; a failed write keeps the previous picture.

#include "LookTestSupport.h"
#include "PngPixels.h"

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/render/RenderTexture.h"
#include "state/StoredSettings.h"

#include <unistd.h>

using namespace salon;

namespace gametest {
namespace {

class MakeOverTest : public LookTest {
  protected:
    // Puts item `item` of every category on, category after category.
    void useEveryCategory(int item) {
        for (int c = 1; c <= MakeOver::kCategories; ++c) {
            if (c != makeover()->progress().list) {
                tapCategory(c);
                waitForSlide();
            }
            tapItem(item);
            seconds(0.5);
        }
    }
};

TEST_F(MakeOverTest, AFirstVisitShowsTheBareFaceAndTheFirstCategory) {
    openMakeOver();
    MakeOver* m = makeover();
    EXPECT_EQ(eng::Director::get().getSettings().getInt(settings_key::kUnlockLevel), 4);
    for (int c = 1; c <= MakeOver::kCategories; ++c) {
        EXPECT_EQ(pictureOf(m->makeupPictures().face.layers[static_cast<size_t>(c)]),
                  "MakeupUse" + std::to_string(c) + "0.png");
        EXPECT_EQ(m->makeupPictures().face.layers[static_cast<size_t>(c)]->getTag(),
                  LookActivity::kUntouched);
    }
    EXPECT_EQ(pictureOf(m->makeupPictures().face.face), "spa_character1.png");
    for (int i = 1; i <= LookActivity::kItems; ++i) {
        EXPECT_EQ(pictureOf(m->pictures().itemButtons[static_cast<size_t>(i)]),
                  "MakeupThumb1" + std::to_string(i) + ".png");
        EXPECT_EQ(m->pictures().lockIcons[static_cast<size_t>(i)]->getScaleX(), i % 2 == 0 ? 0.7f : 0.0f)
            << i;
    }
    EXPECT_EQ(m->pictures().shareButton->getScaleX(), 0);
    EXPECT_TRUE(m->pictures().doneButton->isVisible());
    // The list is off screen and takes no taps until it has slid in.
    EXPECT_FALSE(m->progress().itemsReady);
    EXPECT_GT(m->pictures().itemList->getPositionX(), 640);
    waitForItemList();
    EXPECT_NEAR(eng::Director::get().getGameTime(), 7.5, 0.2);
    EXPECT_EQ(m->pictures().itemList->getPositionX(), 520);
}

TEST_F(MakeOverTest, EveryCategoryUsedCelebratesOnceAVisit) {
    openMakeOver();
    waitForItemList();
    useEveryCategory(1);
    ASSERT_EQ(timesPlayed("PARTICLE2.mp3"), 0) << "the check runs 2.0 s after the last item";
    seconds(2);
    EXPECT_EQ(timesPlayed("PARTICLE2.mp3"), 1);
    EXPECT_EQ(makeover()->makeupPictures().face.layers[1]->getTag(), LookActivity::kCelebrated);
    EXPECT_GT(makeover()->pictures().doneButton->getNumberOfRunningActions(), 0) << "Done pulses";
    // More items, even of every category again: no second celebration.
    useEveryCategory(3);
    seconds(2.5);
    EXPECT_EQ(timesPlayed("PARTICLE2.mp3"), 1);

    // The next visit may celebrate again.
    goTo(1);
    goTo(4);
    waitForItemList();
    useEveryCategory(5);
    seconds(2.5);
    EXPECT_EQ(timesPlayed("PARTICLE2.mp3"), 2);
}

// The dress-up, later in the same run, wears the makeup chosen here on its small face.
TEST_F(MakeOverTest, TheDressupShowsTheChosenMakeup) {
    openMakeOver();
    waitForItemList();
    tapItem(3);
    seconds(0.5);
    tapCategory(8);
    waitForSlide();
    tapItem(5);
    seconds(0.5);
    goTo(1);
    goTo(7);
    ASSERT_NE(dressup(), nullptr);
    const MakeupFace& face = dressup()->dressupPictures().bride.face;
    EXPECT_EQ(pictureOf(face.layers[1]), "MakeupUse13.png");
    EXPECT_EQ(pictureOf(face.layers[8]), "MakeupUse85.png");
    EXPECT_EQ(pictureOf(face.layers[2]), "MakeupUse20.png");
}

class MakeOverShare : public MakeOverTest {
  protected:
    [[nodiscard]] std::string picture() const { return dir.file("Lookbella.png"); }
};

TEST_F(MakeOverShare, ThePictureShowsTheMadeUpFaceWithoutTheButtons) {
    openMakeOver(false, 2, {640, 1136}, /*draw=*/true);
    waitForItemList();
    tapCategory(8);
    waitForSlide();
    tapItem(3);
    seconds(0.5);
    MakeOver* m = makeover();
    tap(m->pictures().doneButton);
    seconds(1.5);
    ASSERT_EQ(m->pictures().shareButton->getScaleX(), 1);
    tap(m->pictures().shareButton);
    ASSERT_TRUE(std::filesystem::exists(picture()));
    EXPECT_EQ(hostCalls("share"), 0) << "the share follows the save 0.3 s later";
    seconds(0.3);
    ASSERT_EQ(hostCalls("share"), 1);
    EXPECT_EQ((*lastHostCall("share"))["file"], "Lookbella.png");
    EXPECT_EQ(m->getScaleX(), iScaleX);

    const PngPixels shared(picture());
    ASSERT_NE(shared.surface, nullptr);
    ASSERT_EQ(shared.surface->w, 640);
    // The same face with the lipstick taken off, drawn the same way: the lips differ.
    eng::Sprite* lips = m->makeupPictures().face.layers[8];
    eng::Ptr<eng::RenderTexture> bare = eng::RenderTexture::create(640, 1136);
    lips->setVisible(false);
    bare->draw(m->pictures().background);
    bare->draw(m->makeupPictures().characterLayer);
    lips->setVisible(true);
    ASSERT_TRUE(bare->saveToFile("bare.png"));
    const PngPixels without(dir.file("bare.png"));
    EXPECT_FALSE(samePixel(shared.at(lips->getPosition()), without.at(lips->getPosition())))
        << "the lipstick is in the picture";
    // Where the share and the menu buttons are on screen, the picture shows the background.
    eng::Ptr<eng::RenderTexture> back = eng::RenderTexture::create(640, 1136);
    back->draw(m->pictures().background);
    ASSERT_TRUE(back->saveToFile("background.png"));
    const PngPixels background(dir.file("background.png"));
    for (const eng::Node* button : {static_cast<const eng::Node*>(m->pictures().shareButton),
                                    static_cast<const eng::Node*>(m->pictures().overlay->nextButton)}) {
        const eng::Vec2 at = button->getPosition();
        EXPECT_TRUE(samePixel(shared.at(at), background.at(at))) << pictureOf(button);
    }
}

TEST_F(MakeOverShare, AFailedWriteKeepsThePreviousPictureAndLogsOneLine) {
    openMakeOver(false, 1, {640, 1136}, /*draw=*/true);
    MakeOver* m = makeover();
    tap(m->pictures().doneButton);
    seconds(1.5);
    tap(m->pictures().shareButton);
    seconds(0.5);
    ASSERT_EQ(hostCalls("share"), 1);
    const auto previous = eng::FileUtils::readFile(picture());
    ASSERT_TRUE(previous);

    blockWritesOf(picture());
    LoggedLines logged;
    seconds(3);
    tap(m->pictures().shareButton);
    seconds(0.5);
    EXPECT_EQ(eng::FileUtils::readFile(picture()), previous);
    ASSERT_EQ(logged.lines.size(), 1u);
    EXPECT_NE(logged.lines[0].find("Lookbella.png"), std::string::npos) << logged.lines[0];
    // A picture that was not written is not shared.
    EXPECT_EQ(hostCalls("share"), 1);
}

} // namespace
} // namespace gametest
