#pragma once
// The ad plugin as the game sees it: named banner, interstitial and rewarded-video units behind
// one interface, and the events it reports. A desktop test network, a recorder and a phone's
// plugin all sit behind this; the game never knows which.
//
// Events must arrive on the game's main thread (a plugin with its own threads posts them through
// eng::Director::post first).

#include <string>

namespace salon {
class AdPluginListener {
  public:
    virtual ~AdPluginListener() = default;
    virtual void onAdReceived(const std::string& name) = 0;
    virtual void onAdFailedToLoad(const std::string& name, const std::string& message) = 0;
    virtual void onWillPresentFullScreen(const std::string& name) = 0;
    virtual void onDidDismissFullScreen(const std::string& name) = 0;
    virtual void onWillDismissFullScreen(const std::string& name) = 0;
    virtual void onWillLeaveApplication(const std::string& name) = 0;
    virtual void onReward(const std::string& name, const std::string& currency, double amount) = 0;
    virtual void onFailedToPresent(const std::string& name, const std::string& message) = 0;
};

class AdPlugin {
  public:
    virtual ~AdPlugin() = default;
    virtual void init() = 0;
    // The plugin keeps the listener for the life of the process.
    virtual void setListener(AdPluginListener* listener) = 0;
    // Asks for a unit to load; fire and forget.
    virtual void cache(const std::string& name) = 0;
    // A loaded ad of that unit can be shown now.
    [[nodiscard]] virtual bool isAvailable(const std::string& name) = 0;
    virtual void show(const std::string& name) = 0;
    virtual void hide(const std::string& name) = 0;
    // The banner's height in pixels of the physical screen; 0 while no banner is loaded.
    [[nodiscard]] virtual int getCurrentBannerHeightInPixels(const std::string& name) = 0;

    // The plugin the game talks to. Until one is installed, a plugin that never has an ad.
    static AdPlugin& current();
    // Installs `plugin` (not owned); nullptr puts the empty one back.
    static void install(AdPlugin* plugin);
};

} // namespace salon
