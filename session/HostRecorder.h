#pragma once
// Writes down every call the game makes to the system and the host (web pages, message boxes,
// sharing, rating, native dialogs, the end of the game) with its frame, and passes each on to
// the real one where there is one: the dump's "host" list.

#include "engine/platform/Platform.h"
#include "platform/HostBridge.h"

#include "engine/core/RecentLog.h"

#include <nlohmann/json.hpp>

class HostRecorder final : public eng::Platform, public HostBridge {
  public:
    HostRecorder(eng::Platform* innerPlatform, HostBridge* innerHost)
        : platform_(innerPlatform), host_(innerHost) {}

    // The most recent entries, oldest first, as a JSON array; and how many older ones went.
    [[nodiscard]] nlohmann::json log() const {
        nlohmann::json out = nlohmann::json::array();
        for (const nlohmann::json& e : log_.entries())
            out.push_back(e);
        return out;
    }
    [[nodiscard]] uint64_t dropped() const { return log_.dropped(); }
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
    eng::RecentLog<nlohmann::json> log_;
    int fallbackAlertId_ = 1;
};
