// How the visit moves from tool group to tool group (the table is kGroupChanges), and the
// demonstration hand.

#include "spa/SpaView.h"

#include "common/HintAnimation.h"

using namespace eng;
using namespace spa;

void SpaView::nextTools() {
    if (phase < 1 || phase > static_cast<int>(kGroupChanges.size())) return; // the last group stays
    const GroupChange& change = kGroupChanges[static_cast<size_t>(phase - 1)];
    const int next = phase + 1;
    panel_.changeGroup(
        change, background, [this, next] { phase = next; },
        [this, hint = change.hint] { HandHint(hint, 0); });
}

void SpaView::HandHint(Vec2 position, int /*type*/) {
    overlay->PathHint(position, kHandPath);
}
