#pragma once
// A brush that paints a finger's way into a picture: one stamp on every whole point of distance
// from the last point to the new one, so a fast finger leaves no gaps. The stamp is drawn with
// normal blending, each one turned at random, and kept off the scene.

#include "engine/core/Geometry.h"
#include "engine/core/Sprite.h"

#include <string>

namespace eng {
class RenderTexture;
}

namespace salon {
class TraceBrush {
  public:
    TraceBrush(const std::string& picture, float scale, eng::Color3B color);

    // Paints from `from` to `to` (points of `target`'s own picture) and returns the stamps drawn:
    // none for a move of zero length.
    int stampAlong(eng::RenderTexture* target, eng::Vec2 from, eng::Vec2 to);

  private:
    eng::Ptr<eng::Sprite> stamp_;
};

} // namespace salon
