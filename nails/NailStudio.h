#pragma once
// What the two scenes of the nail studio share: the saved design and the temporary snapshot in
// the writable folder, their backdrop, the short press of their buttons and the burst that
// greets a choice.

#include "engine/core/Node.h"
#include "engine/core/Sprite.h"

namespace salon {
class GameLayer;
class HintAnimation;

#include <string>

namespace nails {

// The finished nail, cut to its outline; the hand shows it on all five nails.
inline constexpr const char* kFinalNailFile = "FinalNail.png";
// The full-screen snapshot the design is cut from; the same name as every share picture.
inline constexpr const char* kSnapshotFile = "Lookbella.png";
inline constexpr const char* kClick = "Other button.mp3";
// Above everything in the scene.
inline constexpr int kBurstZ = 100000;

struct Backdrop {
    eng::Sprite* background = nullptr;
    // The demonstration hand and the ways back and on, over everything but the bursts.
    HintAnimation* overlay = nullptr;
};
// The studio's background with its drifting stars (on `under`, the layer itself when null), and
// the overlay on the layer; an empty overlay when its pictures cannot be made.
Backdrop BuildBackdrop(GameLayer* layer, eng::Node* under = nullptr);

// "ToolDone.mp3" and a sparkle burst on `parent` at `at`, gone once it has played out.
void ChoiceBurst(eng::Node* parent, eng::Vec2 at);

// The writable folder's path of a file the nail studio writes.
[[nodiscard]] std::string WrittenPath(const char* file);

} // namespace nails

} // namespace salon
