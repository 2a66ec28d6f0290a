#include "app/GameAssetNames.h"

#include "menus/HomeScreen.h"
#include "menus/IconAd.h"
#include "menus/LevelScreen.h"
#include "menus/SelectionScreen.h"
#include "spa/SpaView.h"

std::vector<NumberedNames> NumberedAssetFamilies() {
    return {
        LevelScreen::kLevelPictures, SelectionScreen::kBridePictures, SelectionScreen::kNamePictures,
        SpaView::kBustPictures,      SpaView::kClosedEyesPictures,    SpaView::kBrowHairPictures,
    };
}

std::vector<std::string> BuiltAssetNames() {
    std::vector<std::string> names;
    for (int game = 0; game < IconAd::kGameCount; ++game)
        names.push_back(IconAd::IconPicture(game));
    for (const NumberedNames& family : NumberedAssetFamilies())
        for (int n = family.first; n <= family.last; ++n)
            names.push_back(NumberedName(family, n));
    return names;
}

std::vector<std::string> WrittenFileNames() {
    return {HomeScreen::kSharePicture};
}
