#pragma once
// Support for leak-checked builds (AddressSanitizer's leak checker).

namespace eng {

// Mesa unloads its driver when the last GL context goes; what the driver keeps until exit then
// shows up as leaks of an unnamed module, which no suppression can match. Pinning the driver
// keeps its name on those reports. Does nothing outside sanitizer builds.
void pinGlDriverForLeakChecks();

} // namespace eng
