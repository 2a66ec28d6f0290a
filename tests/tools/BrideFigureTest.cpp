// The whole-bride pictures (home screen, bride selection) must show all of her: nothing cut off at
// the picture's edges, and no see-through spots inside her, such as eyes that let the background
// show through the face.

#include "tests/tools/AssetTestSupport.h"

#include <queue>

using assettest::Alpha;

namespace {

constexpr uint8_t kSeeThrough = 128;

struct Spot {
    int size = 0;
    int top = 0; // the spot's highest row, from the picture's top
};

// The see-through regions that the picture's border cannot reach.
std::vector<Spot> enclosedSeeThroughRegions(const Alpha& a) {
    std::vector<int> region(a.values.size(), -1);
    const auto index = [&a](int x, int y) {
        return static_cast<size_t>(y) * static_cast<size_t>(a.width) + x;
    };
    std::vector<Spot> spots;
    bool touchesBorder = false;
    const auto fill = [&](int sx, int sy, int id) {
        std::queue<std::pair<int, int>> open;
        open.push({sx, sy});
        region[index(sx, sy)] = id;
        Spot spot{0, sy};
        touchesBorder = false;
        while (!open.empty()) {
            const auto [x, y] = open.front();
            open.pop();
            ++spot.size;
            if (x == 0 || y == 0 || x == a.width - 1 || y == a.height - 1) touchesBorder = true;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= a.width || ny >= a.height) continue;
                if (region[index(nx, ny)] >= 0 || a.at(nx, ny) >= kSeeThrough) continue;
                region[index(nx, ny)] = id;
                open.push({nx, ny});
            }
        }
        return spot;
    };
    int id = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (region[index(x, y)] < 0 && a.at(x, y) < kSeeThrough) {
                const Spot spot = fill(x, y, id++);
                if (!touchesBorder) spots.push_back(spot);
            }
    return spots;
}

} // namespace

TEST(BrideFigures, ShowTheWholeBrideWithNoSeeThroughSpots) {
    int checked = 0;
    for (const ag::Entry& e : assettest::allEntries()) {
        if (e.recipe != "bride.figure") continue;
        ++checked;
        SCOPED_TRACE(e.folder + "/" + e.name);
        const std::optional<Alpha> alpha = assettest::readAlpha(assettest::shippedPath(e));
        ASSERT_TRUE(alpha) << "not a readable picture";

        // Cut off: something opaque on the top row or the side columns.
        int cut = 0;
        for (int x = 0; x < alpha->width; ++x)
            cut += alpha->at(x, 0) >= kSeeThrough;
        for (int y = 0; y < alpha->height; ++y)
            cut += (alpha->at(0, y) >= kSeeThrough) + (alpha->at(alpha->width - 1, y) >= kSeeThrough);
        EXPECT_EQ(cut, 0) << "opaque pixels on the top or side edges";

        // The head: the top fifth of what is drawn. Specks between strands of hair and the veil
        // are a few pixels; an eye opening is over a hundred.
        int firstRow = 0;
        while (firstRow < alpha->height && std::none_of(alpha->values.begin() + firstRow * alpha->width,
                                                        alpha->values.begin() + (firstRow + 1) * alpha->width,
                                                        [](uint8_t v) { return v >= kSeeThrough; }))
            ++firstRow;
        const int headEnd = firstRow + (alpha->height - firstRow) / 5;
        for (const Spot& s : enclosedSeeThroughRegions(*alpha)) {
            if (s.top >= headEnd) continue;
            EXPECT_LT(s.size, 40) << "a see-through spot of " << s.size << " pixels in the head, from row "
                                  << s.top;
        }
    }
    if (checked == 0) GTEST_SKIP() << "no manifest draws a whole bride";
}
