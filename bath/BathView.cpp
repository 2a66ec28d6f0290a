// The bath's set-up: everything the player sees at the start, in drawing order, and the snapshot
// of the bride that the mask and the last rinse erase.

#include "bath/BathView.h"

#include "common/BrideBust.h"
#include "common/SpriteHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/core/ClipNode.h"
#include "engine/core/Director.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "state/Globals.h"
#include "state/StoredSettings.h"

#include <string>

namespace salon {
using namespace eng;
using namespace bath;

namespace {

constexpr int kOverlayZ = 10000;
constexpr int kTubZ = 3;
// Behind everything else in the node: dropFlower needs only the boxes of these pictures.
constexpr int kFlowerAreaZ = -10;
// Over the bride, whom the snapshot has to cover, but under the closed eyes and the tub at 3,
// which must still be seen on top of it.
constexpr int kSnapshotZ = 2;
constexpr int kClosedEyesZ = 3;
constexpr int kProbeZ = -100;
constexpr int kPanelZ = 4;
// All that lies under the panel is in one node under it, keeping its own z orders in there.
constexpr int kUnderPanelZ = kTubZ;
constexpr int kToolZ = 5;
constexpr int kHeldZ = 10;
constexpr int kDropZ = 10;
constexpr int kMaskZ = 2;
constexpr float kBrideScale = 0.72f;
constexpr Color3B kDropColour{228, 167, 242};
constexpr std::array<Vec2, 3> kEmitterSpots = {{{81, 502}, {309, 453}, {559, 518}}};
constexpr std::array<const char*, 3> kFlowerAreaPictures = {"WaterDummy1.png", "WaterDummy2.png",
                                                            "WaterDummy3.png"};
constexpr Vec2 kFirstHint{253, 195};

} // namespace

BathView::BathView() : ToolActivity(kNoTool) {}

Ptr<Scene> BathView::createScene() {
    return MakeScene<BathView>();
}

// The order matters: the overlay and the scene come before whatever points into them, and
// startArrival moves tools that buildPanel has made.
bool BathView::init() {
    if (!GameLayer::init()) return false;
    UnlockNextLevel();
    state_ = {};
    setRoles(toolTable());

    Ptr<HintAnimation> hints = HintAnimation::create();
    if (!hints) return false;
    addChild(hints, kOverlayZ);
    // The parent keeps the node; overlay is a plain pointer to it, as are the other members filled
    // through get() here.
    overlay = hints.get();

    buildScene();
    buildPanel();
    startArrival();
    // Lays out 22 hidden soap bubbles and sets doneCount to zero for the flowers. Phase 2 replaces
    // them in the list with the shampoo's.
    addBubbles(kSoapKind);
    FinishSkeleton();
    return true;
}

void BathView::buildScene() {
    // Everything under the panel, which is opaque: what it hides is never drawn.
    Ptr<ClipNode> under = ClipNode::create();
    addChild(under, kUnderPanelZ);
    underPanel = under.get();
    background = createGapBackground(underPanel, "BathBG.jpg");
    backWater = createSprite(underPanel, "BathWater1.png", Vec2{320, 320});
    pinkBackWater = createSprite(underPanel, "BathPinkWater2.png", Vec2{320, 320});
    // Transparent until pour() fades it in.
    pinkBackWater->setOpacity(0);

    Ptr<Layer> bride = Layer::create();
    // A plain full-window layer scales about its centre, the window centre.
    bride->setScale(kBrideScale);
    underPanel->addChild(bride);
    // Has to be set before buildCharacter, which builds the bust into this layer.
    characterLayer = bride.get();
    buildCharacter();

    frontWater = createSprite(underPanel, "BathWater2.png", Vec2{320, 320});
    pinkFrontWater = createSprite(underPanel, "BathPinkWater1.png", Vec2{320, 320});
    pinkFrontWater->setOpacity(0);
    tub = createSprite(underPanel, "BathTub2.png", Vec2{311, 322}, {.z = kTubZ});

    for (size_t i = 0; i < kEmitterSpots.size(); ++i) {
        Ptr<ParticleEmitter> e = ParticleEmitter::create("bubbles0.plist");
        e->setPosition(kEmitterSpots[i]);
        underPanel->addChild(e);
        bubbleEmitters[i] = e.get();
    }
    for (size_t i = 0; i < kFlowerAreas.size(); ++i)
        flowerAreas[i] =
            createSprite(underPanel, kFlowerAreaPictures[i], kFlowerAreas[i], {.z = kFlowerAreaZ});

    rubbing_.build(underPanel, kSnapshotZ, kEraser);

    closedEyes = createSprite(underPanel, NumberedName(kClosedEyesPictures, SelectedChar), Vec2{312, 688},
                              {.z = kClosedEyesZ});
    // The closed eyes hang on underPanel and not on the bride's layer, so they need her scale
    // themselves; inside her layer the snapshot would cover them.
    closedEyes->setScale(kBrideScale);
    closedEyes->setVisible(false);
    // Needs the lashes from buildCharacter, so it cannot move above that call.
    eyes_ = {closedEyes, eyeLashes};

    panel_.makeProbe(this, "PaintBrush.png", kProbeZ, kProbeScale);

    panel = createSprite(this, "spa_panel.png", Vec2{320, 96}, {.z = kPanelZ});
    const Size p = panel->getContentSize();
    // Hung from its top edge so that the longer picture grows downwards only. With a height of 200
    // the top stays at 96 + 100 = 196; an iGapY of 50 makes it 300 tall, down to -104.
    panel->setAnchorPoint({0.5f, 1});
    panel->setPositionY(96 + p.height / 2);
    // Reaches the physical bottom edge however tall the screen is.
    panel->setTextureRect({0, 0, p.width, p.height + 2 * iGapY});
    // Set last, once the panel has its final place and size.
    underPanel->setCover(panel);
}

void BathView::buildCharacter() {
    Node* layer = characterLayer;
    const BrideBust bride = BuildBrideBust(layer, "BVCharHair.png", {313, 723});
    eyeWhite = bride.eyeWhite;
    eyeBall = bride.eyeBall;
    character = bride.bust;
    eyeLashes = bride.lashes;
    hair = bride.headwear;
    lips = bride.lips;
    eyebrows = bride.eyebrows;
    mask = createSprite(layer, "spa_mask2.png", Vec2{309.17f, 714.71f}, {.z = kMaskZ});
    // Hidden until captureSnapshot shows it; the first snapshot counts on this to hold the bride
    // without the mask.
    mask->setVisible(false);
}

void BathView::buildPanel() {
    panel_.build(this, kTools, kToolZ, kHeldZ, kSlideTime);
    // Every tool waits off the right edge for its group.
    const float w = Director::get().getWinSize().width;
    // Two window widths to the right: in a window 640 wide the basket, at home at 170, waits at
    // 1450. startArrival moves the first two tools back by the same distance, so both must change
    // together.
    for (int k = 0; k < kToolCount; ++k)
        tool(k)->setPositionX(tool(k)->getPositionX() + 2 * w);

    Sprite* shower = inHand(kShower);
    const Size s = shower->getContentSize();
    Ptr<ParticleEmitter> spray = ParticleEmitter::create("showerParticle.plist");
    spray->setPosition(0.88f * s.width, 0.94f * s.height);
    // A child of the shower in the hand, so the spray follows its moves and tilt without further
    // code.
    shower->addChild(spray, 1);
    showerSpray = spray.get();
    // It sprays only while the shower is in the hand.
    showerSpray->stopSystem();
    showerSpray->setVisible(false);

    for (int i = 0; i < kDropCount; ++i) {
        Sprite* drop = createSprite(this, "Water_Drop.png", kDropsAt, {.z = kDropZ});
        drop->setColor(kDropColour);
        // Hung from its top edge, so it falls from where it hangs.
        drop->setAnchorPoint({0.5f, 1});
        // At scale 0 the drops are there but not seen until pour() scales them up.
        drop->setScale(0);
        waterDrops.emplace_back(drop);
    }
}

// The basket slides in from 1.0 to 1.5 s, its hint blinks at 1.7 s, and just after that it leaves
// Arriving.
void BathView::startArrival() {
    const float w = Director::get().getWinSize().width;
    tool(kFlowers)->runAction(act::sequence({
        act::delay(1.0f),
        act::moveBy(kSlideTime, {-2 * w, 0}),
        act::delay(0.2f),
        act::call([this] { overlay->BlinkHint(kFirstHint); }),
        act::fadeIn(0.01f),
        act::call([this] {
            // The fifteenth flower may already have made the basket Done, which must not be undone
            // here.
            if (state_.basket != Basket::Arriving) return;
            state_.basket = state_.armedArriving ? Basket::Armed : Basket::Waiting;
        }),
    }));
    panel_.slide(kWaterColour, {-2 * w, 0}, 1.0f);
    // Ready from the start, so a tap during the slide counts; armFlowers notes it in
    // armedArriving.
    panel_.setReady(kFlowers);
}

void BathView::eyeBlink(bool closed) {
    if (closed)
        eyes_.close();
    else
        eyes_.open();
}

// Leaves two brides, one over the other, that differ by the mask. With true, called as phase 4
// begins, the snapshot is bare and the live bride wears it, so strokes put it on; with false,
// called from maskOn, it is the other way round and strokes wash it off.
void BathView::captureSnapshot(bool maskAfter) {
    // Kept out of the snapshot, or open lashes would show beneath the closed eyes.
    eyeLashes->setVisible(false);
    // The snapshot lies above the front water, so the water is captured with her; it is pink by
    // the time this runs.
    const std::array<Node*, 2> parts = {characterLayer, pinkFrontWater};
    rubbing_.capture(this, parts);
    // Only after the capture: changed earlier, the snapshot and the live bride would look the same
    // and the strokes would reveal nothing.
    mask->setVisible(maskAfter);
    eyeLashes->setVisible(true);
}

} // namespace salon
