#pragma once
// The platform of headless runs and tests: remembers every web page and message asked for, in
// order, and shows nothing.

#include "engine/platform/Platform.h"

#include <string>
#include <vector>

namespace eng {

class RecordingPlatform final : public Platform {
  public:
    struct Call {
        enum class Kind { OpenURL, MessageBox } kind;
        std::string text;  // the address, or the message
        std::string title; // the message box's title
        bool operator==(const Call&) const = default;
    };

    void openURL(const std::string& url) override;
    void messageBox(const std::string& message, const std::string& title) override;

    [[nodiscard]] const std::vector<Call>& calls() const { return calls_; }
    [[nodiscard]] std::vector<std::string> openedURLs() const;
    void clear() { calls_.clear(); }

  private:
    std::vector<Call> calls_;
};

} // namespace eng
