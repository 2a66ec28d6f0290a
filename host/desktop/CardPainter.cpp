/*
 * Draws boxes and cached labels straight through the renderer, with no parent transform, and
 * converts window sizes to design points.
 */
#include "host/desktop/CardPainter.h"

#include "engine/core/Director.h"

#include <cmath>

namespace salon {
namespace {
constexpr const char* kCardFont = "arial.ttf";
}

void CardPainter::box(eng::Renderer& r, const eng::Rect& rect, eng::Color4B color) {
    r.drawSolidRect(eng::Affine::identity(), rect, color, eng::BlendFunc::alphaNonPremultiplied());
}

void CardPainter::text(eng::Renderer& r, const std::string& text, float size, eng::Vec2 centre,
                       eng::Color3B color) {
    auto key = std::make_pair(text, static_cast<int>(std::lround(size)));
    // Sizes are rounded for the key, so 23.6 and 24.4 share the label made first. Colour and
    // position are not in the key and must be set on every draw.
    eng::Ptr<eng::Label>& label = labels_[key];
    if (!label) label = eng::Label::create(text, kCardFont, size);
    label->setTextColor(color);
    label->setPosition(centre);
    eng::DrawContext ctx{&r};
    label->visit(ctx, eng::Affine::identity());
}

eng::Size DesignWindow() {
    return eng::Director::get().getWinSize();
}

float PixelsToDesignHeight(float pixels) {
    const eng::Director& d = eng::Director::get();
    // With a 1920-pixel frame and a design height of 960, 100 pixels become 50 points.
    return pixels * d.getWinSize().height / d.getFrameSize().height;
}

} // namespace salon
