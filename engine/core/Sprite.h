#pragma once
// A picture on a node. Its content size is the shown part of the picture in pixels, which are
// design points; its anchor is its centre.

#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <string>

namespace eng {

class Sprite : public Node {
  public:
    // Loads the picture through the search folders (a missing one shows a stand-in).
    static Ptr<Sprite> create(const std::string& fileName);
    static Ptr<Sprite> createWithTexture(const Ptr<Texture>& texture);
    static Ptr<Sprite> create();
    Sprite();

    [[nodiscard]] const char* className() const override { return "Sprite"; }

    // Shows another picture; the texture rectangle and content size become the new picture's.
    void setTexture(const std::string& fileName);
    void setTexture(const Ptr<Texture>& texture);
    [[nodiscard]] Texture* getTexture() const { return texture_.get(); }

    // The shown part of the picture in its pixels, origin top-left. It may reach beyond the
    // picture (backgrounds taller than their picture): there the edge rows and columns of the
    // picture are stretched (clamped), never repeated.
    void setTextureRect(const Rect& rect);
    [[nodiscard]] const Rect& getTextureRect() const { return rect_; }

    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    [[nodiscard]] bool isFlippedX() const { return flipX_; }
    [[nodiscard]] bool isFlippedY() const { return flipY_; }

    void setBlendFunc(BlendFunc b) {
        blend_ = b;
        blendSet_ = true;
    }
    [[nodiscard]] BlendFunc getBlendFunc() const;

    // Parts of the sprite, in its own space, where every pixel it draws is fully opaque and
    // hides what lies under it: up to kOpaqueRects that do not overlap, largest first, as the
    // picture's scan found them. Empty where none is known (a picture not yet scanned, a render
    // texture, less than full opacity, a blending that lets the target show).
    static constexpr size_t kOpaqueRects = Texture::kOpaqueBoxes;
    [[nodiscard]] Rect opaqueRect(size_t i = 0) const;

    void draw(DrawContext& ctx, const Affine& nodeToTarget) override;
    [[nodiscard]] const std::string* pictureName() const override { return texture_ ? &picture_ : nullptr; }
    void dumpExtra(nlohmann::json& out) const override;

  private:
    Ptr<Texture> texture_;
    std::string picture_;
    Rect rect_;
    bool flipX_ = false, flipY_ = false;
    BlendFunc blend_;
    bool blendSet_ = false;
};

} // namespace eng
