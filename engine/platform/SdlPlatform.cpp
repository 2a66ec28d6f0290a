/*
 * Logs each request, then passes it to SDL or to the host's callback; a page that fails to open
 * only adds a log line.
 */
#include "engine/platform/SdlPlatform.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace eng {

void SdlPlatform::openURL(const std::string& url) {
    logLine("opening " + url);
    if (SDL_OpenURL(url.c_str()) != 0) logLine(std::string("cannot open ") + url + ": " + SDL_GetError());
}

void SdlPlatform::messageBox(const std::string& message, const std::string& title) {
    logLine("message box \"" + title + "\": " + message);
    // Calling an unset std::function would throw.
    if (showMessage) showMessage(message, title);
}

} // namespace eng
