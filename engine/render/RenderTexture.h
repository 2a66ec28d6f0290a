#pragma once
// A picture the game draws into: captures for sharing, the snapshot that rubbing erases, masks.
// On screen it is a node that shows its texture through a child sprite, like any sprite; its
// anchor is its centre, so a window-size one placed at the window centre covers the window.
//
// One pixel per design point (a window-size one is 640 x 1136); the picture is upright (its first
// row is the top). Content is kept premultiplied, so erasing with (ZERO, ONE_MINUS_SRC_ALPHA)
// leaves clean soft edges and the child sprite draws it with (ONE, ONE_MINUS_SRC_ALPHA).
//
// Drawing happens at the call: when end() or flush() returns, the content is complete and can be
// saved or shown. Where nothing draws (no renderer), every operation does nothing and saving
// answers false with one log line.

#include "engine/core/Node.h"
#include "engine/core/Sprite.h"
#include "engine/render/Texture.h"

#include <string>

namespace eng {

class RenderTexture : public Node {
  public:
    // Of the window's size (the design canvas).
    static Ptr<RenderTexture> create();
    static Ptr<RenderTexture> create(int width, int height);
    RenderTexture(int width, int height);
    ~RenderTexture() override;

    [[nodiscard]] const char* className() const override { return "RenderTexture"; }

    // Starts drawing into the texture, keeping what it holds (drawing adds to it).
    void begin();
    // Starts drawing after filling the texture with `color` (straight alpha).
    void beginWithClear(Color4F color);
    // Draws `node` with its subtree (visibility and opacity as they are now), placed by its own
    // transform as if its parent were an unscaled full-window layer at the origin. The drawn
    // sprites' blend factors apply against the texture's content. Outside begin/end it begins
    // and ends by itself.
    using Node::draw;
    void draw(Node* node);
    void end();
    // Fills the texture with `color` (straight alpha), also outside begin/end.
    void clear(Color4F color);
    // Renders everything queued at once: the content is complete when this returns.
    void flush();
    [[nodiscard]] bool isDrawing() const { return drawing_; }

    // Saves the content as a PNG with alpha, `name` relative to the writable folder (an absolute
    // path is taken as it is), through a temporary file and a rename. A texture the cache holds
    // under that name is dropped, so loading the file next gives the new picture.
    bool saveToFile(const std::string& name);

    [[nodiscard]] Sprite* getSprite() const { return sprite_.get(); }
    [[nodiscard]] Texture* getTexture() const { return texture_.get(); }
    [[nodiscard]] const Ptr<Texture>& texturePtr() const { return texture_; }
    [[nodiscard]] int getPixelsWide() const { return texture_->getPixelsWide(); }
    [[nodiscard]] int getPixelsHigh() const { return texture_->getPixelsHigh(); }

    void visit(DrawContext& ctx, const Affine& parentToTarget) override;

  private:
    // The renderer to draw with, making the GPU side first if a renderer came after creation.
    Renderer* drawingRenderer();

    Ptr<Texture> texture_;
    Ptr<Sprite> sprite_;
    bool drawing_ = false;
};

} // namespace eng
