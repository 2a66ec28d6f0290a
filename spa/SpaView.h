#pragma once
// The spa facial, level 1: the bride's face above a tool panel. Sixteen tools in five groups
// (soap and shower; face mask 1 and shower; steamer, pimple remover and tweezers; face mask 2,
// eye slices and shower; powder). A touch picks a ready tool up, moves work on the face, lifting
// the finger puts the tool back. Soap, shower and mask brushes rub away a snapshot of the face
// "before" that lies over the live face "after".
//
// The panel, the rubbing and the progress bar come from the activity kit (common/); the spa keeps
// its tables (SpaLayout.h) and its own steps: pimples, hairs, slices and the clock.

#include "common/AssetNames.h"
#include "common/BridePictures.h"
#include "common/Eyes.h"
#include "common/GameLayer.h"
#include "common/RubSound.h"
#include "common/ToolActivity.h"
#include "spa/SpaLayout.h"
#include "state/Globals.h"

#include "engine/core/Geometry.h"
#include "engine/core/Sprite.h"

#include <array>
#include <vector>

namespace eng {
class ClipNode;
class ParticleEmitter;
class ProgressTimer;
class RenderTexture;
} // namespace eng

namespace salon {
class HintAnimation;

// How far the visit has come, as plain values: what the dump writes and tests read.
struct SpaProgress {
    // The tool group on the panel, 1 to 5.
    int phase = 1;
    // Steps praised so far, 11 at the end: soap, shower, mask, shower, steam, pimples, hairs, mask,
    // the slices with their clock, shower, powder.
    int stepsDone = 0;
    // Pimples or hairs taken in the running step.
    int doneCount = 0;
    // The next rubbing tool picked up takes a new snapshot of the face first.
    bool snapshotPending = true;
    std::array<bool, spa::kPimpleCount> pimplesTaken{};
    std::array<bool, spa::kHairPictures.size()> hairsTaken{};
    // The eye slices lying on the left and the right eye.
    bool leftSliceOn = false;
    bool rightSliceOn = false;
    // By water drop: showing (or fading), as the shower and the steamer left it.
    std::array<bool, spa::kWaterDrops.size()> dropsShown{};
};

// What the spa shows, by part: tests look at them through SpaView::pictures().
struct SpaPictures {
    eng::Sprite* background = nullptr;
    eng::ParticleEmitter* soapBubbles = nullptr;
    eng::ParticleEmitter* showerSpray = nullptr;
    eng::ParticleEmitter* steamPuff = nullptr;
    eng::ParticleEmitter* pimpleBurst = nullptr;
    eng::ParticleEmitter* powderStars = nullptr;
    eng::Sprite* panel = nullptr;
    // Everything drawn under the panel: the background, the face and its snapshot; and in it,
    // the background alone, drawn only where the bride does not hide it.
    eng::ClipNode* underPanel = nullptr;
    eng::ClipNode* behindBride = nullptr;
    eng::Layer* clockLayer = nullptr;
    eng::Sprite* clockFace = nullptr;
    eng::Sprite* minuteHand = nullptr;
    eng::Sprite* hourHand = nullptr;
    eng::Sprite* clockCentre = nullptr;

    eng::Sprite* eyeWhite = nullptr;
    eng::Sprite* eyeBall = nullptr;
    eng::Sprite* eyeLashes = nullptr;
    eng::Sprite* towel = nullptr;
    eng::Sprite* lips = nullptr;
    eng::Sprite* eyebrows = nullptr;
    eng::Sprite* dirt = nullptr;
    eng::Sprite* character = nullptr;
    eng::Sprite* foamMask = nullptr;
    eng::Sprite* closedEyes = nullptr;
    eng::Sprite* dirtMask = nullptr;
    eng::Sprite* darkCircleRight = nullptr;
    eng::Sprite* darkCircleLeft = nullptr;
    eng::Sprite* eyeSliceLeft = nullptr;
    eng::Sprite* eyeSliceRight = nullptr;
    std::vector<eng::Ptr<eng::Sprite>> waterDrops;
    std::vector<eng::Ptr<eng::Sprite>> pimples;
    std::vector<eng::Ptr<eng::Sprite>> rings;
    std::vector<eng::Ptr<eng::Sprite>> browHairs;
};

class SpaView final : public ToolActivity, private SpaPictures {
  public:
    SpaView();
    static eng::Ptr<eng::Scene> createScene();
    static eng::Ptr<SpaView> create();
    [[nodiscard]] const char* className() const override { return "SpaView"; }
    bool init() override;

    // Per bride (SelectedChar): the bust with see-through eye openings, and her closed eyelids.
    static constexpr NumberedNames kBustPictures = salon::kBustPictures;
    static constexpr NumberedNames kClosedEyesPictures = salon::kClosedEyesPictures;
    // Stray brow hair n, standing at kHairPictures[n - 1].
    static constexpr NumberedNames kBrowHairPictures{"spa_eyebrow%d.png", 1,
                                                     static_cast<int>(spa::kHairPictures.size())};

    // --- The visit ---
    // Ends the running group (1 to 4) and slides the next one in; nothing in group 5.
    void nextTools();
    // The overlay's hand shows the next tool.
    void showHandHint(eng::Vec2 position);
    void addDummyPoint();
    // Erases the snapshot along the stroke lastPoint -> strokePoint and consumes a face point.
    void maskAction();
    // Per frame while the steamer or the powder puff is held.
    void steamerAction();
    void pimpleAction();
    void tweezersAction();
    void lemonAction();

    [[nodiscard]] const SpaProgress& progress() const { return state_; }
    [[nodiscard]] const SpaPictures& pictures() const { return *this; }
    void dumpProgress(nlohmann::json& out) const override;

    // --- What the player sees, for tests ---
    [[nodiscard]] eng::Sprite* handHint() const { return hints()->hintHand; }
    // The steam or powder progress in tenths of a percentage point (the bar shows it).
    [[nodiscard]] int progressTenths() const { return bar_.tenths(); }
    [[nodiscard]] eng::ProgressTimer* progressBar() const { return bar_.bar(); }
    [[nodiscard]] eng::Sprite* progressBack() const { return bar_.back(); }

  private:
    // Set-up, in drawing order.
    void buildFace();
    void buildPimplesAndRings();
    void buildSnapshotAndEyes();
    void buildWaterDrops();
    void buildPanelAndTools();
    void buildInHandTools();
    void buildProgressAndClock();

    // Takes the face snapshot for a rubbing step and lays the "after" picture under it.
    void takeFaceSnapshot(const spa::RubbingStep& step);
    // The tool table (SpaTouch.cpp).
    std::vector<ToolRole> toolTable();
    void showRings(int first, int last, bool shown);
    void startSteamerCalls();
    void stopSteamerCalls();

    // Shared by the step endings.
    void closeEyes() { eyes_.close(); }
    void openEyes() { eyes_.open(); }
    void praise();
    // The drops show, or fade out and are gone.
    void showDrop(size_t i);
    void fadeDrop(size_t i, float after, float fade);
    void completeRubbing();
    void completeSteam();
    void layClock();

    ActivityProgress bar_;
    SpaProgress state_;
};

} // namespace salon
