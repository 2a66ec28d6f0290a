#pragma once
// What the stand-in asset tests share: the manifests read by the generator's own reader, the
// files the game would find for a manifest entry, and a picture's alpha.

#include "Manifest.h"
#include "engine/io/FileUtils.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace assettest {

// Every manifest, by the resource folder it writes into.
inline std::map<std::string, std::vector<std::string>> manifestsByFolder() {
    std::map<std::string, std::vector<std::string>> out;
    for (const auto& f : std::filesystem::directory_iterator(SALON_MANIFEST_DIR))
        if (f.path().extension() == ".txt")
            out[ag::manifestFolder(f.path().string())].push_back(f.path().string());
    for (auto& [folder, files] : out)
        std::sort(files.begin(), files.end());
    return out;
}

// Every entry of every manifest.
inline const std::vector<ag::Entry>& allEntries() {
    static const std::vector<ag::Entry> entries = [] {
        std::vector<ag::Entry> out;
        for (const auto& [folder, files] : manifestsByFolder())
            for (const std::string& m : files)
                for (ag::Entry& e : ag::readManifest(m))
                    out.push_back(std::move(e));
        return out;
    }();
    return entries;
}

inline std::optional<ag::Entry> findEntry(const std::string& name) {
    for (const ag::Entry& e : allEntries())
        if (e.name == name) return e;
    return std::nullopt;
}

// The file the game shows for an entry: the source tree's assets/<folder>/ before the stand-in.
inline std::string shippedPath(const ag::Entry& e) {
    eng::FileUtils files;
    files.setRoots({std::string(SALON_SOURCE_DIR) + "/assets", SALON_GENERATED_ASSETS});
    files.setSearchPaths({e.folder});
    return files.fullPathFor(e.name);
}

// A picture's alpha, row by row from the top.
struct Alpha {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> values;
    [[nodiscard]] uint8_t at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return values[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};

inline std::optional<Alpha> readAlpha(const std::string& path) {
    SDL_Surface* file = IMG_Load(path.c_str());
    if (!file) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(file);
    if (!rgba) return std::nullopt;
    Alpha a;
    a.width = rgba->w;
    a.height = rgba->h;
    a.values.reserve(static_cast<size_t>(a.width) * static_cast<size_t>(a.height));
    for (int y = 0; y < a.height; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < a.width; ++x)
            a.values.push_back(row[x * 4 + 3]);
    }
    SDL_FreeSurface(rgba);
    return a;
}

} // namespace assettest
