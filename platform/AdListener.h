#pragma once
// The game's reactions to the ad plugin's events. Stateless; one for the whole process.

#include "platform/AdPlugin.h"

namespace salon {
class AdListener final : public AdPluginListener {
  public:
    static AdListener& instance();

    void onAdReceived(const std::string& name) override;
    void onAdFailedToLoad(const std::string& name, const std::string& message) override;
    void onWillPresentFullScreen(const std::string& name) override;
    void onDidDismissFullScreen(const std::string& name) override;
    void onWillDismissFullScreen(const std::string& name) override;
    void onWillLeaveApplication(const std::string& name) override;
    void onReward(const std::string& name, const std::string& currency, double amount) override;
    void onFailedToPresent(const std::string& name, const std::string& message) override;
};

} // namespace salon
