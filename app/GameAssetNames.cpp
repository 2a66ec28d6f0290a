/*
 * Gathers the asset names that the game puts together at run time, so that they can be checked
 * against the asset folders. The tables stay with the screens that use them;
 * NumberedAssetFamilies() collects them, and BuiltAssetNames() spells out each number and adds the
 * icon and hair names.
 */
#include "app/GameAssetNames.h"

#include "common/BrideLook.h"
#include "hair/HairLayout.h"
#include "makeover/Dressup.h"
#include "makeover/MakeOver.h"
#include "menus/HomeScreen.h"
#include "menus/IconAd.h"
#include "menus/LevelScreen.h"
#include "menus/SelectionScreen.h"
#include "nails/NailArt.h"
#include "nails/NailStudio.h"
#include "photo/PhotoShootView.h"
#include "spa/SpaView.h"
#include "state/LookRecord.h"

#include <span>

namespace salon {
std::vector<NumberedNames> NumberedAssetFamilies() {
    std::vector<NumberedNames> families = {
        LevelScreen::kLevelPictures,
        SelectionScreen::kBridePictures,
        SelectionScreen::kNamePictures,
        SpaView::kBustPictures,
        SpaView::kClosedEyesPictures,
        SpaView::kBrowHairPictures,
        NailArt::kNailPictures,
        NailArt::kOutlinePictures,
        NailArt::kShinePictures,
        kBrideHeads,
        kBrideBodies,
        kBrideFingers,
        MakeOver::kCategoryPictures,
        Dressup::kToolPictures,
        PhotoShootView::kBackgroundPictures,
    };
    // Starts at 1, so entry 0 of the thumbnail table adds no family.
    for (size_t c = 1; c < MakeOver::kThumbPictures.size(); ++c)
        families.push_back(MakeOver::kThumbPictures[c]);
    // Spans let two slot tables, whatever their lengths, go through one loop without copying the
    // slots. Each slot becomes a family running from its own first picture to kItemCount.
    for (const auto& slots : {std::span<const LookSlot>(LookRecord::kMaintainedItemSlots),
                              std::span<const LookSlot>(LookRecord::kItemNoSlots)})
        for (const LookSlot& s : slots)
            families.push_back({s.format, s.firstPicture, LookRecord::kItemCount});
    return families;
}

std::vector<std::string> BuiltAssetNames() {
    std::vector<std::string> names;
    names.reserve(IconAd::kGameCount);
    for (int game = 0; game < IconAd::kGameCount; ++game)
        names.push_back(IconAd::IconPicture(game));
    // Both ends of a range belong to it: a family from 1 to 3 gives three names, and one whose
    // first exceeds its last gives none.
    for (const NumberedNames& family : NumberedAssetFamilies())
        for (int n = family.first; n <= family.last; ++n)
            names.push_back(NumberedName(family, n));
    // Hair pictures carry two numbers (style and picture), which no one-number family holds.
    for (std::string& name : hair::BuiltPictureNames())
        names.push_back(std::move(name));
    return names;
}

// The contact sheet's name is repeated from Demo::writeContactSheet(), so the two must change
// together.
std::vector<std::string> WrittenFileNames() {
    // The last is the contact sheet `salon --demo` makes of its screenshots (autoplay/Demo.cpp).
    return {HomeScreen::kSharePicture, nails::kFinalNailFile, "contact-sheet.png"};
}

} // namespace salon
