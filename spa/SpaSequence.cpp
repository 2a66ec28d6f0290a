// How the visit moves from tool group to tool group (the table is kGroupChanges), and the
// demonstration hand.

#include "spa/SpaView.h"

#include "common/HintAnimation.h"

#include <nlohmann/json.hpp>

namespace salon {
using namespace eng;
using namespace spa;

// Phases count from 1 and table rows from 0: phase 2 uses row 1 and becomes 3. After the fourth
// change the phase is 5, and further calls do nothing.
void SpaView::nextTools() {
    const int phase = state_.phase;
    if (phase < 1 || phase > static_cast<int>(kGroupChanges.size())) return; // the last group stays
    const GroupChange& change = kGroupChanges[static_cast<size_t>(phase - 1)];
    const int next = phase + 1;
    // The phase moves on in the first callback, not here, so until that runs state_.phase still
    // names the old group. Both callbacks hold their own copies of the values they need.
    panel_.changeGroup(
        change, background, [this, next] { state_.phase = next; },
        [this, hint = change.hint] { showHandHint(hint); });
}

void SpaView::showHandHint(Vec2 position) {
    overlay->PathHint(position, kHandPath);
}

void SpaView::dumpProgress(nlohmann::json& out) const {
    const auto list = [](const auto& flags) {
        nlohmann::json taken = nlohmann::json::array();
        for (bool f : flags)
            taken.push_back(f);
        return taken;
    };
    out["phase"] = state_.phase;
    out["stepsDone"] = state_.stepsDone;
    out["doneCount"] = state_.doneCount;
    out["snapshotPending"] = state_.snapshotPending;
    out["pimplesTaken"] = list(state_.pimplesTaken);
    out["hairsTaken"] = list(state_.hairsTaken);
    out["slicesOn"] = {state_.leftSliceOn, state_.rightSliceOn};
    out["facePointsLeft"] = dummyPoints().size();
    // Whole tenths of a percentage point: 783 means 78.3 %.
    out["progressTenths"] = progressTenths();
}

} // namespace salon
