/* The floor under the game's frame figures in the browser: a page that does nothing but draw
 * `layers` full-screen textured layers a frame (blended, the last one partial), with the same
 * SDL2 renderer on WebGL, the same window attributes and the same hand-back of every frame to the
 * browser as the game's window driver. What the game costs above it is the game's own work.
 *
 *   bare_layers WIDTH HEIGHT LAYERS     (the page passes them from its address, see bare.html)
 */
#include <SDL.h>
#include <emscripten.h>
#include <stdio.h>
#include <stdlib.h>

/* As the game does it: count the frame for the page, then give the browser its turn until its
 * next display frame (or a tenth of a second when a hidden tab has none). */
EM_ASYNC_JS(void, wait_for_display_frame, (), {
    Module.glamoretteFrames = (Module.glamoretteFrames || 0) + 1;
    await new Promise(function(done) {
        var timer = setTimeout(done, 100);
        requestAnimationFrame(function() {
            clearTimeout(timer);
            done();
        });
    });
});

/* A picture the size of the game's design screen with some alpha, so every layer blends and
 * samples a scaled texture as the game's backgrounds and panels do. */
static SDL_Texture* make_layer_picture(SDL_Renderer* sdl) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return NULL;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Uint8* p = (Uint8*)s->pixels + y * s->pitch + x * 4;
            p[0] = (Uint8)x;
            p[1] = (Uint8)y;
            p[2] = 200;
            p[3] = 200;
        }
    SDL_Texture* t = SDL_CreateTextureFromSurface(sdl, s);
    SDL_FreeSurface(s);
    if (t) {
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    return t;
}

/* One frame: the clear, then the layers as one batch of quads, as the game's renderer batches. */
static void draw(SDL_Renderer* sdl, SDL_Texture* picture, double layers, int w, int h) {
    enum { kMostLayers = 64 };
    SDL_Vertex v[4 * kMostLayers];
    int idx[6 * kMostLayers];
    static const int kCorners[6] = {0, 1, 2, 0, 2, 3};
    int quads = 0;
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    for (double left = layers; left > 0 && quads < kMostLayers; left -= 1, ++quads) {
        const float part = left < 1 ? (float)left : 1.0f;
        const float top = (float)h * (1 - part);
        const SDL_Color white = {255, 255, 255, 255};
        SDL_Vertex* q = v + 4 * quads;
        q[0] = (SDL_Vertex){{0, top}, white, {0, 1 - part}};
        q[1] = (SDL_Vertex){{(float)w, top}, white, {1, 1 - part}};
        q[2] = (SDL_Vertex){{(float)w, (float)h}, white, {1, 1}};
        q[3] = (SDL_Vertex){{0, (float)h}, white, {0, 1}};
        for (int k = 0; k < 6; ++k)
            idx[6 * quads + k] = 4 * quads + kCorners[k];
    }
    if (quads > 0) SDL_RenderGeometry(sdl, picture, v, 4 * quads, idx, 6 * quads);
    SDL_RenderPresent(sdl);
}

int main(int argc, char** argv) {
    const int w = argc > 1 ? atoi(argv[1]) : 540;
    const int h = argc > 2 ? atoi(argv[2]) : 1170;
    const double layers = argc > 3 ? atof(argv[3]) : 1;
    if (w <= 0 || h <= 0 || !(layers >= 0)) {
        fprintf(stderr, "bare_layers: WIDTH HEIGHT LAYERS, not %s %s %s\n", argc > 1 ? argv[1] : "",
                argc > 2 ? argv[2] : "", argc > 3 ? argv[3] : "");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "bare_layers: no video (%s)\n", SDL_GetError());
        return 1;
    }
    /* The game's surface: 8-bit channels, depth and stencil, no multisampling. */
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    SDL_Window* window = SDL_CreateWindow("bare layers", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_SHOWN);
    if (!window) {
        fprintf(stderr, "bare_layers: no window (%s)\n", SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* sdl = SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    SDL_Texture* picture = sdl ? make_layer_picture(sdl) : NULL;
    if (!picture) {
        fprintf(stderr, "bare_layers: no renderer or texture (%s)\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdl, &info) == 0)
        printf("bare_layers: %dx%d, %.2f layers a frame, renderer %s\n", w, h, layers, info.name);
    for (;;) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) return 0;
        draw(sdl, picture, layers, w, h);
        wait_for_display_frame();
    }
}
