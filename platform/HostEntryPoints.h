#pragma once
// The two calls the host makes into the game, always on the game's main thread.

#include <string>

namespace salon {
// The host's consent value.
void setGDPR(int value);
// A native dialog closed: `buttonIndex` is the host's index of the button (-2 negative,
// -1 positive, anything else another button).
void alertDidDismiss(const std::string& alertId, int buttonIndex);

} // namespace salon
