#pragma once
// Writes down every call the game makes to the system and the host (web pages, message boxes,
// sharing, rating, native dialogs, the end of the game) with its frame, and passes each on to
// the real one where there is one: the dump's "host" list.

#include "engine/platform/Platform.h"
#include "platform/HostBridge.h"

#include "engine/core/RecentLog.h"

#include <nlohmann/json.hpp>

namespace salon {
class HostRecorder final : public eng::Platform, public HostBridge {
  public:
    HostRecorder(eng::Platform* innerPlatform, HostBridge* innerHost)
        : platform_(innerPlatform), host_(innerHost) {}

    // The most recent entries (eng::RecentLog's capacity), oldest first; and how many older ones went.
    [[nodiscard]] const nlohmann::json& log() const { return log_; }
    [[nodiscard]] uint64_t dropped() const { return dropped_; }
    // The game ended itself (the platform's end call).
    void recordEnd();

    void openURL(const std::string& url) override;
    void messageBox(const std::string& message, const std::string& title) override;

    void saveImage(const std::string& fileName) override;
    void openRatePage() override;
    std::string showNativeAlert(const std::string& title, const std::string& message,
                                const std::string& otherButtonTitle, const std::string& returnButtonTitle,
                                const std::string& cancelButtonTitle) override;

  private:
    nlohmann::json& record(const char* call);

    eng::Platform* platform_;
    HostBridge* host_;
    nlohmann::json log_ = nlohmann::json::array();
    uint64_t dropped_ = 0;
    int fallbackAlertId_ = 1;
};

} // namespace salon
