/*
 * Appends each request to one list in call order, from which the web addresses can be picked out.
 */
#include "engine/platform/RecordingPlatform.h"

namespace eng {

void RecordingPlatform::openURL(const std::string& url) {
    calls_.push_back({Call::Kind::OpenURL, url, {}});
}

void RecordingPlatform::messageBox(const std::string& message, const std::string& title) {
    calls_.push_back({Call::Kind::MessageBox, message, title});
}

// Returns copies, so the result outlasts clear(); an address opened twice appears twice.
std::vector<std::string> RecordingPlatform::openedURLs() const {
    std::vector<std::string> out;
    for (const Call& c : calls_)
        if (c.kind == Call::Kind::OpenURL) out.push_back(c.text);
    return out;
}

} // namespace eng
