#include "platform/NativeAlert.h"

#include "platform/AdHelper.h"
#include "platform/HostBridge.h"

#include <map>
#include <utility>

namespace salon {
namespace {

struct Pending {
    int tag = 0;
    NativeAlert::Callback callback;
};

std::map<std::string, Pending>& pending() {
    static std::map<std::string, Pending> table;
    return table;
}

} // namespace

void NativeAlert::showWithCallback(const std::string& title, const std::string& message,
                                   const std::string& cancelButtonTitle, const std::string& returnButtonTitle,
                                   const std::string& otherButtonTitle, int tag, Callback callback) {
    AdHelper::hideAd();
    HostBridge* host = HostBridge::current();
    if (!host) return;
    // The host takes the buttons in the order other, return, cancel.
    const std::string id =
        host->showNativeAlert(title, message, otherButtonTitle, returnButtonTitle, cancelButtonTitle);
    // No id: the host could not show the dialog, so no dismissal will ever come for it.
    if (callback && !id.empty()) pending()[id] = Pending{tag, std::move(callback)};
}

void NativeAlert::alertDidDismiss(const std::string& alertId, int buttonIndex) {
    auto it = pending().find(alertId);
    if (it == pending().end()) return;
    // Taken out first: the callback may show the next dialog.
    Pending entry = std::move(it->second);
    pending().erase(it);
    entry.callback(entry.tag, buttonTypeForIndex(buttonIndex));
}

NativeAlert::ButtonType NativeAlert::buttonTypeForIndex(int buttonIndex) {
    switch (buttonIndex) {
    case -2:
        return ButtonType::Cancel;
    case -1:
        return ButtonType::Return;
    default:
        return ButtonType::Other;
    }
}

bool NativeAlert::isPending(const std::string& alertId) {
    return pending().count(alertId) != 0;
}

void NativeAlert::resetForTests() {
    pending().clear();
}

} // namespace salon
