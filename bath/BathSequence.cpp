// How the bath moves from phase to phase (the table is kGroupChanges).

#include "bath/BathView.h"

#include <nlohmann/json.hpp>

namespace salon {
using namespace eng;
using namespace bath;

namespace {
constexpr float kPanelChangeBlock = 1.5f;
} // namespace

// Called when a phase has ended: by the end of the pour, bubblesRinsed and rinsedOff. The phase
// number picks the row, so phase 2 uses kGroupChanges[1].
void BathView::nextTool() {
    // No tool can be picked up while the panel changes.
    BlockTouchFor(kPanelChangeBlock);
    const int from = state_.phase;
    // A phase without a row changes nothing, though touches stay blocked for the 1.5 s.
    if (from < 1 || from > static_cast<int>(kGroupChanges.size())) return;
    const GroupChange& change = kGroupChanges[static_cast<size_t>(from - 1)];
    panel_.changeGroup(
        change, background,
        [this, from] {
            if (from > static_cast<int>(kPhaseStarts.size())) return; // the panel only empties
            const PhaseStart& start = kPhaseStarts[static_cast<size_t>(from - 1)];
            // The phase moves on only here, in the callback, so until then state_.phase still
            // names the phase that ended.
            state_.phase = start.phase;
            // Captured before the targets are laid out, so the strokes have a snapshot to erase.
            if (start.snapshotFirst) captureSnapshot(true);
            addBubbles(start.targets);
        },
        [this, hint = change.hint] { overlay->BlinkHint(hint); });
}

void BathView::dumpProgress(nlohmann::json& out) const {
    // Indexed by the Basket value, so the names must keep the enum's order.
    static constexpr std::array<const char*, 4> kBasket = {"arriving", "waiting", "armed", "done"};
    out["phase"] = state_.phase;
    out["stepsDone"] = state_.stepsDone;
    out["doneCount"] = state_.doneCount;
    out["basket"] = kBasket[static_cast<size_t>(state_.basket)];
    out["flowers"] = flowers.size();
    out["poured"] = state_.poured;
    nlohmann::json shown = nlohmann::json::array();
    // In phase 1 these are the 22 soap bubbles init lays out, all false; in phase 4 the list is
    // empty.
    for (bool b : state_.bubblesShown)
        shown.push_back(b);
    out["bubblesShown"] = std::move(shown);
    out["facePointsLeft"] = dummyPoints().size();
}

} // namespace salon
