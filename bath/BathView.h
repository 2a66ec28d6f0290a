#pragma once
// The bath, level 2: the bride sits in a tub, a panel along the bottom offers two or three tools
// at a time, and the visit runs through four phases: flowers and the water colour (the water
// turns pink); shampoo and shower on the hair; soap and shower on the face; the face mask and
// the last rinse. The panel, the rubbing and the demonstration hand come from the activity kit
// (common/); the bath keeps its tables (BathLayout.h) and its own steps: the flowers, the water
// colour and the bubbles.

#include "bath/BathLayout.h"
#include "common/BridePictures.h"
#include "common/Eyes.h"
#include "common/GameLayer.h"
#include "common/HintAnimation.h"
#include "common/RubSound.h"
#include "common/RubToReveal.h"
#include "common/ToolActivity.h"
#include "common/ToolPanel.h"

#include "engine/core/Geometry.h"
#include "engine/core/Sprite.h"

#include <array>
#include <vector>

namespace eng {
class ClipNode;
class ParticleEmitter;
class RenderTexture;
} // namespace eng

class BathView final : public ToolActivity {
  public:
    BathView();
    static eng::Ptr<eng::Scene> createScene();
    [[nodiscard]] const char* className() const override { return "BathView"; }
    bool init() override;

    // Ends the running phase and brings the next tool group in.
    void NextTool();
    // Lays out the targets of a phase: 1 shampoo bubbles, 2 soap bubbles, 3 face points.
    void addBubbles(int kind);
    void WaterColorAction();
    void BubbleAction();
    void ShowerAction();
    void MaskAction();
    void eyeBlink(bool closed);

    // --- State ---
    std::array<eng::ParticleEmitter*, 3> bubbleEmitters{};
    eng::ParticleEmitter* showerSpray = nullptr;
    eng::Layer* characterLayer = nullptr;
    int phase = 1;
    int doneCount = 0;

    eng::Sprite* background = nullptr;
    eng::Sprite* backWater = nullptr;
    eng::Sprite* pinkBackWater = nullptr;
    eng::Sprite* frontWater = nullptr;
    eng::Sprite* pinkFrontWater = nullptr;
    eng::Sprite* tub = nullptr;
    std::array<eng::Sprite*, 3> flowerAreas{};
    eng::Sprite* closedEyes = nullptr;
    eng::Sprite* panel = nullptr;
    // Everything drawn under the panel (the bath, the bride, the bubbles and flowers in play):
    // what the opaque panel hides of it is left out.
    eng::ClipNode* underPanel = nullptr;

    eng::Sprite* eyeWhite = nullptr;
    eng::Sprite* eyeBall = nullptr;
    eng::Sprite* character = nullptr;
    eng::Sprite* eyeLashes = nullptr;
    eng::Sprite* hair = nullptr;
    eng::Sprite* lips = nullptr;
    eng::Sprite* eyebrows = nullptr;
    eng::Sprite* mask = nullptr;

    std::vector<eng::Ptr<eng::Sprite>> waterDrops;
    std::vector<eng::Ptr<eng::Sprite>> bubbles;
    std::vector<eng::Ptr<eng::Sprite>> flowers;

  protected:
    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchMoved(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;

  private:
    void buildScene();
    void buildCharacter();
    void buildPanel();
    void startArrival();

    // Touch down, in its three checks.
    void dropFlower();
    void armFlowers();
    void pickUp(int k);
    void pour();

    // Draws the bride and the front water into the snapshot; `maskAfter` shows or hides the
    // live mask below it afterwards.
    void captureSnapshot(bool maskAfter);
    // A stroke of the mask or the last rinse: stamps along it, the probe moved with it.
    void eraseStroke(eng::Vec2 offset);
    void onFacePointsDone();
    void maskOn();
    void rinsedOff();
    void bubblesShown();
    void bubblesRinsed();
};
