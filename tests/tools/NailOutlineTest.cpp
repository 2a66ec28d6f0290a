// The nail art cuts every nail layer to the outline picture "NANailWhite<n>.png" and punches the
// cover's hole with it, both centred where the nail "NANail<n>.png" of the same shape stands. So
// the outline must be crisp (opaque inside, transparent outside: it is sampled without smoothing)
// and have the nail's own shape, or colour spills past the nail or stops short of its edge. The
// nail's shine "NANailShine<n>.png", drawn at the same spot, must stay on the nail.

#include "tests/tools/AssetTestSupport.h"

#include <regex>

namespace {

constexpr uint8_t kOpaque = 128;

struct Shape {
    std::string number;
    ag::Entry nail, outline;
};

std::vector<Shape> nailShapes() {
    std::vector<Shape> out;
    static const std::regex outlineName(R"(NANailWhite(\d+)\.png)");
    for (const ag::Entry& e : assettest::allEntries()) {
        std::smatch m;
        if (!std::regex_match(e.name, m, outlineName)) continue;
        const std::optional<ag::Entry> nail = assettest::findEntry("NANail" + m[1].str() + ".png");
        EXPECT_TRUE(nail) << e.name << " has no nail NANail" << m[1] << ".png";
        if (nail) out.push_back({m[1].str(), *nail, e});
    }
    return out;
}

} // namespace

TEST(NailOutlines, AreCrispAndHaveTheirNailsShape) {
    const std::vector<Shape> shapes = nailShapes();
    if (shapes.empty()) GTEST_SKIP() << "no manifest defines NANailWhite<n>.png yet";
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.outline.name + " and " + s.nail.name);
        const std::string nailPath = assettest::shippedPath(s.nail),
                          outlinePath = assettest::shippedPath(s.outline);
        ASSERT_FALSE(nailPath.empty()) << "no file for " << s.nail.name;
        ASSERT_FALSE(outlinePath.empty()) << "no file for " << s.outline.name;
        const std::optional<assettest::Alpha> nail = assettest::readAlpha(nailPath),
                                              outline = assettest::readAlpha(outlinePath);
        ASSERT_TRUE(nail && outline) << "unreadable picture";

        // Opaque inside, transparent outside; only the rim may be in between.
        const auto between = std::count_if(outline->values.begin(), outline->values.end(),
                                           [](uint8_t a) { return a > 8 && a < 247; });
        EXPECT_LE(static_cast<double>(between), 0.03 * static_cast<double>(outline->values.size()))
            << between << " pixels of the outline are neither opaque nor transparent";

        // Both centred on the same point: pixel (x, y) of the nail is (x - dx, y - dy) of the outline.
        const int dx = (nail->width - outline->width) / 2, dy = (nail->height - outline->height) / 2;
        long both = 0, nailOnly = 0, outlineOnly = 0;
        const int left = std::min(0, dx), top = std::min(0, dy);
        const int right = std::max(nail->width, outline->width + dx),
                  bottom = std::max(nail->height, outline->height + dy);
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const bool n = nail->at(x, y) >= kOpaque, o = outline->at(x - dx, y - dy) >= kOpaque;
                both += n && o;
                nailOnly += n && !o;
                outlineOnly += o && !n;
            }
        }
        ASSERT_GT(both, 0) << "the outline and the nail do not overlap at all";
        const double nailArea = static_cast<double>(both + nailOnly);
        // Different shapes overlap by about 0.88; a one-point shift costs about 0.01.
        EXPECT_GE(static_cast<double>(both) / static_cast<double>(both + nailOnly + outlineOnly), 0.98)
            << "the outline is not the nail's shape: " << nailOnly << " nail pixels outside it, "
            << outlineOnly << " outline pixels off the nail";
        EXPECT_LE(static_cast<double>(nailOnly), 0.01 * nailArea) << "the outline cuts off the nail's edge";

        // The shine of the same shape lies on the nail, not beside it.
        const std::optional<ag::Entry> shine = assettest::findEntry("NANailShine" + s.number + ".png");
        if (!shine) continue;
        const std::optional<assettest::Alpha> gloss = assettest::readAlpha(assettest::shippedPath(*shine));
        ASSERT_TRUE(gloss) << "unreadable " << shine->name;
        const int sx = (gloss->width - outline->width) / 2, sy = (gloss->height - outline->height) / 2;
        long onNail = 0, offNail = 0;
        for (int y = 0; y < gloss->height; ++y)
            for (int x = 0; x < gloss->width; ++x)
                if (gloss->at(x, y) >= kOpaque) (outline->at(x - sx, y - sy) >= kOpaque ? onNail : offNail)++;
        EXPECT_GT(onNail, 0) << shine->name << " shows nothing on the nail";
        EXPECT_LE(static_cast<double>(offNail), 0.03 * static_cast<double>(onNail + offNail))
            << shine->name << " shines off the nail";
    }
}
