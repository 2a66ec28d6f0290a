// The hand of the nail studio: what the first visit shows, the accessory buttons, the ways into
// the nail art, the saved design on all five nails, and a design that cannot be read.

#include "tests/game/NailTestSupport.h"
#include "tests/game/PlayedByPlayer.h"

#include "session/Dump.h"

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "state/StoredSettings.h"

#include <gmock/gmock.h>

#include <fstream>
#include <unistd.h>

using namespace salon;

using namespace nailtest;
using gametest::PlayedBy;

namespace {} // namespace

class HandOnScreen : public NailTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(HandOnScreen, FirstVisitShowsBareNailsOnTheFingertipsAndNoAccessories) {
    openHand(GetParam().frame, /*draw=*/true);
    NailHand* h = hand();
    // openHand enters level 5 and runs a single frame there, so the next level must be stored as
    // unlocked on entry, before anything is tapped.
    EXPECT_EQ(eng::Director::get().getSettings().getInt(settings_key::kUnlockLevel), 6);
    for (const eng::Sprite* nail : h->pictures().nails)
        EXPECT_EQ(pictureOf(nail), NailHand::kBareNail);
    for (const eng::Sprite* worn : h->pictures().accessories)
        EXPECT_FALSE(worn->isVisible());
    // Both ways out show at once.
    EXPECT_FLOAT_EQ(h->pictures().overlay->nextButton->getScale(), 1);
    EXPECT_FLOAT_EQ(h->pictures().overlay->menuButton->getScale(), 1);
    wait(0.2);
    shot("hand-first-" + GetParam().name);

    // On screen, every nail's middle shows the bare nail's colour, not the finger's.
    const Picture frame = screenPixels();
    ASSERT_TRUE(frame.ok());
    const Picture bare = shipped(NailHand::kBareNail);
    ASSERT_TRUE(bare.ok());
    // The expected colour comes from the shipped picture and not from the screen, so a nail hidden
    // behind the finger, or missing, cannot pass by matching itself.
    const Rgba nailColour = bare.at(bare.width() / 2, bare.height() / 2);
    for (const eng::Sprite* nail : h->pictures().nails) {
        const eng::Vec2 v = viewOfWorld(
            nail->convertToWorldSpace({nail->getContentSize().width / 2, nail->getContentSize().height / 2}));
        const Rgba seen = frame.at(static_cast<int>(v.x), static_cast<int>(v.y));
        // Each of red, green and blue may be off by 12, so 200 accepts 188 to 212. Alpha is not
        // compared.
        EXPECT_TRUE(near(seen, nailColour, 12))
            << "nail at view " << v.x << "," << v.y << " shows " << seen.r << "," << seen.g << "," << seen.b;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HandOnScreen, ::testing::ValuesIn(kScreens), gametest::CaseName{});

// The index finds the button and the worn picture on the hand, while the slot is the place in
// ItemNo. The two differ by 12 here: the bracelet has index 1 and slot 13.
struct Accessory {
    std::string name;
    size_t index;
    int slot;
    // Holds the front of the picture's name. expectSixTapsCycle appends the item number and the
    // extension, so NAItem2 becomes NAItem23.png on the third tap.
    std::string format; // with the item number in place of %d
};

class AccessoryButton : public NailTest, public ::testing::WithParamInterface<Accessory> {};

TEST_P(AccessoryButton, SixTapsWalkItemsOneToFiveThenTakeItOffWithABurstEachTime) {
    openHand();
    NailHand* h = hand();
    const Accessory& a = GetParam();
    // No opacity is given, so the cycle leaves it unchecked for accessories.
    expectSixTapsCycle(h->pictures().accessoryButtons[a.index], a.slot, h->pictures().accessories[a.index],
                       a.format, std::nullopt, h, h->pictures().accessories);
}

TEST_P(AccessoryButton, ATapWhileTheButtonStillPressesDoesNothing) {
    openHand();
    NailHand* h = hand();
    const Accessory& a = GetParam();
    tap(h->pictures().accessoryButtons[a.index]);
    // Comes a few frames after the first tap, well within the 0.2 s press, so the item must stay
    // at 1. After the 0.25 s wait below the button takes taps again and the item goes to 2.
    tap(h->pictures().accessoryButtons[a.index]);
    EXPECT_EQ(ItemNo[a.slot], 1);
    wait(kAfterPress);
    tap(h->pictures().accessoryButtons[a.index]);
    EXPECT_EQ(ItemNo[a.slot], 2);
}

INSTANTIATE_TEST_SUITE_P(Hand, AccessoryButton,
                         ::testing::Values(Accessory{"Ring", 0, 12, "NAItem2"},
                                           Accessory{"Bracelet", 1, 13, "NAItem3"},
                                           Accessory{"Sticker", 2, 14, "NAItem4"}),
                         gametest::CaseName{});

TEST_F(NailTest, AccessoriesStayOnThroughTheNailArtAndALaterVisit) {
    openHand();
    tap(hand()->pictures().accessoryButtons[0]);
    // Without this wait the second tap would fall into the button's press and be ignored, leaving
    // the ring at item 1 instead of 2.
    wait(kAfterPress);
    tap(hand()->pictures().accessoryButtons[0]);
    tap(hand()->pictures().accessoryButtons[2]);
    tap(hand()->pictures().nails[2]);
    ASSERT_EQ(screen(), "NailArt");
    tap(art()->pictures().overlay->menuButton);
    wait(2.5);
    ASSERT_EQ(screen(), "LevelScreen");
    ReplaceNo = screen::kNails;
    ChangeView();
    frames(1);
    ASSERT_EQ(screen(), "NailHand");
    // Two taps on the ring give slot picture 2, item 2; the single sticker tap gives NAItem41.png
    // further down. The untouched bracelet must stay hidden.
    EXPECT_EQ(pictureOf(hand()->pictures().accessories[0]), "NAItem22.png");
    EXPECT_TRUE(hand()->pictures().accessories[0]->isVisible());
    EXPECT_FALSE(hand()->pictures().accessories[1]->isVisible());
    EXPECT_EQ(pictureOf(hand()->pictures().accessories[2]), "NAItem41.png");
}

TEST_F(NailTest, ANailTapOpensTheNailArtAtOnceEvenBeforeTheBackKeyAndCannotFireTwice) {
    openHand();
    // Kept alive past the switch, to look at it afterwards.
    const eng::Ptr<NailHand> h(hand());
    // Shows that the taps below arrive before the back key is listened for, so opening the art
    // cannot depend on that listener.
    ASSERT_EQ(h->keyListener, nullptr) << "within the first two seconds";
    audio.clearCalls();
    // Three quick taps, on two nails and the finger button, all delivered in one frame.
    for (const eng::Node* target : {static_cast<const eng::Node*>(h->pictures().nails[0]),
                                    static_cast<const eng::Node*>(h->pictures().nails[3]),
                                    static_cast<const eng::Node*>(h->pictures().fingerButton)}) {
        // Touches are queued directly because tap() runs frames of its own, which would spread the
        // three taps over several frames.
        driver->touchDown(viewPointOf(target));
        driver->touchUp(viewPointOf(target));
    }
    frames(1);
    // The first accepted tap must switch the hand's touch listener off, which is what keeps the
    // other two from acting. The screen itself changes in the next frame.
    EXPECT_FALSE(h->touchListener->isEnabled());
    EXPECT_EQ(timesPlayed("Other button.mp3"), 1);
    frames(1);
    EXPECT_EQ(screen(), "NailArt");
    // The finger button opens the art half a second after its tap, so a full second is long enough
    // for a wrongly accepted third tap to show.
    wait(1);
    EXPECT_EQ(screen(), "NailArt");
    EXPECT_EQ(timesPlayed("Other button.mp3"), 1);
}

TEST_F(NailTest, TheFingerButtonPressesThenOpensTheNailArtHalfASecondLater) {
    openHand();
    NailHand* h = hand();
    audio.clearCalls();
    tap(h->pictures().fingerButton);
    EXPECT_EQ(timesPlayed("Other button.mp3"), 1);
    EXPECT_GT(h->pictures().fingerButton->getNumberOfRunningActions(), 0);
    // The two waits bracket the half second: after 0.4 s the hand is still there, and after 0.6 s
    // in all the art is open.
    wait(0.4);
    EXPECT_EQ(screen(), "NailHand");
    wait(0.2);
    EXPECT_EQ(screen(), "NailArt");
}

TEST_F(NailTest, ShareSavesThePictureAndHandsItToTheHostOnce) {
    openHand({640, 1136}, /*draw=*/true);
    NailHand* h = hand();
    tap(h->pictures().shareButton);
    EXPECT_TRUE(std::filesystem::exists(written(nails::kSnapshotFile)));
    // Every button is back after the capture.
    EXPECT_TRUE(h->pictures().fingerButton->isVisible());
    EXPECT_TRUE(h->pictures().overlay->isVisible());
    // This second tap follows while the first share is still under way, and must not lead to
    // another call to the host.
    tap(h->pictures().shareButton);
    wait(0.4);
    int shares = 0;
    for (const auto& e : host->log())
        shares += e.value("call", "") == "share";
    EXPECT_EQ(shares, 1) << host->log().dump();
    EXPECT_EQ(screen(), "NailHand");
}

TEST_F(NailTest, AShareWhoseSaveFailsSharesNothing) {
    openHand({640, 1136}, /*draw=*/true);
    const std::string picture = written(nails::kSnapshotFile);
    // Set after openHand, which points the game at the test's temporary folder.
    gametest::blockWritesOf(picture);
    gametest::LoggedLines logged;
    tap(hand()->pictures().shareButton);
    // The same wait as in the successful share, so a call to the host would have had time to
    // arrive.
    wait(0.4);
    EXPECT_FALSE(std::filesystem::exists(picture));
    EXPECT_EQ(logged.lines.size(), 1u);
    for (const auto& e : host->log())
        EXPECT_NE(e.value("call", ""), "share") << host->log().dump();
}

// A saved design that is gone or cut short: the hand shows the bare nails and logs it.
struct BrokenDesign {
    std::string name;
    std::string bytes; // empty: no file at all
};

class UnreadableDesign : public NailTest, public ::testing::WithParamInterface<BrokenDesign> {};

TEST_P(UnreadableDesign, ShowsTheBareNails) {
    std::vector<std::string> logged;
    eng::setLogSink([&logged](const std::string& line) { logged.push_back(line); });
    openHand();
    const std::string path = written(nails::kFinalNailFile);
    std::filesystem::remove(path);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the scene that reads it is built.
    if (!GetParam().bytes.empty()) std::ofstream(path) << GetParam().bytes;
    // Claims a saved design without playing the art, so the hand has to try the file and fall back
    // by itself.
    isFromNailArt = true;
    ReplaceNo = screen::kNails;
    ChangeView();
    frames(1);
    // Removed before the ASSERT below, whose early return would destroy the vector the sink refers
    // to.
    eng::setLogSink(nullptr);
    ASSERT_EQ(screen(), "NailHand");
    for (const eng::Sprite* nail : hand()->pictures().nails)
        EXPECT_EQ(pictureOf(nail), NailHand::kBareNail);
    // At most one line (a file is reported once for the life of the process).
    EXPECT_LE(
        std::count_if(logged.begin(), logged.end(),
                      [](const std::string& l) { return l.find("FinalNail.png") != std::string::npos; }),
        1);
}

// The explicit length of 10 keeps the two zero bytes at the end; built from a plain C string, the
// contents would stop after eight.
INSTANTIATE_TEST_SUITE_P(Hand, UnreadableDesign,
                         ::testing::Values(BrokenDesign{"Missing", ""},
                                           BrokenDesign{"CutShort",
                                                        std::string("\x89PNG\r\n\x1a\n\0\0", 10)}),
                         gametest::CaseName{});

// The demo's way through the studio, step by step: accessories on, the nail designed and finished,
// the design back on all five nails; the dump's "progress" tells each scene's part.
TEST_F(NailTest, ThePlayersDressTheHandDesignANailAndBringItBack) {
    openHand({640, 1136}, /*draw=*/true);
    DemoLook look;
    // Taps for each accessory in button order: two on the ring, none on the bracelet, one on the
    // sticker. Each step of the player makes one tap, so two steps give {2, 0, 0} and the third
    // {2, 0, 1}.
    look.accessoryTaps = {2, 0, 1};
    PlayedBy handPlayer(demo::HandPlayer(look, PlayedBy::noShots()), *driver);
    handPlayer.step();
    handPlayer.step();
    EXPECT_EQ(hand()->progress().accessoryItems, (std::array<int, 3>{2, 0, 0}));
    handPlayer.step();
    EXPECT_EQ(BuildDump({})["progress"]["accessoryItems"], nlohmann::json({2, 0, 1}));
    EXPECT_EQ(BuildDump({})["progress"]["designShown"], false);
    ASSERT_TRUE(handPlayer.until([] { return screen() == "NailArt"; }, 4));

    PlayedBy artPlayer(demo::NailArtPlayer(look, PlayedBy::noShots()), *driver);
    // The screen is checked first because art() is null on another screen. Stopping while the nail
    // is being cut lets the dump be read with finishing still true.
    ASSERT_TRUE(artPlayer.until([] { return screen() == "NailArt" && art()->progress().finishing; }));
    EXPECT_EQ(BuildDump({})["progress"]["shape"], SelectedNail);
    EXPECT_EQ(BuildDump({})["progress"]["finishing"], true);
    ASSERT_TRUE(artPlayer.until([] { return screen() == "NailHand"; }, 4));
    frames(1);
    EXPECT_TRUE(isFromNailArt) << "the design was saved";
    EXPECT_EQ(BuildDump({})["progress"]["designShown"], true);
}
