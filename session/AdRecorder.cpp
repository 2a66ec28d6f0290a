/*
 * Sits between the game and another ad plugin, passing calls inward and events outward. Each one
 * shown here is logged with the current frame number before it is forwarded, so an event the inner
 * plugin raises during a call is logged after that call. It puts itself in the listener's place to
 * see the events.
 */
#include "session/AdRecorder.h"

#include "engine/core/Director.h"

namespace salon {
void AdRecorder::call(const char* what, const std::string* unit) {
    // A call without a unit passes null and its entry has no "unit" key.
    nlohmann::json entry{{"frame", eng::Director::get().getFrameCount()}, {"call", what}};
    if (unit) entry["unit"] = *unit;
    eng::pushRecent(log_, std::move(entry), dropped_);
}

void AdRecorder::event(const char* what, const std::string& unit) {
    eng::pushRecent(
        log_,
        nlohmann::json{{"frame", eng::Director::get().getFrameCount()}, {"event", what}, {"unit", unit}},
        dropped_);
}

void AdRecorder::init() {
    call("init", nullptr);
    inner_.init();
}

void AdRecorder::setListener(AdPluginListener* listener) {
    call("setListener", nullptr);
    // Stored before the inner plugin is told, so an event raised during that call already finds
    // its listener. A null listener is passed on as null, and the recorder then stops listening
    // too.
    listener_ = listener;
    inner_.setListener(listener ? static_cast<AdPluginListener*>(this) : nullptr);
}

void AdRecorder::cache(const std::string& name) {
    call("cache", &name);
    inner_.cache(name);
}

void AdRecorder::show(const std::string& name) {
    call("show", &name);
    inner_.show(name);
}

void AdRecorder::hide(const std::string& name) {
    call("hide", &name);
    inner_.hide(name);
}

void AdRecorder::onAdReceived(const std::string& name) {
    event("adReceived", name);
    if (listener_) listener_->onAdReceived(name);
}

void AdRecorder::onAdFailedToLoad(const std::string& name, const std::string& message) {
    // The entry holds only the unit; the message goes to the listener alone.
    event("adFailedToLoad", name);
    if (listener_) listener_->onAdFailedToLoad(name, message);
}

void AdRecorder::onWillPresentFullScreen(const std::string& name) {
    event("willPresentFullScreen", name);
    if (listener_) listener_->onWillPresentFullScreen(name);
}

void AdRecorder::onDidDismissFullScreen(const std::string& name) {
    event("didDismissFullScreen", name);
    if (listener_) listener_->onDidDismissFullScreen(name);
}

void AdRecorder::onWillDismissFullScreen(const std::string& name) {
    event("willDismissFullScreen", name);
    if (listener_) listener_->onWillDismissFullScreen(name);
}

void AdRecorder::onWillLeaveApplication(const std::string& name) {
    event("willLeaveApplication", name);
    if (listener_) listener_->onWillLeaveApplication(name);
}

void AdRecorder::onReward(const std::string& name, const std::string& currency, double amount) {
    event("reward", name);
    // Currency and amount are forwarded but not logged.
    if (listener_) listener_->onReward(name, currency, amount);
}

void AdRecorder::onFailedToPresent(const std::string& name, const std::string& message) {
    event("failedToPresent", name);
    if (listener_) listener_->onFailedToPresent(name, message);
}

} // namespace salon
