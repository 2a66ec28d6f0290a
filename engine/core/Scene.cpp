/*
 * Gives scenes and layers the window's size and their anchor in init, and draws a ColorLayer as
 * one solid rectangle. The constructors set none of this, so a node made without create needs its
 * init called.
 */
#include "engine/core/Scene.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace eng {

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.0f});
    setContentSize(Director::get().getWinSize());
    return true;
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::get().getWinSize());
    return true;
}

Ptr<ColorLayer> ColorLayer::create(Color4B color) {
    return create(color, Director::get().getWinSize());
}

Ptr<ColorLayer> ColorLayer::create(Color4B color, Size size) {
    Ptr<ColorLayer> l = make<ColorLayer>();
    l->init();
    // Must follow init, which sets the window's size.
    l->setContentSize(size);
    l->setColor({color.r, color.g, color.b});
    // Alpha is kept as the node's opacity, which draw reads back.
    l->setOpacity(color.a);
    return l;
}

void ColorLayer::draw(DrawContext& ctx, const Affine& nodeToTarget) {
    if (!ctx.renderer) return;
    const Size s = getContentSize();
    const Color3B c = getColor();
    ctx.renderer->drawSolidRect(nodeToTarget, {0, 0, s.width, s.height}, {c.r, c.g, c.b, getOpacity()},
                                BlendFunc::alphaNonPremultiplied());
}

} // namespace eng
