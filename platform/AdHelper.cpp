/*
 * Passes ad requests to the plugin and fits the scene to the banner. Once AdsRemoved() is true,
 * banner and interstitial requests do nothing, while the rewarded one still goes through. Both
 * full-screen ads pause the sound before they show, and nothing here resumes it: AdListener does
 * so when the ad goes away.
 */
#include "platform/AdHelper.h"

#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "platform/AdListener.h"
#include "platform/AdPlugin.h"
#include "platform/HostBridge.h"
#include "state/Globals.h"
#include "state/StoredSettings.h"

namespace salon {
namespace {

// The running scene is scaled directly, if there is one; SceneScale and the director keep the
// value beyond it.
void setSceneSqueeze(float scaleY) {
    SceneScale = scaleY;
    eng::Director& director = eng::Director::get();
    director.setSceneScaleY(scaleY);
    if (eng::Scene* running = director.getRunningScene()) running->setScale(1, scaleY);
}

void pauseSound() {
    if (eng::Audio* audio = eng::Director::get().getAudio()) {
        audio->pauseMusic();
        audio->pauseAllEffects();
    }
}

} // namespace

void AdHelper::InitAdmob() {
    AdPlugin::current().setListener(&AdListener::instance());
}

void AdHelper::showAd() {
    if (AdsRemoved()) return;
    AdPlugin& plugin = AdPlugin::current();
    const int bannerHeight = plugin.getCurrentBannerHeightInPixels("");
    // A banner of 100 on a Screen_Size.height of 1000 gives 0.9; a height of 0 leaves the scene at
    // full size.
    const float scaleY = 1.0f - static_cast<float>(bannerHeight) / Screen_Size.height;
    setSceneSqueeze(scaleY);
    plugin.show(kAdBanner);
}

// Makes no AdsRemoved() check, so a banner already up can still be taken down after ads are
// removed.
void AdHelper::hideAd() {
    AdPlugin::current().hide(kAdBanner);
    SceneScale = 1.0f;
    eng::Director& director = eng::Director::get();
    director.setSceneScaleY(1.0f);
    if (eng::Scene* running = director.getRunningScene()) running->setScale(1, 1);
}

void AdHelper::showFullAd() {
    if (AdsRemoved()) return;
    pauseSound();
    AdPlugin::current().show(kAdInterstitial);
}

void AdHelper::showRewardAd() {
    pauseSound();
    AdPlugin::current().show(kAdRewarded);
}

void AdHelper::CheckLoadAds() {
    AdPlugin& plugin = AdPlugin::current();
    for (const char* name : {kAdBanner, kAdInterstitial, kAdRewarded})
        if (!plugin.isAvailable(name)) plugin.cache(name);
}

bool AdHelper::isAdAvailable(const std::string& name) {
    return AdPlugin::current().isAvailable(name);
}

// Without a host bridge the call does nothing and reports nothing.
void AdHelper::OpenShare(const std::string& fileName) {
    if (HostBridge* host = HostBridge::current()) host->saveImage(fileName);
}

void AdHelper::OpenRate() {
    if (HostBridge* host = HostBridge::current()) host->openRatePage();
}

} // namespace salon
