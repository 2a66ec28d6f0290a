#pragma once
// The spa facial, level 1: the bride's face above a tool panel. Sixteen tools in five groups
// (soap and shower; face mask 1 and shower; steamer, pimple remover and tweezers; face mask 2,
// eye slices and shower; powder). A touch picks a ready tool up, moves work on the face, lifting
// the finger puts the tool back. Soap, shower and mask brushes rub away a snapshot of the face
// "before" that lies over the live face "after".
//
// The panel tool's opacity is its state: 255 ready, 254 idle. Fields are public so tests can
// look at what the player would see.

#include "app/Globals.h"
#include "common/AssetNames.h"
#include "common/GameLayer.h"
#include "spa/SpaLayout.h"

#include "engine/core/Geometry.h"
#include "engine/core/Sprite.h"

#include <array>
#include <vector>

class HintAnimation;

namespace eng {
class ParticleEmitter;
class ProgressTimer;
class RenderTexture;
} // namespace eng

class SpaView final : public ActivityLayer {
  public:
    static eng::Ptr<eng::Scene> createScene();
    static eng::Ptr<SpaView> create();
    [[nodiscard]] const char* className() const override { return "SpaView"; }
    bool init() override;

    // Per bride (SelectedChar): the bust with see-through eye openings, and her closed eyelids.
    static constexpr NumberedNames kBustPictures{"spa_character%d.png", 1, kBrideCount};
    static constexpr NumberedNames kClosedEyesPictures{"Spa_Eyeblink%d.png", 1, kBrideCount};
    // Stray brow hair n, standing at kHairPictures[n - 1].
    static constexpr NumberedNames kBrowHairPictures{"spa_eyebrow%d.png", 1,
                                                     static_cast<int>(spa::kHairPictures.size())};

    // --- The visit ---
    // Ends the running group (1 to 4) and slides the next one in; nothing in group 5.
    void nextTools();
    // The scene's own hand shows the next tool; type 0 is the only gesture.
    void HandHint(eng::Vec2 position, int type);
    // Takes the face snapshot for the held rubbing tool and lays the "after" picture under it.
    void visitCharacter();
    void addDummyPoint();
    // Erases the snapshot along the stroke lastPoint -> strokePoint and consumes a face point.
    void MaskAction();
    // Per frame while the steamer or the powder puff is held.
    void SteamerAction();
    void PimpleAction();
    void TwizzerAction();
    void LemonAction();

    // --- State ---
    eng::Rect faceRect;
    HintAnimation* overlay = nullptr;
    eng::Sprite* background = nullptr;
    eng::Sprite* probe = nullptr;
    eng::Sprite* handHint = nullptr;
    int phase = 1;
    int heldTool = spa::kNoTool;
    int doneCount = 0;
    bool snapshotPending = true;
    std::array<eng::Sprite*, spa::kToolCount> inHand{};
    std::array<eng::Vec2, spa::kToolCount> toolHome{};
    eng::ParticleEmitter* soapBubbles = nullptr;
    eng::ParticleEmitter* showerSpray = nullptr;
    eng::ParticleEmitter* steamPuff = nullptr;
    eng::ParticleEmitter* pimpleBurst = nullptr;
    eng::ParticleEmitter* powderStars = nullptr;
    eng::ProgressTimer* progressBar = nullptr;
    eng::Sprite* progressBack = nullptr;
    eng::Sprite* panel = nullptr;
    std::vector<eng::Ptr<eng::Sprite>> tools;
    eng::Layer* clockLayer = nullptr;
    eng::Sprite* clockFace = nullptr;
    eng::Sprite* minuteHand = nullptr;
    eng::Sprite* hourHand = nullptr;
    eng::Sprite* clockCentre = nullptr;
    unsigned loopSoundId = 0;
    bool rubSoundBusy = false;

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

    eng::RenderTexture* snapshot = nullptr;
    std::vector<eng::Vec2> dummyPoints;
    eng::Vec2 lastPoint;
    eng::Vec2 strokePoint;

    // The steam or powder progress in tenths of a percentage point (the bar shows it).
    int progressTenths = 0;
    // Eraser stamps drawn into the snapshot since the scene started (tests count them).
    long stampCount = 0;

  protected:
    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchMoved(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;

  private:
    // Set-up, in drawing order.
    void buildFace();
    void buildPimplesAndRings();
    void buildSnapshotAndEyes();
    void buildWaterDrops();
    void buildPanelAndTools();
    void buildInHandTools();
    void buildProgressAndClock();

    // Touch helpers.
    [[nodiscard]] int toolUnder(eng::Vec2 point) const;
    void pickUp(int tool);
    void placeOnMove(int tool, eng::Vec2 finger);
    [[nodiscard]] eng::Vec2 probeFor(int tool, eng::Vec2 finger) const;
    void playGatedRub(const char* sound, float gate);
    void startSteamerCalls();
    void stopSteamerCalls();

    // Shared by the step endings.
    void closeEyes();
    void openEyes();
    void praise();
    void showToolLater(int tool);
    // The in-hand picture flies back to its panel tool, is parked, then `then` runs.
    void returnInHand(int tool, eng::Ptr<eng::Action> then = nullptr);
    void completeRubbing();
    void completeSteam();
    void layClock();
    void setProgress(int tenths);

    void slide(int tool, float delay, eng::Ptr<eng::Action> then = nullptr);
    void setReady(int tool) { tools[static_cast<size_t>(tool)]->setOpacity(spa::kReady); }
    void setIdle(int tool) { tools[static_cast<size_t>(tool)]->setOpacity(spa::kIdle); }
    [[nodiscard]] eng::Sprite* tool(int k) const { return tools[static_cast<size_t>(k)].get(); }

    // One eraser kept off the scene and drawn at every stamp.
    eng::Ptr<eng::Sprite> eraser_;
};
