// The spa's tool table: what each tool does when it is picked up, moved over the face and put
// back. The kit plays the touches (common/ToolActivity); where the held picture and the probe
// stand is the panel table's (kTools).

#include "spa/SpaView.h"

#include "common/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/render/particles/ParticleEmitter.h"

namespace salon {
using namespace eng;
using namespace spa;

namespace {
constexpr const char* kSteamerCalls = "SteamerAction";
} // namespace

void SpaView::startSteamerCalls() {
    schedule([this](float) { steamerAction(); }, 0, kSteamerCalls);
}

void SpaView::stopSteamerCalls() {
    unschedule(kSteamerCalls);
}

void SpaView::showRings(int first, int last, bool shown) {
    for (int i = first; i <= last; ++i)
        rings[static_cast<size_t>(i)]->setVisible(shown);
}

std::vector<ToolRole> SpaView::toolTable() {
    std::vector<ToolRole> table(kToolCount);
    // The soap, the shower and the mask brushes rub the face snapshot away.
    const auto rubbing = [this, &table](int k) {
        ToolRole& role = table[static_cast<size_t>(k)];
        role.closesEyes = true;
        role.pickedUp = [this, k] {
            if (!state_.snapshotPending) return;
            state_.snapshotPending = false;
            for (const RubbingStep& step : kRubbingSteps)
                if (step.tool == k) takeFaceSnapshot(step);
        };
        role.moved = [this] { maskAction(); };
        return &role;
    };
    ToolRole* soap = rubbing(kSoap);
    soap->rubSound = "Spa_soap rub.mp3";
    soap->rubGate = kit::kSoapRubGate;
    for (int brush : {kMaskBrush1, kMaskBrush2}) {
        ToolRole* role = rubbing(brush);
        role->rubSound = "Spa_shampoo rub.mp3";
        role->rubGate = kit::kBrushRubGate;
        role->rubBeforeWork = true;
    }
    ToolRole* shower = rubbing(kShower);
    shower->loopSound = "Spa_shower.mp3";
    shower->pickedUp = [this, snapshot = shower->pickedUp] {
        showerSpray->setVisible(true);
        snapshot();
    };
    shower->putBack = [this] { showerSpray->setVisible(false); };

    // The steamer and the powder puff fill the bar while they are held over the face.
    for (int k : {kSteamer, kPowderPuff}) {
        ToolRole& role = table[static_cast<size_t>(k)];
        role.pickedUp = [this] {
            progressBack()->setVisible(true);
            startSteamerCalls();
        };
        role.putBack = [this] { stopSteamerCalls(); };
    }
    table[kSteamer].closesEyes = true;
    table[kSteamer].loopSound = "Spa_steamer.mp3";

    // The remover and the tweezers show a ring on what is left to take.
    table[kPimpleRemover].pickedUp = [this] {
        for (int i = 0; i < kPimpleCount; ++i)
            if (!state_.pimplesTaken[static_cast<size_t>(i)]) rings[static_cast<size_t>(i)]->setVisible(true);
    };
    table[kPimpleRemover].moved = [this] { pimpleAction(); };
    table[kPimpleRemover].putBack = [this] { showRings(0, kPimpleCount - 1, false); };
    table[kTweezers].pickedUp = [this] {
        for (size_t j = 0; j < browHairs.size(); ++j)
            if (!state_.hairsTaken[j]) rings[j]->setVisible(true);
    };
    table[kTweezers].moved = [this] { tweezersAction(); };
    table[kTweezers].putBack = [this] { showRings(0, 5, false); };

    // A slice shows the rings on the eyes still bare.
    for (int k : {kSliceLeftTool, kSliceRightTool}) {
        ToolRole& role = table[static_cast<size_t>(k)];
        role.closesEyes = true;
        role.pickedUp = [this] {
            if (!state_.leftSliceOn) rings[1]->setVisible(true);
            if (!state_.rightSliceOn) rings[2]->setVisible(true);
        };
        role.moved = [this] { lemonAction(); };
        role.putBack = [this] { showRings(1, 2, false); };
    }
    return table;
}

} // namespace salon
