#pragma once
// What the system around the game offers: web pages and a plain message box. The window driver
// supplies the real ones; the headless driver records the calls.

#include <string>

namespace eng {

class Platform {
  public:
    virtual ~Platform() = default;
    // Fire and forget: the game never learns whether it worked.
    virtual void openURL(const std::string& url) = 0;
    // A plain message with an OK button; must not stop the game loop.
    virtual void messageBox(const std::string& message, const std::string& title) = 0;
};

} // namespace eng
