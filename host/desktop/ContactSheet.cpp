/*
 * Lays the pictures out on a white grid of equal cells and saves the result as a PNG. An
 * unreadable picture costs only its own cell, while a failure to create or write the sheet makes
 * the call return false. Every surface is freed as soon as its pixels have been used.
 */
#include "host/desktop/ContactSheet.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

namespace salon {
bool WriteContactSheet(const std::vector<std::string>& pictures, const std::string& out, int columns,
                       int cellWidth) {
    if (pictures.empty() || columns < 1 || cellWidth < 1) return false;
    // The cells take the first picture's shape; every shot of one run has the same.
    int cellHeight = cellWidth * 16 / 9;
    if (SDL_Surface* first = IMG_Load(pictures.front().c_str())) {
        // A 1080 x 1920 first picture gives 180-wide cells a height of 320. The lower bounds
        // prevent a division by zero and a cell without height; the 16:9 height stays when the
        // first picture cannot be loaded.
        cellHeight = std::max(1, cellWidth * first->h / std::max(1, first->w));
        SDL_FreeSurface(first);
    }
    constexpr int kGap = 6;
    const int count = static_cast<int>(pictures.size());
    // Rows round up: 7 pictures in 6 columns need (7 + 5) / 6 = 2 rows.
    const int cols = std::min(columns, count), rows = (count + cols - 1) / cols;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
        0, kGap + cols * (cellWidth + kGap), kGap + rows * (cellHeight + kGap), 32, SDL_PIXELFORMAT_RGBA32);
    if (!sheet) return false;
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 255, 255, 255, 255));
    for (int i = 0; i < count; ++i) {
        SDL_Rect cell{kGap + (i % cols) * (cellWidth + kGap), kGap + (i / cols) * (cellHeight + kGap),
                      cellWidth, cellHeight};
        SDL_Surface* shot = IMG_Load(pictures[static_cast<size_t>(i)].c_str());
        SDL_Surface* converted = shot ? SDL_ConvertSurface(shot, sheet->format, 0) : nullptr;
        if (shot) SDL_FreeSurface(shot);
        // Null here covers both a failed load and a failed conversion.
        if (converted) {
            SDL_BlitScaled(converted, nullptr, sheet, &cell);
            SDL_FreeSurface(converted);
        } else {
            eng::logLine("contact sheet: cannot read \"" + pictures[static_cast<size_t>(i)] + "\"");
            SDL_FillRect(sheet, &cell, SDL_MapRGBA(sheet->format, 200, 200, 200, 255));
        }
    }
    // Written beside and renamed, so a sheet is never half written.
    const std::string tmp = out + ".tmp";
    bool ok = IMG_SavePNG(sheet, tmp.c_str()) == 0;
    SDL_FreeSurface(sheet);
    std::error_code ec;
    if (ok) std::filesystem::rename(tmp, out, ec);
    if (!ok || ec) {
        // This may overwrite ec, but the result is already decided.
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

} // namespace salon
