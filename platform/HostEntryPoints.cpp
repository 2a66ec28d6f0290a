#include "platform/HostEntryPoints.h"

#include "platform/AdHelper.h"
#include "platform/NativeAlert.h"
#include "state/Globals.h"

namespace salon {
void setGDPR(int value) {
    isGdpr = value;
}

void alertDidDismiss(const std::string& alertId, int buttonIndex) {
    NativeAlert::alertDidDismiss(alertId, buttonIndex);
    // The dialog hid the banner; it comes back whatever the dialog was.
    AdHelper::showAd();
}

} // namespace salon
