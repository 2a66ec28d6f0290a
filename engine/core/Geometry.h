/*
 * Holds the value types that positions, boxes, colours and transforms are passed around in; none
 * of them owns anything or checks its numbers. A node's transform to its parent or the world is an
 * Affine, and products of these carry points and boxes from one space to another. Rect stores an
 * origin and a size, and works out its far edges and middle from them on each call. Boxes with no
 * width or height are accepted everywhere but count as empty in the hit tests.
 */
#pragma once
// Points, sizes, rectangles and 2D affine transforms in design points (origin bottom-left, y up).

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Exact, with no tolerance: two results that differ by rounding alone compare unequal.
    constexpr bool operator==(const Vec2&) const = default;
    [[nodiscard]] float length() const { return std::hypot(x, y); }
    [[nodiscard]] float distance(Vec2 o) const { return (*this - o).length(); }
    // `t` is not clamped, so 1.5 lands half the distance beyond `to`.
    [[nodiscard]] Vec2 lerp(Vec2 to, float t) const { return *this + (to - *this) * t; }
};

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    [[nodiscard]] float minX() const { return origin.x; }
    [[nodiscard]] float minY() const { return origin.y; }
    [[nodiscard]] float maxX() const { return origin.x + size.width; }
    [[nodiscard]] float maxY() const { return origin.y + size.height; }
    [[nodiscard]] float midX() const { return origin.x + size.width * 0.5f; }
    [[nodiscard]] float midY() const { return origin.y + size.height * 0.5f; }
    // Edges count as inside, as the game's hit boxes expect. An empty box holds nothing.
    [[nodiscard]] bool containsPoint(Vec2 p) const {
        if (size.width <= 0 || size.height <= 0) return false;
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    [[nodiscard]] bool intersectsRect(const Rect& o) const {
        if (size.width <= 0 || size.height <= 0 || o.size.width <= 0 || o.size.height <= 0) return false;
        // Touching counts: boxes spanning 0 to 10 and 10 to 20 across intersect if their heights
        // meet.
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B&) const = default;
};
struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4B&) const = default;
};
struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
};

// Column-vector affine transform: [a c tx; b d ty; 0 0 1].
struct Affine {
    // The defaults make the identity. (a, b) is where the unit x step goes and (c, d) the unit y
    // step.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine identity() { return {}; }
    static Affine translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Positive degrees turn clockwise on screen (y up), as the game's rotations mean.
    static Affine rotationDegrees(float deg) {
        // Negated because a positive angle turns anticlockwise with y up: 90 takes (1, 0) to (0,
        // -1). A half turn leaves a tiny nonzero `sn`, so test b and c against a tolerance.
        const double r = -static_cast<double>(deg) * M_PI / 180.0;
        const auto cs = static_cast<float>(std::cos(r)), sn = static_cast<float>(std::sin(r));
        return {cs, sn, -sn, cs, 0, 0};
    }

    // (*this) applied after o.
    [[nodiscard]] Affine operator*(const Affine& o) const {
        // Order matters: translation(10, 0) * scaling(2, 2) takes (1, 1) to (12, 2), the reverse
        // order to (22, 2).
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    [[nodiscard]] Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    [[nodiscard]] Affine inverse() const {
        const float det = a * d - b * c;
        // A transform that flattens space has no inverse; the zeros returned send every point to
        // (0, 0) instead of dividing by zero.
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        const float id = 1.0f / det;
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
    // The axis-aligned box around r transformed.
    [[nodiscard]] Rect applyRect(const Rect& r) const {
        // All four corners are needed, since after a turn or a flip any of them may be the
        // outermost. A unit square turned by 45 degrees gives a box about 1.41 wide, and a
        // negative scale still gives a positive size.
        const Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                           apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const Vec2& q : p) {
            x0 = std::min(x0, q.x);
            x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y);
            y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

} // namespace eng
