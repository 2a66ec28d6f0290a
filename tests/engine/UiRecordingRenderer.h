#pragma once
// A renderer that draws nothing and remembers what it was asked to draw, for tests of what
// labels, bars and widgets hand to the renderer.

#include "engine/render/Renderer.h"

#include <SDL.h>
#include <deque>
#include <vector>

namespace engtest {

class RecordingRenderer : public eng::Renderer {
  public:
    struct Quad {
        eng::Texture* texture;
        eng::Affine nodeToTarget;
        eng::Rect rect;
        eng::Rect uv;
        eng::Color4B color;
        int clipDepth;
    };
    struct Handle {
        int width, height;
        eng::Color4B firstOpaquePixel;
    };

    std::vector<Quad> quads;
    std::vector<eng::Rect> clips; // each pushed clip, in target space
    int clipDepth = 0;
    std::deque<Handle> handles; // one per texture made
    int destroyed = 0;

    void drawTexturedQuad(eng::Texture* texture, const eng::Affine& nodeToTarget, const eng::Rect& rect,
                          const eng::Rect& uv, bool, bool, eng::Color4B color, eng::BlendFunc) override {
        quads.push_back({texture, nodeToTarget, rect, uv, color, clipDepth});
    }
    void drawSolidRect(const eng::Affine&, const eng::Rect&, eng::Color4B, eng::BlendFunc) override {}
    void drawTriangles(eng::Texture*, const eng::Vertex*, size_t, const int*, size_t,
                       eng::BlendFunc) override {}
    void pushClip(const eng::Affine& nodeToTarget, const eng::Rect& rect) override {
        clips.push_back(nodeToTarget.applyRect(rect));
        ++clipDepth;
    }
    void popClip() override { --clipDepth; }
    void* createTextureHandle(SDL_Surface* surface) override {
        Handle h{surface->w, surface->h, {0, 0, 0, 0}};
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        for (int y = 0; rgba && y < rgba->h && h.firstOpaquePixel.a == 0; ++y)
            for (int x = 0; x < rgba->w; ++x) {
                const auto* px = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
                if (px[3] == 255) {
                    h.firstOpaquePixel = {px[0], px[1], px[2], px[3]};
                    break;
                }
            }
        SDL_FreeSurface(rgba);
        return &handles.emplace_back(h);
    }
    void destroyTextureHandle(void*) override { ++destroyed; }

    // What a frame drew stays until the next frame begins: step one frame and look.
    void beginFrame() override {
        quads.clear();
        clips.clear();
    }
};

} // namespace engtest
