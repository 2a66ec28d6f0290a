#pragma once
// The look record: what the bride wears, carried from activity to activity. The makeup and
// dress-up scenes, the nail studio and the photo shoot never hand anything to each other; they
// read and write these tables directly. Each used slot holds an item number, 0 for nothing chosen
// and 1 to 5 for one of the five items offered; the slot's picture is its format printed with the
// item number. Nothing here is stored: the look lasts as long as the process.
//
// It sits with the globals, below every screen, because several screen folders (makeover, nails,
// photo) share it and a screen folder never includes another.

#include <cstdint>
#include <string>
#include <string_view>

namespace salon {
inline constexpr int kMaintainedItemCount = 50;
inline constexpr int kItemNoCount = 20;
// Makeup (slots 11..19) and garments (slots 21..27).
extern int32_t MaintainedItem[kMaintainedItemCount];
// Nail-art layers (slots 1..5) and hand accessories (slots 12..14).
extern int32_t ItemNo[kItemNoCount];
// Nail shape 1 to 5; never 0.
extern int32_t SelectedNail;
// The one-piece dress (garment 1) is worn; false: the two-piece outfit (garments 2 and 3).
extern bool isDress;
// The nail art has saved a finished nail ("FinalNail.png") for the hand scene; never cleared.
extern bool isFromNailArt;

// One used slot of either table.
struct LookSlot {
    int slot;
    // Holds "%d" once, where the item number goes.
    std::string_view format;
    // The value start-up puts in it.
    int startValue;
    // The lowest item number whose picture is ever loaded: 0 where item 0 is a picture of
    // nothing, 1 where item 0 hides the layer instead.
    int firstPicture;
};

class LookRecord {
  public:
    static constexpr int kItemCount = 5;
    static constexpr int kMakeupCategories = 9;
    static constexpr int kGarments = 7;
    static constexpr int kNailArtLayers = 5;
    static constexpr int kNailShapes = 5;

    // Garment numbers with a role of their own.
    static constexpr int kDress = 1;
    static constexpr int kUpperPart = 2;
    static constexpr int kLowerPart = 3;
    // Hand accessories, numbered as their pictures are.
    static constexpr int kRing = 2;
    static constexpr int kBracelet = 3;
    static constexpr int kSticker = 4;

    static constexpr int MakeupSlot(int category) { return 10 + category; }
    static constexpr int GarmentSlot(int garment) { return 20 + garment; }
    static constexpr int NailArtSlot(int layer) { return layer; }
    static constexpr int HandAccessorySlot(int accessory) { return 10 + accessory; }

    // Every used slot, in slot order.
    static constexpr LookSlot kMaintainedItemSlots[] = {
        {11, "MakeupUse1%d.png", 0, 0},    {12, "MakeupUse2%d.png", 0, 0},
        {13, "MakeupUse3%d.png", 0, 0},    {14, "MakeupUse4%d.png", 0, 0},
        {15, "MakeupUse5%d.png", 0, 0},    {16, "MakeupUse6%d.png", 0, 0},
        {17, "MakeupUse7%d.png", 0, 0},    {18, "MakeupUse8%d.png", 0, 0},
        {19, "MakeupUse9%d.png", 0, 0},    {21, "DressupDress1%d.png", 0, 0},
        {22, "DressupDress2%d.png", 0, 0}, {23, "DressupDress3%d.png", 0, 0},
        {24, "DressupDress4%d.png", 0, 0}, {25, "DressupDress5%d.png", 0, 0},
        {26, "DressupDress6%d.png", 1, 0}, {27, "DressupDress7%d.png", 1, 0},
    };
    static constexpr LookSlot kItemNoSlots[] = {
        {1, "NailItem1%d.png", 0, 1}, {2, "NailItem2%d.png", 0, 1}, {3, "NailItem3%d.png", 0, 1},
        {4, "NailItem4%d.png", 0, 1}, {5, "NailItem5%d.png", 0, 1}, {12, "NAItem2%d.png", 0, 1},
        {13, "NAItem3%d.png", 0, 1},  {14, "NAItem4%d.png", 0, 1},
    };

    // The slot's entry, or nullptr for a slot the game does not use.
    static const LookSlot* MaintainedItemSlot(int slot);
    static const LookSlot* ItemNoSlot(int slot);

    // The slot's format printed with `item`; an unused slot gives "" (nothing to load).
    static std::string MaintainedItemPicture(int slot, int item);
    static std::string ItemNoPicture(int slot, int item);
    static std::string MakeupPicture(int category, int item) {
        return MaintainedItemPicture(MakeupSlot(category), item);
    }
    static std::string GarmentPicture(int garment, int item) {
        return MaintainedItemPicture(GarmentSlot(garment), item);
    }
    // The picture of what the slot holds now.
    static std::string CurrentPicture(int slot) { return MaintainedItemPicture(slot, MaintainedItem[slot]); }

    // Shown behind the bride with the two-piece outfit when its lower part is item 2.
    static constexpr const char* kBackLayerPicture = "DressupDress321.png";
    static constexpr int kBackLayerLowerItem = 2;
    static bool BackLayerShown() {
        return !isDress && MaintainedItem[GarmentSlot(kLowerPart)] == kBackLayerLowerItem;
    }

    // The three update rules of the writers.
    // Makeup and dress-up: tapping the item a slot holds takes it off, any other puts it on.
    static int Toggled(int current, int tapped) { return current == tapped ? 0 : tapped; }
    // Nail-art layers and hand accessories: 0, 1, ..., 5, back to 0 (0 hides the layer).
    static int CycledWithOff(int value) { return value < kItemCount ? value + 1 : 0; }
    // Nail shapes: 1, ..., 5, back to 1.
    static int NextNailShape(int shape) { return shape < kNailShapes ? shape + 1 : 1; }

    // Applies the toggle to `slot` and returns the new value.
    static int Toggle(int slot, int tapped);
    // Applies the cycle to `ItemNo[slot]` and returns the new value.
    static int CycleItemNo(int slot);
    // Moves to the next nail shape; a new shape starts with bare nail-art layers.
    static void ChangeNailShape();

    // What every process start does before the home screen: the used slots back to their start
    // values. SelectedNail, isDress, isFromNailArt and the unused slots are left alone.
    static void ResetAtStartUp();
    // Everything back to its process-start value (tests that run several launches in one process).
    static void ResetForTests();
};

} // namespace salon
