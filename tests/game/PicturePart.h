#pragma once
// A picture shown on a scene, read back from its file: where its opaque pixels land in the world,
// for tests that check that parts line up.

#include "engine/core/Director.h"
#include "engine/core/Sprite.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Texture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace picturetest {

constexpr uint8_t kOpaque = 128;
// A face part on the scene: its sprite and the alpha of its picture file.
class Part {
  public:
    explicit Part(const eng::Sprite* sprite) : sprite_(sprite) {
        EXPECT_TRUE(sprite && sprite->getTexture()) << "the scene has no such part";
        if (!sprite || !sprite->getTexture()) return;
        name_ = sprite->getTexture()->getName();
        const std::string path = eng::Director::get().getFileUtils().fullPathFor(name_);
        SDL_Surface* file = IMG_Load(path.c_str());
        EXPECT_TRUE(file) << name_ << ": " << IMG_GetError();
        if (!file) return;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(file);
        if (!rgba) return;
        w_ = rgba->w;
        h_ = rgba->h;
        alpha_.resize(static_cast<size_t>(w_) * static_cast<size_t>(h_));
        for (int y = 0; y < h_; ++y) {
            const auto* row =
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
            for (int x = 0; x < w_; ++x)
                alpha_[index(x, y)] = row[x * 4 + 3];
        }
        SDL_FreeSurface(rgba);
        const eng::Size size = sprite->getContentSize();
        EXPECT_EQ(size.width, static_cast<float>(w_)) << name_ << " is not shown one point per pixel";
        EXPECT_EQ(size.height, static_cast<float>(h_)) << name_ << " is not shown one point per pixel";
    }

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] int width() const { return w_; }
    [[nodiscard]] int height() const { return h_; }
    [[nodiscard]] uint8_t at(int x, int y) const {
        return x < 0 || y < 0 || x >= w_ || y >= h_ ? 0 : alpha_[index(x, y)];
    }
    // The world point at the centre of pixel (x, y), rows counted from the top of the picture.
    [[nodiscard]] eng::Vec2 world(int x, int y) const {
        return sprite_->convertToWorldSpace(
            {static_cast<float>(x) + 0.5f, static_cast<float>(h_ - y) - 0.5f});
    }
    // The pixel of this picture under a world point (it may lie outside the picture).
    [[nodiscard]] std::pair<int, int> pixelAt(eng::Vec2 world) const {
        const eng::Vec2 local = sprite_->convertToNodeSpace(world);
        return {static_cast<int>(std::floor(local.x)), h_ - 1 - static_cast<int>(std::floor(local.y))};
    }
    // The alpha of this picture under a world point (0 outside it).
    [[nodiscard]] uint8_t alphaAt(eng::Vec2 world) const {
        const auto [x, y] = pixelAt(world);
        return at(x, y);
    }

  private:
    [[nodiscard]] size_t index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x);
    }
    const eng::Sprite* sprite_ = nullptr;
    std::string name_;
    int w_ = 0, h_ = 0;
    std::vector<uint8_t> alpha_;
};

} // namespace picturetest
