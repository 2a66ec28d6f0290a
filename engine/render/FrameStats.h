#pragma once
// What one frame cost the renderer and the heap: the numbers the screens bench prints and the
// dump shows as "stats". Pixels are counted as rasterised: each quad's or triangle's area in
// pixels of its target, cut to the target and its clip, whatever its texels hold.

#include <cstdint>

namespace eng {

struct FrameStats {
    int drawCalls = 0;        // SDL_RenderGeometry calls
    int quads = 0;            // quads and triangle pairs handed to the GPU
    int skipped = 0;          // quads left out because nothing of them could show
    double pixelsFilled = 0;  // rasterised on the frame
    double framePixels = 0;   // the frame's own pixels
    double targetPixels = 0;  // rasterised into render textures
    int uploads = 0;          // textures made from pictures (pixels sent to the GPU)
    uint64_t allocations = 0; // operator new calls during the frame, where they are counted
    bool cleared = false;     // the frame began with a clear

    // Pixels filled per frame pixel.
    [[nodiscard]] double overdraw() const { return framePixels > 0 ? pixelsFilled / framePixels : 0; }
};

} // namespace eng
