/*
 * Answers the hair scenes' layout questions from fixed tables and builds picture file names out of
 * style, stroke and bride numbers. StrokeOf and HairPosition give nullopt for a style they do not
 * hold, and the caller decides what follows: showNextArrow shows nothing, while HairSetup::init
 * falls back to style 1's position. HairPictureNumbers uses the same numbering as
 * HairSetup::finishStroke, so the two have to change together.
 */
#include "hair/HairLayout.h"

#include "state/Globals.h"

#include <algorithm>

namespace salon {
namespace hair {

namespace {

// Rows of the stroke table: strokes `first` to `last` of a style share one arrow.
struct StrokeRow {
    // Both ends are inclusive: {1, 7, 8, ...} puts strokes 7 and 8 of style 1 on one bent arrow. A
    // style's highest `last` equals its entry in kStrokesPerStyle.
    int style, first, last;
    Stroke stroke;
};

// Every style opens with the same three straight strokes side by side.
constexpr std::array<StrokeRow, 32> kStrokeRows = {{
    {1, 1, 1, {1, {434, 384}, 0}},          {1, 2, 2, {1, {512, 384}, 0}},
    {1, 3, 3, {1, {603, 384}, 0}},          {1, 4, 4, {1, {411, 440}, 27}},
    {1, 5, 5, {1, {670, 441}, -27}},        {1, 6, 6, {1, {570, 533}, 10.66f}},
    {1, 7, 8, {2, {573, 526}, 6.84f}},      {1, 9, 9, {1, {578, 398}, 10.66f}},
    {1, 10, 10, {1, {576, 421}, 0}},        {1, 11, 11, {1, {576, 421}, 19.67f}},
    {1, 12, 14, {1, {412, 350}, 0}},        {1, 15, 17, {2, {488, 505}, -154.48f}},
    {1, 18, 18, {2, {512, 505}, -154.48f}}, {2, 1, 1, {1, {434, 384}, 0}},
    {2, 2, 2, {1, {512, 384}, 0}},          {2, 3, 3, {1, {603, 384}, 0}},
    {2, 4, 4, {2, {527, 440}, 6.84f}},      {2, 5, 10, {1, {476, 640}, 158.3f}},
    {3, 1, 1, {1, {434, 384}, 0}},          {3, 2, 2, {1, {512, 384}, 0}},
    {3, 3, 3, {1, {603, 384}, 0}},          {3, 4, 4, {1, {434, 384}, -13.65f}},
    {3, 5, 5, {1, {512, 384}, -13.65f}},    {3, 6, 6, {1, {603, 384}, -13.65f}},
    {3, 7, 7, {1, {557, 288}, -13.65f}},    {5, 1, 1, {1, {434, 384}, 0}},
    {5, 2, 2, {1, {512, 384}, 0}},          {5, 3, 3, {1, {603, 384}, 0}},
    {5, 4, 4, {1, {434, 384}, 0}},          {5, 5, 5, {1, {512, 384}, 0}},
    {5, 6, 6, {1, {603, 384}, 0}},          {5, 7, 7, {1, {634, 297}, 0}},
}};

std::string numbered(const char* prefix, int n, const char* suffix) {
    return prefix + std::to_string(n) + suffix;
}

} // namespace

std::optional<eng::Vec2> HairPosition(int style) {
    switch (style) {
    case 1:
        return eng::Vec2{525, 424};
    case 2:
        return eng::Vec2{534, 577};
    case 3:
        return eng::Vec2{548, 436};
    case 5:
        return eng::Vec2{548, 463};
    default:
        return std::nullopt;
    }
}

std::optional<Stroke> StrokeOf(int style, int number) {
    const auto holds = [&](const StrokeRow& r) {
        return r.style == style && r.first <= number && number <= r.last;
    };
    // The first match wins, so the ranges of one style must not overlap. Stroke 13 of style 1
    // lands in the 12 to 14 row; style 4 has no row and ends as nullopt.
    const auto row = std::find_if(kStrokeRows.begin(), kStrokeRows.end(), holds);
    if (row == kStrokeRows.end()) return std::nullopt;
    return row->stroke;
}

// Kind 2 starts at fixed distances from the middle and the top; any other kind counts as straight
// and starts at 94% of the height, so y = 188 on an arrow 200 high.
eng::Vec2 StartPosition(int kind, eng::Size arrowSize) {
    if (kind == 2) return {arrowSize.width / 2 + 23, arrowSize.height - 45};
    return {arrowSize.width / 2, 0.94f * arrowSize.height};
}

std::string ChoicePicture(int style) {
    return numbered("HS_Hair", style, ".png");
}

std::string BodyPicture(int bride) {
    return numbered("HS_Body", bride, ".png");
}

std::string HairPicture(int style, int number) {
    return numbered("HSHair_", style, "_") + std::to_string(number) + ".png";
}

std::string ArrowPicture(int kind) {
    return numbered("HS_Arrow", kind, ".png");
}

std::vector<int> HairPictureNumbers(int style) {
    // The index is not checked here, so `style` must be 0 to 6.
    const int strokes = kStrokesPerStyle[static_cast<size_t>(style)];
    // Style 3 keeps its picture on the last stroke.
    const int last = style == 3 ? strokes : strokes + 1;
    // Style 1 has 18 strokes and gives 1, 4, 5 up to 19; style 3 has 7 and gives 1, 4, 5, 6, 7.
    std::vector<int> numbers = {1};
    for (int n = 4; n <= last; ++n)
        numbers.push_back(n);
    return numbers;
}

std::vector<std::string> BuiltPictureNames() {
    std::vector<std::string> names;
    for (const Choice& c : kChoices) {
        names.push_back(ChoicePicture(c.style));
        for (int n : HairPictureNumbers(c.style))
            names.push_back(HairPicture(c.style, n));
    }
    // Brides count from 1, so the last number is included.
    for (int bride = 1; bride <= kBrideCount; ++bride)
        names.push_back(BodyPicture(bride));
    names.push_back(ArrowPicture(1));
    names.push_back(ArrowPicture(2));
    return names;
}

} // namespace hair

} // namespace salon
