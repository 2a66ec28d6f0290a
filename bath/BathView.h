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

namespace salon {
// The flower basket: sliding in (taps on the water drop flowers already), waiting to be tapped,
// armed (pulsing; taps drop flowers), done after the fifteenth flower.
enum class Basket { Arriving, Waiting, Armed, Done };

// How far the visit has come, as plain values: what the dump writes and tests read.
struct BathProgress {
    // 1 flowers and water colour, 2 shampoo, 3 soap, 4 mask and last rinse.
    int phase = 1;
    // Steps praised so far, 7 at the end: the pour, then reveal and rinse, twice, then the mask and
    // the last rinse.
    int stepsDone = 0;
    // Flowers dropped, or bubbles shown in the running step.
    int doneCount = 0;
    Basket basket = Basket::Arriving;
    // Tapped during its arrival: it pulses but drops nothing until it has arrived.
    bool armedArriving = false;
    // The water colour has started its pour; nothing else it does counts.
    bool poured = false;
    // By bubble of the running step: shown.
    std::vector<bool> bubblesShown;
};

// What the bath shows, by part: tests look at them through BathView::pictures().
struct BathPictures {
    std::array<eng::ParticleEmitter*, 3> bubbleEmitters{};
    eng::ParticleEmitter* showerSpray = nullptr;
    eng::Layer* characterLayer = nullptr;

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
};

class BathView final : public ToolActivity, private BathPictures {
  public:
    BathView();
    static eng::Ptr<eng::Scene> createScene();
    [[nodiscard]] const char* className() const override { return "BathView"; }
    bool init() override;

    // Ends the running phase and brings the next tool group in.
    void nextTool();
    // Lays out the targets of a phase: 1 shampoo bubbles, 2 soap bubbles, 3 face points.
    void addBubbles(int kind);
    void waterColourAction();
    void bubbleAction();
    void showerAction();
    void maskAction();
    void eyeBlink(bool closed);

    [[nodiscard]] const BathProgress& progress() const { return state_; }
    [[nodiscard]] const BathPictures& pictures() const { return *this; }
    void dumpProgress(nlohmann::json& out) const override;

  protected:
    // The flowers: taps on the water and on the basket.
    void touchDown() override;
    void touchLifted() override;

  private:
    void buildScene();
    void buildCharacter();
    void buildPanel();
    void startArrival();

    // The tool table (BathTouch.cpp).
    std::vector<ToolRole> toolTable();
    void dropFlower();
    void armFlowers();
    void pour();
    void showBubble(size_t i, bool shown);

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
    // A step's praise: a burst where the face is.
    void stepDone();

    BathProgress state_;
};

} // namespace salon
