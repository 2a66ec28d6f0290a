/*
 * Turns a line of text into a textured quad in two separate steps. The size is measured as soon as
 * the text is set, while the glyphs are rendered in draw, where a renderer is at hand. Setters
 * only mark the texture stale; draw then calls renderTexture, which reuses a kept texture or makes
 * one. Fonts come from a cache shared by all labels and keyed by resolved path and point size.
 */
#include "engine/render/Label.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PictureHeader.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

namespace eng {
namespace {

bool ttfReady() {
    // The static runs its initialiser once, so a failed start is logged once and later calls just
    // get false.
    static const bool ready = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        logLine(std::string("cannot start the font library: ") + TTF_GetError());
        return false;
    }();
    return ready;
}

// Fonts stay open for the life of the process: the game uses one font at a few sizes, and
// labels come and go with every screen. A file that failed to open is remembered as null so it
// is neither retried nor logged again.
TTF_Font* openFont(const std::string& fontFile, int pointSize) {
    const std::string path = Director::get().getFileUtils().fullPathFor(fontFile);
    if (path.empty()) {
        logFileProblemOnce(fontFile, "no such font in the resource folders; its labels show nothing");
        return nullptr;
    }
    // Closed at exit so that leak checkers see only real leaks.
    struct FontCache : std::map<std::pair<std::string, int>, TTF_Font*> {
        FontCache() = default;
        FontCache(const FontCache&) = delete;
        FontCache& operator=(const FontCache&) = delete;
        ~FontCache() {
            for (auto& entry : *this)
                if (entry.second) TTF_CloseFont(entry.second);
        }
    };
    static FontCache fonts;
    // The key holds the resolved path, so two names that lead to the same file share one open
    // font.
    const auto key = std::make_pair(path, pointSize);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* font = ttfReady() ? TTF_OpenFont(path.c_str(), pointSize) : nullptr;
    if (!font)
        logFileProblemOnce(path, std::string("not a readable font (") + TTF_GetError() +
                                     "); its labels show nothing");
    // FreeType reads glyphs lazily, so a cut-off font opens fine and loses letters later.
    std::string error;
    if (font)
        if (const auto bytes = FileUtils::readRegularFile(path, error); bytes && isTruncatedFont(*bytes))
            logFileProblemOnce(path, "the font file is cut short; some letters may not show");
    fonts.emplace(key, font);
    return font;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): a two-byte letter such as é
// counts once.
size_t codePoints(const std::string& utf8) {
    size_t n = 0;
    for (const char ch : utf8)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
    return n;
}

} // namespace

Ptr<Label> Label::create(const std::string& text, const std::string& fontFile, float size) {
    return make<Label>(text, fontFile, size);
}

Label::Label(std::string text, std::string fontFile, float size)
    : text_(std::move(text)), fontFile_(std::move(fontFile)), fontSize_(size) {
    setAnchorPoint({0.5f, 0.5f});
    // The font opens at a whole size of at least 1: 12.5 becomes 13 and 0.2 becomes 1. fontSize_
    // keeps the unrounded value. measure() reads font_, so it has to come after this.
    font_ = openFont(fontFile_, std::max(1, static_cast<int>(std::lround(size))));
    measure();
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    textureStale_ = true;
    measure();
}

void Label::setTextColor(Color4B color) {
    if (color == textColor_) return;
    textColor_ = color;
    // No measure() here, since a colour does not change the size of the text.
    textureStale_ = true;
}

// Sets the content size from the font, or from an estimate when there is no font or measuring
// fails: five letters at size 20 give 0.55 * 20 * 5 = 55 by 1.15 * 20 = 23.
void Label::measure() {
    int w = 0, h = 0;
    if (font_ && TTF_SizeUTF8(font_, text_.c_str(), &w, &h) == 0) {
        setContentSize({static_cast<float>(w), static_cast<float>(h)});
        return;
    }
    // No font: roughly what a sans-serif face would take, so layouts around it stay sensible.
    setContentSize({std::round(0.55f * fontSize_ * static_cast<float>(codePoints(text_))),
                    std::round(1.15f * fontSize_)});
}

void Label::renderTexture(Renderer& renderer) {
    // How many texts a label keeps the textures of.
    constexpr size_t kKept = 4;
    // Cleared before anything can fail, so a text that cannot be rendered is tried and logged once
    // rather than on each draw, until the text, colour or renderer changes.
    textureStale_ = false;
    // Must come before the lookup below, which would otherwise hand out a texture made by another
    // renderer.
    if (madeFor_ != &renderer) recent_.clear();
    madeFor_ = &renderer;
    // Dropped first, so that an empty or failed text shows nothing instead of the previous one.
    texture_.reset();
    if (!font_ || text_.empty()) return;
    for (const Made& m : recent_)
        if (m.text == text_ && m.color == textColor_) {
            texture_ = m.texture;
            return;
        }
    const SDL_Color fg{textColor_.r, textColor_.g, textColor_.b, textColor_.a};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font_, text_.c_str(), fg);
    if (!surface) {
        logLine("cannot draw the text \"" + text_ + "\" in " + fontFile_ + ": " + TTF_GetError());
        return;
    }
    texture_ =
        make<Texture>("label:" + fontFile_, surface->w, surface->h, renderer.createTextureHandle(surface));
    SDL_FreeSurface(surface);
    // The first entry is the one made longest ago; a hit above does not move its entry. After A,
    // B, C and D, a fifth text drops A even if A was shown again just before.
    if (recent_.size() >= kKept) recent_.erase(recent_.begin());
    recent_.push_back({text_, textColor_, texture_});
}

void Label::draw(DrawContext& ctx, const Affine& nodeToTarget) {
    if (!ctx.renderer) return;
    if (textureStale_ || madeFor_ != ctx.renderer) renderTexture(*ctx.renderer);
    if (!texture_) return;
    const Color3B tint = getColor();
    const Size s = getContentSize();
    // The text colour is already in the texels, so only tint and opacity are passed here.
    // SDL_ttf's blended surfaces carry straight alpha, which the blend function has to match.
    ctx.renderer->drawTexturedQuad(texture_.get(), nodeToTarget, {0, 0, s.width, s.height}, {0, 0, 1, 1},
                                   false, false, {tint.r, tint.g, tint.b, getOpacity()},
                                   BlendFunc::alphaNonPremultiplied());
}

void Label::dumpExtra(nlohmann::json& out) const {
    out["text"] = text_;
    out["font"] = fontFile_;
    out["fontSize"] = fontSize_;
    out["textColor"] = {textColor_.r, textColor_.g, textColor_.b, textColor_.a};
}

} // namespace eng
