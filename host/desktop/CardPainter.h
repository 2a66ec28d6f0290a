#pragma once
// Draws the desktop host's cards over the game (test ads, dialogs) in design points of the
// window: flat boxes and one-line texts. Texts are kept as labels between frames, so a text is
// rendered into a texture once, not every frame.

#include "engine/core/Geometry.h"
#include "engine/render/Label.h"
#include "engine/render/Renderer.h"

#include <map>
#include <string>

namespace salon {
class CardPainter {
  public:
    void box(eng::Renderer& r, const eng::Rect& rect, eng::Color4B color);
    // The text centred on `centre`.
    void text(eng::Renderer& r, const std::string& text, float size, eng::Vec2 centre, eng::Color3B color);

  private:
    std::map<std::pair<std::string, int>, eng::Ptr<eng::Label>> labels_;
};

// The window in design points, and a physical-pixel height in design points.
eng::Size DesignWindow();
float PixelsToDesignHeight(float pixels);

} // namespace salon
