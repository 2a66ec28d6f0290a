#pragma once
// Sits between the game and the ad plugin and writes down every call the game makes (not the
// availability and banner-height questions) and every event the plugin sends back, with its
// frame: the dump's "ads" list.

#include "platform/AdPlugin.h"

#include "engine/core/RecentLog.h"

#include <nlohmann/json.hpp>

namespace salon {
class AdRecorder final : public AdPlugin, private AdPluginListener {
  public:
    explicit AdRecorder(AdPlugin& inner) : inner_(inner) {}

    // The most recent entries (eng::RecentLog's capacity), oldest first; and how many older ones went.
    [[nodiscard]] const nlohmann::json& log() const { return log_; }
    [[nodiscard]] uint64_t dropped() const { return dropped_; }

    void init() override;
    void setListener(AdPluginListener* listener) override;
    void cache(const std::string& name) override;
    bool isAvailable(const std::string& name) override { return inner_.isAvailable(name); }
    void show(const std::string& name) override;
    void hide(const std::string& name) override;
    int getCurrentBannerHeightInPixels(const std::string& name) override {
        return inner_.getCurrentBannerHeightInPixels(name);
    }

  private:
    void call(const char* what, const std::string* unit);
    void event(const char* what, const std::string& unit);

    void onAdReceived(const std::string& name) override;
    void onAdFailedToLoad(const std::string& name, const std::string& message) override;
    void onWillPresentFullScreen(const std::string& name) override;
    void onDidDismissFullScreen(const std::string& name) override;
    void onWillDismissFullScreen(const std::string& name) override;
    void onWillLeaveApplication(const std::string& name) override;
    void onReward(const std::string& name, const std::string& currency, double amount) override;
    void onFailedToPresent(const std::string& name, const std::string& message) override;

    AdPlugin& inner_;
    AdPluginListener* listener_ = nullptr;
    nlohmann::json log_ = nlohmann::json::array();
    uint64_t dropped_ = 0;
};

} // namespace salon
