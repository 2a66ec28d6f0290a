/*
 * Keeps the look tables and the rules that change them. Picture names are found by searching the
 * slot lists and filling in the item number; the writers index the arrays directly, so their slot
 * must lie within the array.
 */
#include "state/LookRecord.h"

#include <algorithm>
#include <iterator>

namespace salon {
int32_t MaintainedItem[kMaintainedItemCount] = {};
int32_t ItemNo[kItemNoCount] = {};
int32_t SelectedNail = 1;
bool isDress = true;
bool isFromNailArt = false;

namespace {

template <size_t N> const LookSlot* FindSlot(const LookSlot (&slots)[N], int slot) {
    const auto found =
        std::find_if(std::begin(slots), std::end(slots), [&](const LookSlot& s) { return s.slot == slot; });
    // Points into the constexpr slot list, so the result stays valid and needs no freeing.
    return found == std::end(slots) ? nullptr : found;
}

std::string Printed(const LookSlot* slot, int item) {
    if (!slot) return {};
    std::string name(slot->format);
    // Slot 13 with item 4 turns "MakeupUse3%d.png" into "MakeupUse34.png".
    if (const size_t at = name.find("%d"); at != std::string::npos) name.replace(at, 2, std::to_string(item));
    return name;
}

} // namespace

const LookSlot* LookRecord::MaintainedItemSlot(int slot) {
    return FindSlot(kMaintainedItemSlots, slot);
}

const LookSlot* LookRecord::ItemNoSlot(int slot) {
    return FindSlot(kItemNoSlots, slot);
}

std::string LookRecord::MaintainedItemPicture(int slot, int item) {
    return Printed(MaintainedItemSlot(slot), item);
}

std::string LookRecord::ItemNoPicture(int slot, int item) {
    return Printed(ItemNoSlot(slot), item);
}

int LookRecord::Toggle(int slot, int tapped) {
    MaintainedItem[slot] = Toggled(MaintainedItem[slot], tapped);
    return MaintainedItem[slot];
}

int LookRecord::CycleItemNo(int slot) {
    ItemNo[slot] = CycledWithOff(ItemNo[slot]);
    return ItemNo[slot];
}

void LookRecord::ChangeNailShape() {
    SelectedNail = NextNailShape(SelectedNail);
    // Clears slots 1 to 5 only; the hand accessories in 12 to 14 stay on.
    for (int layer = 1; layer <= kNailArtLayers; ++layer)
        ItemNo[NailArtSlot(layer)] = 0;
}

void LookRecord::ResetAtStartUp() {
    // Garments 6 and 7 (slots 26 and 27) start at 1, the other slots at 0.
    for (const LookSlot& s : kMaintainedItemSlots)
        MaintainedItem[s.slot] = s.startValue;
    for (const LookSlot& s : kItemNoSlots)
        ItemNo[s.slot] = s.startValue;
}

void LookRecord::ResetForTests() {
    // Zeroes slots 26 and 27 too, so they hold 1 again only after ResetAtStartUp runs.
    std::fill(std::begin(MaintainedItem), std::end(MaintainedItem), 0);
    std::fill(std::begin(ItemNo), std::end(ItemNo), 0);
    SelectedNail = 1;
    isDress = true;
    isFromNailArt = false;
}

} // namespace salon
