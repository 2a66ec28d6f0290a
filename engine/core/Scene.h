#pragma once
// Scenes and full-window layers. Both sit by their bottom-left corner and cover the window; a
// layer scales and turns about its centre, a scene about the middle of its bottom edge (so a
// squeezed scene keeps its bottom edge on the screen's bottom edge).

#include "engine/core/Node.h"

namespace eng {

class Scene : public Node {
  public:
    static Ptr<Scene> create() {
        Ptr<Scene> s = make<Scene>();
        s->init();
        return s;
    }
    [[nodiscard]] const char* className() const override { return "Scene"; }
    virtual bool init();
};

class Layer : public Node {
  public:
    static Ptr<Layer> create() {
        Ptr<Layer> l = make<Layer>();
        l->init();
        return l;
    }
    [[nodiscard]] const char* className() const override { return "Layer"; }
    // The base layer's initialisation; screens call it first from their own init.
    virtual bool init();
};

// A layer filled with one colour (its opacity is the colour's alpha).
class ColorLayer : public Layer {
  public:
    static Ptr<ColorLayer> create(Color4B color);
    static Ptr<ColorLayer> create(Color4B color, Size size);
    [[nodiscard]] const char* className() const override { return "ColorLayer"; }
    void draw(DrawContext& ctx, const Affine& nodeToTarget) override;
};

} // namespace eng
