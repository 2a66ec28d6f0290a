#pragma once
// The desktop's platform calls. Web pages open in the system's browser (SDL_OpenURL, which runs
// xdg-open and cannot tell whether that worked: the game never learns anyway). A message box
// must not stop the game loop, and SDL's message box blocks, so the message is logged and handed
// to `showMessage` when someone (the desktop host) draws its own card.

#include "engine/platform/Platform.h"

#include <functional>
#include <string>

namespace eng {

class SdlPlatform final : public Platform {
  public:
    void openURL(const std::string& url) override;
    void messageBox(const std::string& message, const std::string& title) override;

    // Shows a message without blocking; called on the main loop.
    std::function<void(const std::string& message, const std::string& title)> showMessage;
};

} // namespace eng
