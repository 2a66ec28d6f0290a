#pragma once
// The host application's side, for the desktop. Sharing copies the saved picture into the user's
// pictures folder under a new name; rating opens the game's store page; the native dialog is a
// card drawn over the game that never stops the game loop, and its dismissal (a click on one of
// its buttons, or dismissTop from a script) is reported on the main thread.

#include "host/desktop/CardPainter.h"
#include "platform/HostBridge.h"

#include "engine/input/EventDispatcher.h"

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace eng {
class Platform;
}

namespace salon {
class DesktopHost final : public HostBridge {
  public:
    struct Options {
        // Where shared pictures go; empty: sharing is only recorded, nothing is copied.
        std::string picturesDir;
        // Opens web pages; nullptr: nothing opens.
        eng::Platform* urlOpener = nullptr;
    };
    // The host's button indexes, as the phone's dialogs number them.
    static constexpr int kPositiveButton = -1;
    static constexpr int kNegativeButton = -2;
    static constexpr int kNeutralButton = -3;

    explicit DesktopHost(Options options);

    // Where a dialog's dismissal goes (the game's alertDidDismiss entry point).
    std::function<void(const std::string& alertId, int buttonIndex)> onAlertDismissed;

    void saveImage(const std::string& fileName) override;
    void openRatePage() override;
    std::string showNativeAlert(const std::string& title, const std::string& message,
                                const std::string& otherButtonTitle, const std::string& returnButtonTitle,
                                const std::string& cancelButtonTitle) override;

    // The platform's plain message box, as a card with one OK button; nothing is reported back.
    void showMessage(const std::string& message, const std::string& title);

    [[nodiscard]] bool hasOpenDialog() const { return !dialogs_.empty(); }
    // Closes the topmost dialog as if button `buttonIndex` had been pressed.
    bool dismissTop(int buttonIndex);
    // The path of the last shared picture, empty before the first.
    [[nodiscard]] const std::string& lastSharedPath() const { return lastShared_; }
    // The host's short note over the game (where a shared picture went), while it shows.
    [[nodiscard]] bool noteShowing() const;
    [[nodiscard]] const std::string& note() const { return note_; }

    void draw(eng::Renderer& renderer);
    // The topmost dialog takes every touch and key while it is open (it is modal, as on a phone).
    bool filterTouch(eng::TouchPhase phase, eng::Vec2 view);
    bool filterKey(int keyCode);

    // The user's pictures folder: XDG_PICTURES_DIR from the environment or the desktop's
    // user-dirs.dirs, else ~/Pictures.
    static std::string defaultPicturesDir();

  private:
    struct Button {
        std::string title;
        int index = 0;
    };
    struct Dialog {
        std::string id;
        std::string title;
        std::string message;
        std::vector<Button> buttons;
        // Native dialogs report their dismissal; message boxes do not.
        bool reports = true;
    };
    [[nodiscard]] std::vector<eng::Rect> buttonRects(const Dialog& d) const;
    void showNote(const std::string& text);
    void drawNote(eng::Renderer& r);
    void shareFailed(const std::filesystem::path& source, const std::filesystem::path& target,
                     const std::error_code& why);

    static constexpr double kNoteSeconds = 4;

    Options options_;
    std::vector<Dialog> dialogs_;
    int nextAlertId_ = 1;
    bool touchOnDialog_ = false;
    std::string lastShared_;
    std::string note_;
    double noteUntil_ = 0;
    bool diskFullSaid_ = false;
    CardPainter painter_;
};

} // namespace salon
