#pragma once
// One line of text in a TrueType font from the resource folders. Its content size is the size of
// the rendered text, known without any drawing (layouts depend on it); its anchor is its centre.
// The text is turned into a texture only when drawn, and again only after the text or the text
// colour changed; the last few texts keep their textures, so a caption that cycles among a few
// texts (dots of a loading caption) makes each one once. A missing font is logged once and the label keeps an
// estimated size but shows nothing.

#include "engine/core/Node.h"
#include "engine/render/Texture.h"

#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font; // NOLINT: SDL_ttf's own declaration

namespace eng {

class Label : public Node {
  public:
    // `fontFile` is looked up through the search folders; `size` is the font size in points.
    static Ptr<Label> create(const std::string& text, const std::string& fontFile, float size);
    Label(std::string text, std::string fontFile, float size);

    [[nodiscard]] const char* className() const override { return "Label"; }

    void setString(const std::string& text);
    [[nodiscard]] const std::string& getString() const { return text_; }

    // The colour the glyphs are drawn in. The node's tint and opacity still apply on top of it.
    void setTextColor(Color4B color);
    void setTextColor(Color3B color) { setTextColor(Color4B{color.r, color.g, color.b, 255}); }
    [[nodiscard]] Color4B getTextColor() const { return textColor_; }

    [[nodiscard]] const std::string& getFontFile() const { return fontFile_; }
    [[nodiscard]] float getFontSize() const { return fontSize_; }
    // False when the font could not be read: the label then draws nothing.
    [[nodiscard]] bool hasFont() const { return font_ != nullptr; }

    void draw(DrawContext& ctx, const Affine& nodeToTarget) override;
    void dumpExtra(nlohmann::json& out) const override;

  private:
    void measure();
    void renderTexture(Renderer& renderer);

    std::string text_;
    std::string fontFile_;
    float fontSize_;
    Color4B textColor_;
    TTF_Font* font_ = nullptr; // owned by the process-wide font cache
    Ptr<Texture> texture_;
    // Textures of texts shown lately, newest last.
    struct Made {
        std::string text;
        Color4B color;
        Ptr<Texture> texture;
    };
    std::vector<Made> recent_;
    const Renderer* madeFor_ = nullptr; // a texture belongs to the renderer that made it
    bool textureStale_ = true;
};

} // namespace eng
