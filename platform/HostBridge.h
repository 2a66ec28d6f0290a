#pragma once
// What the host application does for the game: share a saved picture, open the store's rating
// page, show a native dialog. On the phone these are the host activity's "SaveImageAndroidJNI"
// and "openRatePage" and the native-alert class's "showNativeAlert"; on the desktop, host/desktop/.
// The host reports back through the entry points of HostEntryPoints.h, on the main thread.

#include <string>

namespace salon {
class HostBridge {
  public:
    virtual ~HostBridge() = default;
    // `fileName` names a picture the game has just saved in its writable folder.
    virtual void saveImage(const std::string& fileName) = 0;
    virtual void openRatePage() = 0;
    // Shows a dialog; an empty title means no such button. Returns the dialog's id, which the
    // host hands to alertDidDismiss with the index of the button that closed it.
    virtual std::string showNativeAlert(const std::string& title, const std::string& message,
                                        const std::string& otherButtonTitle,
                                        const std::string& returnButtonTitle,
                                        const std::string& cancelButtonTitle) = 0;

    // The host the game talks to, or nullptr when there is none (every call then does nothing).
    static HostBridge* current();
    static void install(HostBridge* host);
};

} // namespace salon
