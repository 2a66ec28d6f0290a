#include "app/SalonApp.h"

#include "app/ScreenTable.h"
#include "common/SceneFlow.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "platform/AdHelper.h"
#include "platform/AdPlugin.h"
#include "state/Globals.h"
#include "state/StoredSettings.h"

namespace salon {
namespace {

constexpr float kFrameInterval = 1.0f / 60.0f;

} // namespace

void UseResourceFolders(eng::FileUtils& files) {
    // Roots set before launch (tests, other installs) are kept; otherwise the source tree's own
    // assets come first, the generated stand-ins behind them.
    if (files.getRoots().empty()) files.setRoots({SALON_SOURCE_ASSETS, SALON_GENERATED_ASSETS});
    for (const char* folder : kResourceFolders)
        files.addSearchPath(folder);
}

ScreenAdaptation AdaptToScreen(eng::Size frame) {
    ScreenAdaptation a;
    const float r = (kDesignSize.width * frame.height) / (kDesignSize.height * frame.width);
    a.scaleX = r;
    if (r > 1) {
        // Relatively taller than the canvas: shrink the height instead.
        a.scaleY = 1 / r;
        a.scaleX = 1;
    }
    a.gapX = kDesignSize.width * (1 / a.scaleX - 1) * 0.5f;
    a.gapY = kDesignSize.height * (1 / a.scaleY - 1) * 0.5f;
    return a;
}

eng::SurfaceAttributes SalonApp::surfaceAttributes() {
    eng::SurfaceAttributes a;
    a.red = a.green = a.blue = a.alpha = 8;
    a.depth = 24;
    a.stencil = 8;
    a.multisamples = 0;
    return a;
}

bool SalonApp::applicationDidFinishLaunching() {
    eng::Director& director = eng::Director::get();
    AdPlugin::current().init();
    // The view itself is the driver's (a window titled kViewName, or none when headless).
    director.setDisplayStats(false);
    director.setAnimationInterval(kFrameInterval);

    // Before the design canvas is set, the window size is the physical frame in pixels.
    Screen_Size = director.getFrameSize();
    const ScreenAdaptation a = AdaptToScreen(Screen_Size);
    iScaleX = a.scaleX;
    iScaleY = a.scaleY;
    iGapX = a.gapX;
    iGapY = a.gapY;
    eng::logDebug("SalonApp::width : %f", static_cast<double>(Screen_Size.width));
    eng::logDebug("SalonApp::height : %f", static_cast<double>(Screen_Size.height));
    eng::logDebug("SalonApp::iScaleX : %f", static_cast<double>(iScaleX));
    eng::logDebug("SalonApp::iScaleY : %f", static_cast<double>(iScaleY));
    eng::logDebug("SalonApp::iGapX : %f", static_cast<double>(iGapX));
    eng::logDebug("SalonApp::iGapY : %f", static_cast<double>(iGapY));

    // Exact fit: the canvas fills the frame, x and y stretched independently.
    director.setDesignResolution(kDesignSize);

    eng::FileUtils& files = director.getFileUtils();
    UseResourceFolders(files);

    LookRecord::ResetAtStartUp();
    WriteFirstRunDefaults();

    InstallGameScreens();
    director.runWithScene(CreateNumberedScene(screen::kHome));
    AdHelper::InitAdmob();
    return true;
}

void SalonApp::applicationDidEnterBackground() {
    eng::Director& director = eng::Director::get();
    if (eng::Audio* audio = director.getAudio()) {
        audio->pauseMusic();
        audio->pauseAllEffects();
    }
    director.pause();
}

void SalonApp::applicationWillEnterForeground() {
    eng::Director& director = eng::Director::get();
    if (eng::Audio* audio = director.getAudio()) {
        audio->resumeMusic();
        audio->resumeAllEffects();
    }
    director.resume();
}

} // namespace salon
