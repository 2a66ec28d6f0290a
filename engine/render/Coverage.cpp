/*
 * Works out how much of a triangle or quad lies inside a box. coveredPixels answers bad or
 * disjoint input with 0, then cuts the polygon against one side of the box at a time through
 * clipEdge, with p and q swapping roles as source and target. Four cuts are an even number, so the
 * result ends in p, where an uncut polygon already is. The corners left there give the area.
 */
#include "engine/render/Coverage.h"

#include <array>
#include <cstddef>

namespace eng {
namespace {

// A convex polygon cut by four box edges has at most 4 + 4 corners.
using Polygon = std::array<Vec2, 8>;

// Keeps the part of `in` where `inside` holds, cutting edges with `cut`.
template <class Inside, class Cut>
int clipEdge(const Polygon& in, int n, Polygon& out, Inside inside, Cut cut) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const Vec2 a = in[static_cast<size_t>(i)], b = in[static_cast<size_t>((i + 1) % n)];
        const bool ia = inside(a), ib = inside(b);
        if (ia && m < 8) out[static_cast<size_t>(m++)] = a;
        // The predicate differs between a and b, so their coordinates on the cut axis differ and
        // the division in `cut` is never by zero.
        if (ia != ib && m < 8) out[static_cast<size_t>(m++)] = cut(a, b);
    }
    return m;
}

} // namespace

double coveredPixels(const Vec2* corners, int count, const PixelBox& box) {
    if (count < 3 || count > 4 || box.x1 <= box.x0 || box.y1 <= box.y0) return 0;
    Polygon p{}, q{};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (int i = 0; i < count; ++i) {
        p[static_cast<size_t>(i)] = corners[i];
        minX = std::min(minX, corners[i].x);
        maxX = std::max(maxX, corners[i].x);
        minY = std::min(minY, corners[i].y);
        maxY = std::max(maxY, corners[i].y);
    }
    // Shapes that only touch a side of the box cover nothing.
    if (maxX <= box.x0 || minX >= box.x1 || maxY <= box.y0 || minY >= box.y1) return 0;
    int n = count;
    // Most quads lie wholly inside: no cutting then.
    if (minX < box.x0 || maxX > box.x1 || minY < box.y0 || maxY > box.y1) {
        auto atX = [](float x) {
            return [x](Vec2 a, Vec2 b) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
        };
        auto atY = [](float y) {
            return [y](Vec2 a, Vec2 b) { return Vec2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
        };
        n = clipEdge(
            p, n, q, [&](Vec2 v) { return v.x >= box.x0; }, atX(box.x0));
        n = clipEdge(
            q, n, p, [&](Vec2 v) { return v.x <= box.x1; }, atX(box.x1));
        n = clipEdge(
            p, n, q, [&](Vec2 v) { return v.y >= box.y0; }, atY(box.y0));
        n = clipEdge(
            q, n, p, [&](Vec2 v) { return v.y <= box.y1; }, atY(box.y1));
    }
    double twice = 0;
    for (int i = 0; i < n; ++i) {
        const Vec2 a = p[static_cast<size_t>(i)], b = p[static_cast<size_t>((i + 1) % n)];
        // Shoelace sum, twice the signed area: a square from (0,0) to (2,2) adds up to 8 and
        // yields 4. The sign follows the winding, hence the abs below.
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::abs(twice) * 0.5;
}

} // namespace eng
