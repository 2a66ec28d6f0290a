#include "platform/AdListener.h"

#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/TextureCache.h"
#include "platform/AdHelper.h"
#include "state/Globals.h"
#include "state/StoredSettings.h"

namespace salon {
namespace {

// The full-screen ad may have pushed the game's textures out of memory: drop ours and let every
// picture still shown reload on its next use. Then the sound the ad paused comes back.
void recoverFromFullScreen() {
    eng::TextureCache& cache = eng::Director::get().getTextureCache();
    cache.removeAllTextures();
    cache.removeUnusedTextures();
    if (eng::Audio* audio = eng::Director::get().getAudio()) {
        audio->resumeMusic();
        audio->resumeAllEffects();
    }
}

} // namespace

AdListener& AdListener::instance() {
    static AdListener listener;
    return listener;
}

void AdListener::onAdReceived(const std::string& name) {
    if (name == kAdBanner) AdHelper::showAd();
}

void AdListener::onAdFailedToLoad(const std::string& /*name*/, const std::string& /*message*/) {}

void AdListener::onWillPresentFullScreen(const std::string& /*name*/) {
    AdPlugin::current().hide(kAdBanner);
    SceneScale = 1.0f;
    eng::Director& director = eng::Director::get();
    director.setSceneScaleY(1.0f);
    if (eng::Scene* running = director.getRunningScene()) running->setScale(1, 1);
}

void AdListener::onDidDismissFullScreen(const std::string& /*name*/) {
    recoverFromFullScreen();
    AdHelper::showAd();
}

void AdListener::onWillDismissFullScreen(const std::string& name) {
    recoverFromFullScreen();
    if (AdsRemoved()) return;
    if (name == kAdInterstitial)
        AdPlugin::current().cache(kAdInterstitial);
    else if (name == kAdRewarded)
        AdPlugin::current().cache(kAdRewarded);
}

void AdListener::onWillLeaveApplication(const std::string& /*name*/) {
    recoverFromFullScreen();
}

void AdListener::onReward(const std::string& /*name*/, const std::string& /*currency*/, double /*amount*/) {
    isCheckUnlock = true;
}

void AdListener::onFailedToPresent(const std::string& /*name*/, const std::string& /*message*/) {}

} // namespace salon
