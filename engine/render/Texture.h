#pragma once
// A picture's size and, where something draws, its GPU texture. Sizes are known even with no
// drawing at all, because layouts and hit boxes depend on them.

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace eng {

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
    // The renderer's handle (an SDL_Texture*), null when nothing draws.
    [[nodiscard]] void* getHandle() const { return handle_; }
    // Render-texture content is kept with premultiplied alpha.
    [[nodiscard]] bool isPremultiplied() const { return premultiplied_; }
    // The handle belongs to the renderer that made it; a texture given one takes ownership.
    void adoptHandle(void* handle, int width, int height);
    // Nearest-neighbour sampling (crisp mask edges) instead of the default smooth sampling.
    void setAliased(bool aliased);
    // Marks a stand-in for a missing picture.
    bool isStandIn = false;

    // A renderer going away calls this with "is it one of mine": those textures drop their
    // handle (the renderer frees the GPU side) and draw nothing from then on.
    static void forgetHandles(const std::function<bool(void*)>& madeByDyingRenderer);

  private:
    std::string name_;
    int width_, height_;
    void* handle_;
    bool premultiplied_;
    // Every living texture, so handles can be forgotten; no allocation, no destruction order.
    Texture* prevLiving_ = nullptr;
    Texture* nextLiving_ = nullptr;
};

} // namespace eng
