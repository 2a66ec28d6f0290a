#pragma once
// Sprites from picture files (through the resource folders), scaled, added to `parent` and placed.
// None of them applies iScaleX/iScaleY: the screen's layer already carries that scale.

#include "engine/core/Sprite.h"

#include <string>

namespace salon {
// At the centre of the window, scale 1.
eng::Sprite* createBackground(eng::Node* parent, const std::string& file);
// A background that also reaches iGapY beyond the canvas at the top and the bottom and iGapX at
// the sides, so the gaps of a tall or a wide screen show it too (its edge rows and columns
// stretch there).
eng::Sprite* createGapBackground(eng::Node* parent, const std::string& file);
// Stretches a window-size background over the gaps, as createGapBackground does; again after
// each change of its picture.
void coverScreenGaps(eng::Sprite* background);
// Where a button of `size` sits in the top-left corner of the physical screen.
eng::Vec2 topLeftCorner(eng::Size size);
// How a sprite goes in: its z-order among its siblings and its scale, named at the call
// (`{.z = kTopZ}`, `{.scale = 0.5f}`) so a number is never taken for the other.
struct SpriteSetup {
    int z = 0;
    float scale = 1;
};
eng::Sprite* createSprite(eng::Node* parent, const std::string& file, eng::Vec2 position,
                          SpriteSetup setup = {});

} // namespace salon
