#pragma once
// A window destroyed from outside the game (by another program or a window manager, not through
// its close button) sends no close event: the next draw into it fails with an X error, whose
// default handling ends the process at once, before the game can write what it keeps. Watching
// for that error turns it into a quit like any other.

struct SDL_Window;

namespace eng {

// For the window just opened, and from now on: an X error naming a window or drawable that is
// gone, or any error of the GL extension drawing into it, is noted instead of ending the
// process; any other X error is handled as before. Does nothing on other video drivers.
void watchForLostWindow(SDL_Window* window);
// Puts the watch back should something have put its own X error handler over it.
void keepWatching();
// After drawing into or destroying a lost window: takes the errors that still come of it.
void settleLostWindow();
// The window's display is about to close.
void stopWatchingLostWindow();
// True once such an error was noted.
bool windowLostFromOutside();

} // namespace eng
