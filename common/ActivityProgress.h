#pragma once
// The progress bar of a step that fills while a tool is held (steam, powder): a frame picture
// with a bar that fills upwards, counted in tenths of a percentage point so thresholds are exact.

#include "engine/core/Geometry.h"
#include "engine/core/Sprite.h"

namespace eng {
class ProgressTimer;
}

namespace salon {
struct ProgressSpec {
    const char* backPicture;
    const char* barPicture;
    eng::Vec2 at;
    float scale;
    int z;
    // The bar's place inside the frame.
    eng::Vec2 barAt;
};

class ActivityProgress {
  public:
    // Hidden at 0 %.
    void build(eng::Node* layer, const ProgressSpec& spec);
    void setTenths(int tenths);
    [[nodiscard]] int tenths() const { return tenths_; }
    [[nodiscard]] eng::Sprite* back() const { return back_; }
    [[nodiscard]] eng::ProgressTimer* bar() const { return bar_; }

  private:
    eng::Sprite* back_ = nullptr;
    eng::ProgressTimer* bar_ = nullptr;
    int tenths_ = 0;
};

} // namespace salon
