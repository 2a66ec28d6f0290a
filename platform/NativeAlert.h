#pragma once
// Native dialogs of the host, each paired with the callback that hears which button closed it.

#include <cstdint>
#include <functional>
#include <string>

namespace salon {
class NativeAlert {
  public:
    NativeAlert() = delete;

    enum class ButtonType : int32_t {
        Cancel = 0, // the dialog's negative button (host index -2)
        Return = 1, // the positive button (host index -1)
        Other = -1, // any other button
    };
    using Callback = std::function<void(int tag, ButtonType button)>;

    // Hides the banner while the dialog is up, asks the host to show it and keeps `callback`
    // (if any) with `tag` under the dialog's id. An empty title means no such button.
    static void showWithCallback(const std::string& title, const std::string& message,
                                 const std::string& cancelButtonTitle, const std::string& returnButtonTitle,
                                 const std::string& otherButtonTitle, int tag, Callback callback);
    // Calls and forgets the callback kept for `alertId`; an unknown id is ignored.
    static void alertDidDismiss(const std::string& alertId, int buttonIndex);

    static ButtonType buttonTypeForIndex(int buttonIndex);
    [[nodiscard]] static bool isPending(const std::string& alertId);
    // Forgets every pending dialog (in-process tests start each case clean).
    static void resetForTests();
};

} // namespace salon
