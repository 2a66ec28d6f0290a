#pragma once
// Rub to reveal: a window-size snapshot of the "before" picture lies over the live "after"
// picture, and every stroke of the finger erases it with eraser stamps, one on every whole point
// of the way so that no gap shows however fast the finger moves. A list of fixed points counts
// how much the strokes have covered: a probe passing over them takes them one a move, and when
// no more than a few are left the step is done.

#include "engine/core/Geometry.h"
#include "engine/core/Sprite.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace eng {
class RenderTexture;
}

namespace salon {
struct EraserSpec {
    const char* picture;
    float scale = 1;
    // Each stamp is turned by rotationBase + (a 32-bit random number modulo rotationSpan) degrees.
    uint32_t rotationBase = 0;
    uint32_t rotationSpan = 361;
};

class RubToReveal {
  public:
    // The snapshot, empty, at the window centre of `layer` at z `z`, and the eraser.
    void build(eng::Node* layer, int z, const EraserSpec& eraser);

    // Draws `parts` into the snapshot as they are now (adding to what it holds), with `layer` at
    // scale 1 so the snapshot is in design points, and puts the layer's scale back.
    void capture(eng::Node* layer, std::span<eng::Node* const> parts);
    // Empties the snapshot: the live picture shows everywhere.
    void clear();
    // Erases along from -> to, each stamp shifted by `offset`: one stamp on every whole point of
    // distance, the first on `from`; none when the two are the same.
    void stroke(eng::Vec2 from, eng::Vec2 to, eng::Vec2 offset);

    // A fresh list of points to cover; `done` runs once when no more than `leftWhenDone` remain.
    void setPoints(std::span<const eng::Vec2> points, size_t leftWhenDone, std::function<void()> done);
    void clearPoints() { points_.clear(); }
    // Takes the first point inside `reach` (at most one a call); true when one was taken. The
    // done callback runs last, so it may lay out new points.
    bool takePointIn(const eng::Rect& reach);

    [[nodiscard]] const std::vector<eng::Vec2>& points() const { return points_; }
    [[nodiscard]] eng::RenderTexture* snapshot() const { return snapshot_; }
    // Stamps drawn since the scene started (tests count them).
    [[nodiscard]] long stampCount() const { return stamps_; }
    // Runs before each stamp (a scene hides its demonstration there).
    std::function<void()> onStamp;

  private:
    eng::RenderTexture* snapshot_ = nullptr;
    eng::Ptr<eng::Sprite> eraser_;
    EraserSpec spec_{};
    std::vector<eng::Vec2> points_;
    size_t leftWhenDone_ = 0;
    bool done_ = true;
    std::function<void()> onDone_;
    long stamps_ = 0;
};

} // namespace salon
