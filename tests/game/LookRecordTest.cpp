// The look record: which slot holds what, what start-up puts back, and the three update rules the
// scenes apply to it.

#include "GameTestSupport.h"

#include "state/LookRecord.h"

#include <array>

using namespace salon;

namespace gametest {
namespace {

// The naming rules the scenes rely on: makeup category c is slot 10 + c with "MakeupUse<c>%d.png",
// garment g is slot 20 + g with "DressupDress<g>%d.png"; only garments 6 and 7 start on.
TEST(LookRecordSlots, FollowTheMakeupAndGarmentRules) {
    for (int c = 1; c <= LookRecord::kMakeupCategories; ++c) {
        const LookSlot* s = LookRecord::MaintainedItemSlot(LookRecord::MakeupSlot(c));
        ASSERT_NE(s, nullptr) << c;
        EXPECT_EQ(s->slot, 10 + c);
        EXPECT_EQ(s->startValue, 0);
        EXPECT_EQ(LookRecord::MakeupPicture(c, 2), "MakeupUse" + std::to_string(c) + "2.png");
        EXPECT_EQ(LookRecord::MakeupPicture(c, 0), "MakeupUse" + std::to_string(c) + "0.png");
    }
    for (int g = 1; g <= LookRecord::kGarments; ++g) {
        const LookSlot* s = LookRecord::MaintainedItemSlot(LookRecord::GarmentSlot(g));
        ASSERT_NE(s, nullptr) << g;
        EXPECT_EQ(s->slot, 20 + g);
        EXPECT_EQ(s->startValue, g >= 6 ? 1 : 0) << g;
        EXPECT_EQ(LookRecord::GarmentPicture(g, 5), "DressupDress" + std::to_string(g) + "5.png");
    }
    EXPECT_EQ(LookRecord::ItemNoPicture(LookRecord::NailArtSlot(3), 4), "NailItem34.png");
    EXPECT_EQ(LookRecord::ItemNoPicture(LookRecord::HandAccessorySlot(LookRecord::kBracelet), 1),
              "NAItem31.png");
    // Unused slots have no picture at all, rather than some other slot's.
    for (int unused : {0, 10, 20, 28, 49})
        EXPECT_EQ(LookRecord::MaintainedItemPicture(unused, 1), "") << unused;
    for (int unused : {0, 6, 11, 15, 19})
        EXPECT_EQ(LookRecord::ItemNoPicture(unused, 1), "") << unused;
}

class LookRecordLaunch : public FrameTest {};

// Start-up puts back exactly the used slots; everything else keeps what an earlier launch in the
// same process left (the real process starts once, from the initial values).
TEST_F(LookRecordLaunch, StartUpResetsTheUsedSlotsAndNothingElse) {
    std::fill(std::begin(MaintainedItem), std::end(MaintainedItem), 4);
    std::fill(std::begin(ItemNo), std::end(ItemNo), 3);
    SelectedNail = 5;
    isDress = false;
    isFromNailArt = true;
    launch();

    std::array<int32_t, kMaintainedItemCount> items{};
    items.fill(4);
    for (int slot = 11; slot <= 25; ++slot)
        items[slot] = slot == 20 ? 4 : 0;
    items[26] = items[27] = 1;
    EXPECT_EQ(std::vector<int32_t>(std::begin(MaintainedItem), std::end(MaintainedItem)),
              std::vector<int32_t>(items.begin(), items.end()));
    std::array<int32_t, kItemNoCount> nails{};
    nails.fill(3);
    for (int slot : {1, 2, 3, 4, 5, 12, 13, 14})
        nails[slot] = 0;
    EXPECT_EQ(std::vector<int32_t>(std::begin(ItemNo), std::end(ItemNo)),
              std::vector<int32_t>(nails.begin(), nails.end()));
    EXPECT_EQ(SelectedNail, 5);
    EXPECT_FALSE(isDress);
    EXPECT_TRUE(isFromNailArt);
}

// The `salon` process: the look a first visit starts from.
TEST(LookRecordProcess, AFreshProcessStartsBare) {
    engtest::TempDir dir;
    ASSERT_EQ(runSalon(dir, "dump d.json\n").exitCode, 0);
    const nlohmann::json g = readDump(dir, "d.json")["globals"];
    std::vector<int32_t> items(kMaintainedItemCount, 0);
    items[26] = items[27] = 1;
    EXPECT_EQ(g["MaintainedItem"], nlohmann::json(items));
    EXPECT_EQ(g["ItemNo"], nlohmann::json(std::vector<int32_t>(kItemNoCount, 0)));
    EXPECT_EQ(g["SelectedNail"], 1);
    EXPECT_EQ(g["isDress"], true);
    EXPECT_EQ(g["isFromNailArt"], false);
}

struct RuleCase {
    std::string name;
    int (*rule)(int);
    int start;
    std::vector<int> seen; // the value after each tap
};

class LookRecordRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(LookRecordRules, TapsGoThroughTheValuesInOrder) {
    const RuleCase& c = GetParam();
    int value = c.start;
    std::vector<int> seen;
    for (size_t i = 0; i < c.seen.size(); ++i)
        seen.push_back(value = c.rule(value));
    EXPECT_EQ(seen, c.seen);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, LookRecordRules,
    ::testing::Values(
        RuleCase{"toggle_item_3", [](int v) { return LookRecord::Toggled(v, 3); }, 0, {3, 0, 3}},
        RuleCase{"toggle_replaces_another_item", [](int v) { return LookRecord::Toggled(v, 2); }, 5, {2, 0}},
        RuleCase{"cycle_with_off", LookRecord::CycledWithOff, 0, {1, 2, 3, 4, 5, 0, 1}},
        RuleCase{"nail_shape", LookRecord::NextNailShape, 1, {2, 3, 4, 5, 1, 2}}),
    CaseName{});

TEST(LookRecordWriters, ApplyTheRulesToTheirSlots) {
    LookRecord::ResetForTests();
    const int slot = LookRecord::MakeupSlot(3);
    EXPECT_EQ(LookRecord::Toggle(slot, 3), 3);
    EXPECT_EQ(LookRecord::CurrentPicture(slot), "MakeupUse33.png");
    EXPECT_EQ(LookRecord::Toggle(slot, 3), 0);
    EXPECT_EQ(LookRecord::CurrentPicture(slot), "MakeupUse30.png");

    const int ring = LookRecord::HandAccessorySlot(LookRecord::kRing);
    for (int expected : {1, 2, 3, 4, 5, 0})
        EXPECT_EQ(LookRecord::CycleItemNo(ring), expected);

    // A new shape starts with bare nail-art layers; the hand accessories stay.
    for (int layer = 1; layer <= LookRecord::kNailArtLayers; ++layer)
        ItemNo[LookRecord::NailArtSlot(layer)] = layer;
    ItemNo[ring] = 4;
    LookRecord::ChangeNailShape();
    EXPECT_EQ(SelectedNail, 2);
    for (int layer = 1; layer <= LookRecord::kNailArtLayers; ++layer)
        EXPECT_EQ(ItemNo[LookRecord::NailArtSlot(layer)], 0) << layer;
    EXPECT_EQ(ItemNo[ring], 4);
    LookRecord::ResetForTests();
}

struct BackLayerCase {
    std::string name;
    bool dress;
    int lower;
    bool shown;
};

class BackLayer : public ::testing::TestWithParam<BackLayerCase> {};

TEST_P(BackLayer, ShowsOnlyBehindTheTwoPieceWithLowerPartTwo) {
    const BackLayerCase& c = GetParam();
    LookRecord::ResetForTests();
    isDress = c.dress;
    MaintainedItem[LookRecord::GarmentSlot(LookRecord::kLowerPart)] = c.lower;
    EXPECT_EQ(LookRecord::BackLayerShown(), c.shown);
    LookRecord::ResetForTests();
}

INSTANTIATE_TEST_SUITE_P(Outfits, BackLayer,
                         ::testing::Values(BackLayerCase{"two_piece_lower_2", false, 2, true},
                                           BackLayerCase{"two_piece_lower_3", false, 3, false},
                                           BackLayerCase{"two_piece_lower_0", false, 0, false},
                                           BackLayerCase{"dress_over_lower_2", true, 2, false}),
                         CaseName{});

} // namespace
} // namespace gametest
