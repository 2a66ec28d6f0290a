// How the bath moves from phase to phase (the table is kGroupChanges).

#include "bath/BathView.h"

using namespace eng;
using namespace bath;

namespace {
constexpr float kPanelChangeBlock = 1.5f;
} // namespace

void BathView::NextTool() {
    // No tool can be picked up while the panel changes.
    TouchMethod(kPanelChangeBlock);
    if (phase < 1 || phase > static_cast<int>(kGroupChanges.size())) return;
    const GroupChange& change = kGroupChanges[static_cast<size_t>(phase - 1)];
    const int from = phase;
    panel_.changeGroup(
        change, background,
        [this, from] {
            switch (from) {
            case 1:
                phase = 2;
                addBubbles(kShampooKind);
                break;
            case 2:
                phase = 3;
                addBubbles(kSoapKind);
                break;
            case 3:
                phase = 4;
                // The snapshot holds the bride as she is; the mask waits below it.
                captureSnapshot(true);
                addBubbles(kFaceKind);
                break;
            default:
                break;
            }
        },
        [this, hint = change.hint] { overlay->BlinkHint(hint, 0); });
}
