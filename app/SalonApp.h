#pragma once
// The game's entry object: the platform calls it when the drawing surface is about to be made,
// when launching has finished, and when the application goes to the background and comes back.

#include "engine/core/Geometry.h"
#include "engine/platform/Application.h"

#include <array>

namespace eng {
class FileUtils;
}

namespace salon {
// The name of the game's view (the window title on the desktop).
inline constexpr const char* kViewName = "Glamorette";
// The design canvas every scene is laid out on.
inline constexpr eng::Size kDesignSize{640, 1136};
// The resource folders, searched in this order behind the default location; the earlier folder
// wins a shared name.
inline constexpr std::array<const char*, 15> kResourceFolders = {
    "Resources",  "Bath",       "Common",      "Dressup", "HairStyle",
    "HomeScreen", "Icon_Ad",    "LevelScreen", "Makeup",  "NailArtView",
    "Particles",  "PhotoShoot", "Selection",   "Sounds",  "SpaView",
};

class SalonApp final : public eng::Application {
  public:
    eng::SurfaceAttributes surfaceAttributes() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

// The screen-adaptation values for a physical frame of `frame` pixels, as the launch computes
// them: both scales 1 before, at most one of them below 1 after.
struct ScreenAdaptation {
    float scaleX = 1, scaleY = 1, gapX = 0, gapY = 0;
};
ScreenAdaptation AdaptToScreen(eng::Size frame);

// Sets up `files` to find the game's files: the roots (unless already set) and kResourceFolders
// behind the default location.
void UseResourceFolders(eng::FileUtils& files);

} // namespace salon
