#pragma once
// The share of an activity: a picture of the scene saved as "Lookbella.png" in the writable
// folder and handed to the host a moment later. The picture is the canvas at scale 1 (not the
// screen-adapted layer), with whatever the scene chooses to draw.

#include "engine/core/Node.h"

#include <initializer_list>
#include <vector>

namespace salon {
inline constexpr const char* kSharePicture = "Lookbella.png";
// From the save to the host call.
inline constexpr float kShareAfterSave = 0.3f;

// Empties the texture cache, draws `drawn` in order into a window-size picture with `layer` at
// scale 1 (restored to iScaleX, iScaleY after) and `hidden` out of sight (shown again after),
// and saves it atomically. A failed save leaves the previous picture as it was, logs one line
// and returns false.
bool SaveSharePicture(eng::Node* layer, std::initializer_list<eng::Node*> drawn,
                      std::initializer_list<eng::Node*> hidden = {});
// The same, for scenes whose hidden items are a list built at run time.
bool SaveSharePicture(eng::Node* layer, std::initializer_list<eng::Node*> drawn,
                      const std::vector<eng::Node*>& hidden);

// SaveSharePicture, then AdHelper::OpenShare on `layer`'s clock kShareAfterSave later, only when
// the picture was saved: a stale picture is never shared as if it were this one.
void ShareScene(eng::Node* layer, std::initializer_list<eng::Node*> drawn,
                std::initializer_list<eng::Node*> hidden = {});
void ShareScene(eng::Node* layer, std::initializer_list<eng::Node*> drawn,
                const std::vector<eng::Node*>& hidden);

} // namespace salon
