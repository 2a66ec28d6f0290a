#pragma once
// The game's only door to the ad plugin: caches and shows the three units by name, squeezes the
// running scene while the banner is up, and passes pictures and the rating call to the host.

#include <string>

namespace salon {
inline constexpr const char* kAdBanner = "top_banner";
inline constexpr const char* kAdInterstitial = "gameover";
inline constexpr const char* kAdRewarded = "rewarded";

class AdHelper {
  public:
    AdHelper() = delete;

    // Hands the game's ad listener to the plugin; once, last thing at launch.
    static void InitAdmob();
    // Shows the banner and squeezes the running scene (and every later one) under it.
    static void showAd();
    // Hides the banner; scenes get their full height back.
    static void hideAd();
    // The interstitial. Music and effects are paused until the dismissal resumes them.
    static void showFullAd();
    // The rewarded video (shown even when ads are removed).
    static void showRewardAd();
    // Caches every unit that is not loaded yet.
    static void CheckLoadAds();
    static bool isAdAvailable(const std::string& name);

    // Host calls: share a picture saved in the writable folder, open the store's rating page.
    static void OpenShare(const std::string& fileName);
    static void OpenRate();
};

} // namespace salon
