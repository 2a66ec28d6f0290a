// What the makeup and the dress-up share, played by touch in both: putting an item on and taking
// it off, locked items with and without a video, the reward, taps while the list slides, Done,
// and a second visit. Each case runs in both scenes.

#include "LookTestSupport.h"
#include "tests/game/PlayedByPlayer.h"

#include "session/Dump.h"

#include "platform/AdHelper.h"
#include "platform/AdListener.h"

#include <gmock/gmock.h>

using namespace salon;

namespace gametest {
namespace {

using ::testing::Contains;
using ::testing::Not;

// The fields are filled by position, so their order has to match the rows at the end of the suite.
// Lists are numbered within one scene, while slots index MaintainedItem.
struct SceneCase {
    std::string name;
    int screenNumber;
    int level;
    // Two lists other than the first one, and the slot and sprite each edits.
    int listA, listB;
    int slotA, slotB;
};

class LookActivityCases : public LookTest, public ::testing::WithParamInterface<SceneCase> {
  protected:
    // Enters the scene and returns once its item list is there. A failed ASSERT here only leaves
    // this helper, not the test that called it.
    void open(bool ads = false) {
        enter(GetParam().screenNumber, GetParam().level, ads);
        ASSERT_NE(activity(), nullptr) << screen();
        waitForItemList();
    }
    [[nodiscard]] static bool isMakeup() { return GetParam().screenNumber == 4; }
    // Only taps the button and does not wait, so a test that goes on to use the list's items calls
    // waitForSlide() first. The test about a sliding list relies on this and leaves the wait out.
    void pickList(int list) {
        if (isMakeup())
            tapCategory(list);
        else
            tapTool(list);
    }
    [[nodiscard]] static int shown() {
        return isMakeup() ? makeover()->progress().list : dressup()->progress().list;
    }
    // The sprite on the bride that `list` changes.
    [[nodiscard]] static eng::Sprite* changed(int list) {
        // In the makeup the list number is itself the index of the face layer; the dress-up has
        // its own lookup from list to sprite.
        return isMakeup() ? makeover()->makeupPictures().face.layers[static_cast<size_t>(list)]
                          : dressup()->changedBy(list);
    }
    // The lock icons count from 1 and the vector from 0, so item 2 is at index 1 and item 4 at
    // index 3. A scale of 0 means no badge is shown.
    [[nodiscard]] static std::vector<float> badgeScales() {
        std::vector<float> s;
        for (int i = 1; i <= LookActivity::kItems; ++i)
            s.push_back(activity()->pictures().lockIcons[static_cast<size_t>(i)]->getScaleX());
        return s;
    }
    [[nodiscard]] static float badge() { return isMakeup() ? 0.7f : 0.75f; }
    // A list still waiting for its video: items 2 and 4 carry a badge at the scene's own scale,
    // items 1, 3 and 5 none.
    [[nodiscard]] std::vector<float> lockedBadges() const { return {0, badge(), 0, badge(), 0}; }
    // Looks only at the activity's direct children; an emitter attached to a deeper node is not
    // counted. The cast gives null for other nodes, which skips them.
    [[nodiscard]] static int bursts() {
        int n = 0;
        for (const auto& c : activity()->getChildren())
            if (const auto* e = dynamic_cast<const eng::ParticleEmitter*>(c.get());
                e && e->getFileName() == "ToolDone.plist")
                ++n;
        return n;
    }
    // Adds up all six clips, so a test can expect one praise without knowing which clip was
    // played.
    [[nodiscard]] int vocals() const {
        int n = 0;
        for (const char* v :
             {"fantastic.mp3", "good.mp3", "GOOD_JOB.mp3", "owsome.mp3", "perfect2.mp3", "wow.mp3"})
            n += timesPlayed(v);
        return n;
    }
};

TEST_P(LookActivityCases, AnItemTappedTwiceComesOffWithoutBurstOrPraise) {
    const SceneCase& c = GetParam();
    open();
    pickList(c.listA);
    waitForSlide();
    ASSERT_EQ(shown(), c.listA);

    tapItem(3);
    EXPECT_EQ(MaintainedItem[c.slotA], 3);
    EXPECT_EQ(pictureOf(changed(c.listA)), LookRecord::MaintainedItemPicture(c.slotA, 3));
    EXPECT_TRUE(changed(c.listA)->isVisible());
    EXPECT_EQ(changed(c.listA)->getTag(), LookActivity::kApplied);
    // The makeup case uses list 5, which is none of the three exceptions, so two bursts are
    // expected; the dress-up fails the first condition and expects one.
    EXPECT_EQ(bursts(), isMakeup() && c.listA != 8 && c.listA != 9 && c.listA != 1 ? 2 : 1);
    EXPECT_EQ(timesPlayed("ToolDone.mp3"), 1);
    seconds(0.6);
    EXPECT_EQ(vocals(), 1);

    // Long after the press and the praise's own pause: the second tap takes it off.
    seconds(3);
    // Counted anew after the wait, because emitters from the first tap may have gone by now. The
    // later check is "no more than", so one that ends in between does not fail it.
    const int burstsBefore = bursts();
    tapItem(3);
    seconds(0.6);
    // Item 0 stands for nothing put on. The slot has a picture for that too, and the sprite must
    // be back to it.
    EXPECT_EQ(MaintainedItem[c.slotA], 0);
    EXPECT_EQ(pictureOf(changed(c.listA)), LookRecord::MaintainedItemPicture(c.slotA, 0));
    EXPECT_LE(bursts(), burstsBefore);
    EXPECT_EQ(timesPlayed("ToolDone.mp3"), 1);
    EXPECT_EQ(vocals(), 1);
}

TEST_P(LookActivityCases, ALockedItemWithoutAVideoShowsTheAlertAndStaysLocked) {
    const SceneCase& c = GetParam();
    open(/*ads=*/false);
    const int before = MaintainedItem[c.slotA];
    pickList(c.listA);
    waitForSlide();
    const int clicks = timesPlayed("Other button.mp3");
    // Taken before the tap so that the cache requests made while the scene opened are left out of
    // the count below.
    const uint64_t tappedAt = frame();
    tapItem(2);
    EXPECT_EQ(timesPlayed("Other button.mp3"), clicks + 1);
    ASSERT_EQ(hostCalls("messageBox"), 1);
    EXPECT_EQ((*lastHostCall("messageBox"))["message"], "Check your internet connection and try again.");
    EXPECT_EQ((*lastHostCall("messageBox"))["title"], "Alert");
    EXPECT_EQ(MaintainedItem[c.slotA], before);
    EXPECT_EQ(badgeScales(), lockedBadges());
    EXPECT_FALSE(activity()->isUnlocked(c.listA, 2));
    // The ad caches were asked again.
    int caches = 0;
    // Each entry adds 0 or 1. The frame is read only after the call and unit have matched, so
    // other kinds of entry are never asked for it.
    for (const auto& e : adLog())
        caches += e.value("call", "") == "cache" && e.value("unit", "") == kAdRewarded &&
                  e["frame"].get<uint64_t>() >= tappedAt;
    EXPECT_EQ(caches, 1);
}

TEST_P(LookActivityCases, AVideoOpensTheShownListOnly) {
    const SceneCase& c = GetParam();
    open(/*ads=*/true);
    pickList(c.listA);
    waitForSlide();
    ASSERT_TRUE(AdHelper::isAdAvailable(kAdRewarded));
    tapItem(4);
    ASSERT_TRUE(network->isCovering());
    network->runToReward();
    // The reward is not applied at once: the flag is raised first and a later frame opens the list
    // and clears it. Both are awaited, for at most 2 s.
    ASSERT_GE(runUntil([] { return !isCheckUnlock && activity()->isUnlocked(shown(), 2); }, 2), 0);
    // Round brackets make five zeros, one for each item; braces would make the two values 5 and 0.
    EXPECT_EQ(badgeScales(), std::vector<float>(5, 0.0f));
    EXPECT_TRUE(activity()->isUnlocked(c.listA, 4));
    // Waiting for the card to go, then the opened item goes on.
    ASSERT_GE(runUntil([this] { return !network->isCovering(); }, 10), 0);
    seconds(0.5);
    tapItem(4);
    EXPECT_EQ(MaintainedItem[c.slotA], 4);

    // The unlock belongs to the list that was shown when the reward came, so the next list must
    // still have its badges on 2 and 4.
    pickList(c.listB);
    waitForSlide();
    EXPECT_EQ(badgeScales(), lockedBadges());
    EXPECT_FALSE(activity()->isUnlocked(c.listB, 2));
    EXPECT_FALSE(activity()->isUnlocked(c.listB, 4));
}

TEST_P(LookActivityCases, TwoRewardsBeforeAFrameOpenOneList) {
    const SceneCase& c = GetParam();
    open();
    pickList(c.listA);
    waitForSlide();
    // Handed straight to the listener, so no ad has to be loaded or shown. No frame runs between
    // the two calls, and one frame must then use up both.
    AdListener::instance().onReward(kAdRewarded, "coins", 1);
    AdListener::instance().onReward(kAdRewarded, "coins", 1);
    frames(1);
    EXPECT_FALSE(isCheckUnlock);
    EXPECT_TRUE(activity()->isUnlocked(c.listA, 2));
    // Nothing is left over for the next list.
    pickList(c.listB);
    waitForSlide();
    // Gives a reward left over from before the time to open this list, which would show in the
    // checks below.
    frames(2);
    EXPECT_FALSE(activity()->isUnlocked(c.listB, 2));
    EXPECT_EQ(badgeScales(), lockedBadges());
}

TEST_P(LookActivityCases, ListButtonsWhileTheListSlidesDoNothing) {
    const SceneCase& c = GetParam();
    open();
    const int taps = timesPlayed("Tap Button New.mp3");
    pickList(c.listA);
    // Makes sure the slide is still going on; otherwise the next pick would be an ordinary one and
    // the test would prove nothing.
    ASSERT_FALSE(activity()->progress().itemsReady);
    pickList(c.listB);
    EXPECT_EQ(shown(), c.listA);
    waitForSlide();
    EXPECT_EQ(shown(), c.listA);
    EXPECT_EQ(timesPlayed("Tap Button New.mp3"), taps + 1);
    // The list on show, tapped again: nothing either.
    pickList(c.listA);
    EXPECT_TRUE(activity()->progress().itemsReady);
    EXPECT_EQ(timesPlayed("Tap Button New.mp3"), taps + 1);
    // An item tapped while sliding is not applied.
    pickList(c.listB);
    tapItem(1);
    waitForSlide();
    // The whole "or" is the condition of the choice. The makeup gives 0; the dress-up's slotB is
    // GarmentSlot(7) itself, so both halves are false and 1 is expected.
    EXPECT_EQ(MaintainedItem[c.slotB], isMakeup() || c.slotB != LookRecord::GarmentSlot(7) ? 0 : 1);
}

TEST_P(LookActivityCases, DoneActsOnceAndLeavesShareAndNext) {
    open();
    LookActivity* a = activity();
    // A copy of the place before Done, as both later checks measure the 500 points to the right
    // from here.
    const eng::Vec2 listAt = a->pictures().itemList->getPosition();
    tap(a->pictures().doneButton);
    // Read right after the tap, since 1.5 s later the button is scaled away to 0.
    EXPECT_EQ(a->pictures().doneButton->getOpacity(), 254);
    seconds(1.5);
    EXPECT_EQ(a->pictures().doneButton->getScaleX(), 0);
    EXPECT_EQ(a->pictures().shareButton->getScaleX(), 1);
    EXPECT_GT(a->pictures().overlay->nextButton->getScaleX(), 0.85f);
    EXPECT_EQ(a->pictures().itemList->getPosition(), listAt + eng::Vec2(500, 0));
    EXPECT_EQ(timesPlayed("PARTICLE2.mp3"), isMakeup() ? 0 : 1);
    // Shown again where it was (in the dress-up the next button stands there now): still
    // nothing more happens.
    if (!isMakeup()) return;
    const int clicks = timesPlayed("Other button.mp3");
    // At scale 0 the button could not be hit, so it is brought back to full size. A second slide
    // of the same length would put the list at 1000 instead of 500.
    a->pictures().doneButton->setScale(1);
    tap(a->pictures().doneButton);
    seconds(0.6);
    EXPECT_EQ(a->pictures().itemList->getPosition(), listAt + eng::Vec2(500, 0));
    EXPECT_EQ(timesPlayed("Other button.mp3"), clicks);
}

TEST_P(LookActivityCases, ASecondVisitShowsTheLookWithItemsLockedAgain) {
    const SceneCase& c = GetParam();
    open(/*ads=*/true);
    pickList(c.listA);
    waitForSlide();
    // The reward opens list A without playing the video, so that item 2, a locked one, can be put
    // on.
    AdListener::instance().onReward(kAdRewarded, "coins", 1);
    frames(1);
    tapItem(2);
    ASSERT_EQ(MaintainedItem[c.slotA], 2);

    // Going by way of the level screen makes a new activity. The look record outlives the old one;
    // the unlocks and the tags do not.
    goTo(1);
    goTo(c.screenNumber);
    ASSERT_NE(activity(), nullptr);
    EXPECT_EQ(pictureOf(changed(c.listA)), LookRecord::MaintainedItemPicture(c.slotA, 2));
    // The sprite shows item 2 from the record, yet counts as untouched because nothing was tapped
    // on this visit.
    EXPECT_EQ(changed(c.listA)->getTag(), LookActivity::kUntouched);
    for (int list = 1; list <= (isMakeup() ? 9 : 8); ++list) {
        EXPECT_FALSE(activity()->isUnlocked(list, 2)) << list;
        EXPECT_FALSE(activity()->isUnlocked(list, 4)) << list;
    }
    EXPECT_EQ(badgeScales(), lockedBadges());
}

// List and slot numbers need not agree: in the dress-up list 7 edits GarmentSlot(4) and list 6
// edits GarmentSlot(7).
INSTANTIATE_TEST_SUITE_P(Scenes, LookActivityCases,
                         ::testing::Values(SceneCase{"makeup", 4, 3, 5, 6, LookRecord::MakeupSlot(5),
                                                     LookRecord::MakeupSlot(6)},
                                           SceneCase{"dressup", 7, 6, 7, 6, LookRecord::GarmentSlot(4),
                                                     LookRecord::GarmentSlot(7)}),
                         CaseName{});

} // namespace
// The demo's players choose the look by touch, list by list; after every item the choice is in
// the look record and the dump's "progress" says which lists have been done.
struct PlayedLook {
    std::string name;
    int screenNumber, level;
    // A function that makes the player, not the player itself: test parameters are built before
    // the game is launched and must be copyable, which a unique_ptr is not.
    std::function<std::unique_ptr<DemoPlayer>(const DemoLook&)> player;
    // The first choice of the look the player makes, and the lists done after it.
    int list, item, slot;
    // Can hold more lists than the one played, as a single item may count for two.
    std::vector<int> applied;
};

class PlayedLookCases : public LookTest, public ::testing::WithParamInterface<PlayedLook> {};

TEST_P(PlayedLookCases, ThePlayerPutsTheFirstChoiceOnAndTheDumpTellsIt) {
    const PlayedLook& c = GetParam();
    enter(c.screenNumber, c.level);
    ASSERT_NE(activity(), nullptr) << screen();
    // Has to come before the player is made and run, while the list is still on its way in.
    EXPECT_EQ(BuildDump({})["progress"]["listInPlace"], false) << "the list slides in first";
    PlayedBy player(c.player(DemoLook{}), *driver);
    ASSERT_TRUE(player.until([&] { return activity()->progress().applied[static_cast<size_t>(c.list)]; }));
    EXPECT_EQ(MaintainedItem[c.slot], c.item);
    // Taken once, so all the checks below describe the same moment, just after the first choice
    // went on.
    const nlohmann::json progress = BuildDump({})["progress"];
    EXPECT_EQ(progress["list"], c.list);
    EXPECT_EQ(progress["slot"], c.slot);
    EXPECT_EQ(progress["applied"], nlohmann::json(c.applied));
    EXPECT_EQ(progress["unlockedItems"], nlohmann::json({1, 3, 5})) << "2 and 4 wait for a video";
    EXPECT_EQ(progress["celebrated"], false);
    EXPECT_EQ(progress["finished"], false);
}

// Lists, items and slots here follow what a default DemoLook chooses, so a change to its first
// choices has to be made here as well.
INSTANTIATE_TEST_SUITE_P(Scenes, PlayedLookCases,
                         ::testing::Values(PlayedLook{"makeup",
                                                      4,
                                                      3,
                                                      [](const DemoLook& l) {
                                                          return demo::MakeupPlayer(l, PlayedBy::noShots());
                                                      },
                                                      1,
                                                      3,
                                                      LookRecord::MakeupSlot(1),
                                                      {1}},
                                           // The two-piece top: both pieces count as worn.
                                           PlayedLook{"dress_up",
                                                      7,
                                                      6,
                                                      [](const DemoLook& l) {
                                                          // The player's first tap is item 3 of list 4. The
                                                          // dump then still names list 4 as shown, but has
                                                          // both 4 and 5 as applied.
                                                          return demo::DressupPlayer(l, PlayedBy::noShots());
                                                      },
                                                      4,
                                                      3,
                                                      Dressup::kToolTable[4].slot,
                                                      {4, 5}}),
                         CaseName{});

} // namespace gametest
