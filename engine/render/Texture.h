#pragma once
// A picture's size and, where something draws, its GPU texture. Sizes are known even with no
// drawing at all, because layouts and hit boxes depend on them.

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace eng {

class PendingPicture;

class Texture : public Ref {
  public:
    Texture(std::string name, int width, int height, void* handle, bool premultiplied = false);
    ~Texture() override;

    [[nodiscard]] const std::string& getName() const { return name_; }
    [[nodiscard]] int getPixelsWide() const { return width_; }
    [[nodiscard]] int getPixelsHigh() const { return height_; }
    [[nodiscard]] Size getContentSize() const {
        return {static_cast<float>(width_), static_cast<float>(height_)};
    }
    // The renderer's handle (an SDL_Texture*), null when nothing draws. A picture still being
    // decoded gets its pixels here first (see PictureDecoder).
    [[nodiscard]] void* getHandle() const {
        settle();
        return handle_;
    }
    // Render-texture content is kept with premultiplied alpha.
    [[nodiscard]] bool isPremultiplied() const { return premultiplied_; }
    // The handle belongs to the renderer that made it; a texture given one takes ownership.
    void adoptHandle(void* handle, int width, int height);
    // Nearest-neighbour sampling (crisp mask edges) instead of the default smooth sampling.
    void setAliased(bool aliased);
    // A stand-in for a missing or unreadable picture (known once the picture is decoded).
    [[nodiscard]] bool isStandIn() const {
        settle();
        return standIn_;
    }
    void setStandIn(bool standIn) { standIn_ = standIn; }
    // The pixels are still on their way: the size is the header's, the rest comes with the first
    // getHandle() (or isStandIn(), shownTexels(), isOpaque()).
    void setPendingPicture(std::shared_ptr<PendingPicture> pending);
    [[nodiscard]] bool isPending() const { return pending_ != nullptr; }
    // The decode has finished (its upload may still be to come); true when nothing is pending.
    [[nodiscard]] bool isDecoded() const;

    // The texels that can change what the picture is drawn over, in normalised coordinates
    // (origin top-left), found when the picture is loaded. A side that reaches the picture's edge
    // stays open (infinite): texture rectangles beyond the picture stretch its edge texels.
    struct ShownTexels {
        float u0, v0, u1, v1;
        [[nodiscard]] bool empty() const { return !(u0 < u1 && v0 < v1); }
    };
    // A few rectangles of fully opaque texels that do not overlap, each cut so that linear
    // sampling anywhere inside it reads only opaque texels (open sides stretch the picture's
    // edge); unused ones are empty.
    static constexpr size_t kOpaqueBoxes = 4;
    using OpaqueTexels = std::array<ShownTexels, kOpaqueBoxes>;
    // What a scan of the pixels finds. `alpha`: texels not fully transparent; `ink`: texels not
    // all zero (where colour counts without alpha, as in additive or premultiplied drawing);
    // `opaque`: every texel opaque.
    struct TexelScan {
        ShownTexels alpha{}, ink{};
        OpaqueTexels opaqueBoxes{};
        bool opaque = false;
    };
    void setShownTexels(const TexelScan& scan);
    // The texels to draw when transparent texels count for nothing (`alphaCounts`) or only
    // all-zero ones do; null when unknown (render textures, labels): draw them all.
    [[nodiscard]] const ShownTexels* shownTexels(bool alphaCounts) const {
        settle();
        if (!scanned_) return nullptr;
        return alphaCounts ? &scan_.alpha : &scan_.ink;
    }
    // Every texel fully opaque (known only for scanned pictures).
    [[nodiscard]] bool isOpaque() const {
        settle();
        return scanned_ && scan_.opaque;
    }
    // Where sampling reads only opaque texels, in normalised coordinates; null when unknown.
    [[nodiscard]] const OpaqueTexels* opaqueTexels() const {
        settle();
        return scanned_ ? &scan_.opaqueBoxes : nullptr;
    }
    // For a texture drawn into (a render texture), kept by the renderer as it draws: every texel
    // transparent (made, or cleared to a transparent colour); what is known then grows by the
    // boxes drawn into it, in texels; forgetting makes it all shown again.
    void setAllTransparent();
    void addDrawnBox(int x0, int y0, int x1, int y1);
    void forgetShownTexels() { scanned_ = false; }

    // A renderer going away calls this with "is it one of mine": those textures drop their
    // handle (the renderer frees the GPU side) and draw nothing from then on.
    static void forgetHandles(const std::function<bool(void*)>& madeByDyingRenderer);

  private:
    // Pixels are the picture's own: waiting for them changes what the texture shows, not what it
    // is, so const callers may wait.
    void settle() const {
        if (pending_) const_cast<Texture*>(this)->finishPicture();
    }
    void finishPicture();

    std::string name_;
    int width_, height_;
    void* handle_;
    bool premultiplied_;
    bool scanned_ = false, standIn_ = false, aliased_ = false;
    std::shared_ptr<PendingPicture> pending_;
    TexelScan scan_{};
    // Every living texture, so handles can be forgotten; no allocation, no destruction order.
    Texture* prevLiving_ = nullptr;
    Texture* nextLiving_ = nullptr;
};

} // namespace eng
