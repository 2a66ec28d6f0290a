// An item-0 picture stands for "nothing chosen": the game shows it like any item, so it has to
// exist and draw nothing at all. Checked for every item-0 name the manifests define, on the file
// the game would show (an artist's file in assets/ included).

#include "tests/tools/AssetTestSupport.h"

using assettest::allEntries;

TEST(ItemZeroPictures, ExistAndAreFullyTransparent) {
    int checked = 0;
    for (const ag::Entry& e : allEntries()) {
        const auto item = e.params.find("item");
        if (item == e.params.end() || item->second != "0") continue;
        if (e.kind != ag::Kind::Png && e.kind != ag::Kind::Jpeg) continue;
        ++checked;
        SCOPED_TRACE(e.folder + "/" + e.name);
        EXPECT_EQ(e.kind, ag::Kind::Png) << "a JPEG cannot be transparent";
        const std::string path = assettest::shippedPath(e);
        if (path.empty()) {
            ADD_FAILURE() << "no such file in " << e.folder;
            continue;
        }
        const std::optional<assettest::Alpha> alpha = assettest::readAlpha(path);
        if (!alpha) {
            ADD_FAILURE() << path << " is not a readable picture";
            continue;
        }
        EXPECT_GT(alpha->width, 0);
        const auto shown =
            std::count_if(alpha->values.begin(), alpha->values.end(), [](uint8_t a) { return a != 0; });
        EXPECT_EQ(shown, 0) << path << " shows " << shown << " pixels";
    }
    if (checked == 0) GTEST_SKIP() << "no manifest defines an item-0 picture yet";
}
