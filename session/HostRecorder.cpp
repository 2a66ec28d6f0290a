/*
 * Each call becomes a log entry and is then passed on if there is a platform or host behind. The
 * native alert goes the other way round: the host is asked first, because the entry also holds the
 * id that comes back.
 */
#include "session/HostRecorder.h"

#include "engine/core/Director.h"

namespace salon {
// Returns the new entry so that the caller can add its own fields. Fill it in before the next
// record(): a further push can move or drop entries of the array.
nlohmann::json& HostRecorder::record(const char* call) {
    return eng::pushRecent(
        log_, nlohmann::json{{"frame", eng::Director::get().getFrameCount()}, {"call", call}}, dropped_);
}

void HostRecorder::recordEnd() {
    record("end");
}

void HostRecorder::openURL(const std::string& url) {
    record("openURL")["url"] = url;
    if (platform_) platform_->openURL(url);
}

void HostRecorder::messageBox(const std::string& message, const std::string& title) {
    nlohmann::json& e = record("messageBox");
    e["message"] = message;
    e["title"] = title;
    if (platform_) platform_->messageBox(message, title);
}

void HostRecorder::saveImage(const std::string& fileName) {
    record("share")["file"] = fileName;
    if (host_) host_->saveImage(fileName);
}

void HostRecorder::openRatePage() {
    record("rate");
    if (host_) host_->openRatePage();
}

// With no host the ids run recorded-1, recorded-2 and so on, so no two of them are alike.
std::string HostRecorder::showNativeAlert(const std::string& title, const std::string& message,
                                          const std::string& otherButtonTitle,
                                          const std::string& returnButtonTitle,
                                          const std::string& cancelButtonTitle) {
    // Without a host behind, the recorder still hands out ids so the game's table stays sound.
    std::string id =
        host_ ? host_->showNativeAlert(title, message, otherButtonTitle, returnButtonTitle, cancelButtonTitle)
              : "recorded-" + std::to_string(fallbackAlertId_++);
    nlohmann::json& e = record("nativeAlert");
    e["title"] = title;
    e["message"] = message;
    e["buttons"] = {otherButtonTitle, returnButtonTitle, cancelButtonTitle};
    e["id"] = id;
    return id;
}

} // namespace salon
