// The spa scene's set-up: everything the player sees at the start, in drawing order.

#include "spa/SpaView.h"

#include "common/BrideBust.h"
#include "common/HintAnimation.h"
#include "common/SpriteHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/core/ClipNode.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "state/Globals.h"
#include "state/StoredSettings.h"

#include <string>

namespace salon {
using namespace eng;
using namespace spa;

namespace {

constexpr int kOverlayZ = 110;
constexpr int kRingZ = 100;
constexpr int kProbeZ = -100;
constexpr int kClockZ = 50;
constexpr Color3B kRingRed{255, 0, 0};
constexpr float kFirstHintDelay = 1.5f;
// The tool shelf's height as the layout reckons it (the shared shelf's whole height).
constexpr float kShelfDesignHeight = 400;

Sprite* addPart(Node* parent, const std::string& file, Vec2 at) {
    return createSprite(parent, file, at);
}

// A uniform draw in [0, 1], the way the drops' timing wants it.
float unitRandom() {
    // The divisor is the largest 32-bit value, so a draw of 0 gives 0 and the largest draw gives
    // 1.
    return static_cast<float>(Director::get().getRandom().next32()) / 4294967295.0f;
}

// The parent holds the emitter once it is added. Callers keep a plain pointer, valid for as long
// as that parent keeps its child.
Ptr<ParticleEmitter> addEmitter(Node* parent, const char* plist, Vec2 at, int z = 0) {
    Ptr<ParticleEmitter> e = ParticleEmitter::create(plist);
    e->setPosition(at);
    parent->addChild(e, z);
    return e;
}

} // namespace

SpaView::SpaView() : ToolActivity(kNoTool) {}

Ptr<Scene> SpaView::createScene() {
    return MakeScene<SpaView>();
}

// Gives null when init fails, so a half-built layer is not handed out.
Ptr<SpaView> SpaView::create() {
    Ptr<SpaView> layer = make<SpaView>();
    if (!layer->init()) return nullptr;
    return layer;
}

bool SpaView::init() {
    if (!GameLayer::init()) return false;
    UnlockNextLevel();
    state_ = {};
    setRoles(toolTable());

    Ptr<HintAnimation> hints = HintAnimation::create();
    if (!hints) return false;
    addChild(hints, kOverlayZ);
    overlay = hints.get();

    Ptr<ClipNode> under = ClipNode::create();
    addChild(under);
    underPanel = under.get();
    buildFace();
    buildPimplesAndRings();
    buildSnapshotAndEyes();
    buildWaterDrops();
    buildPanelAndTools();
    buildInHandTools();
    buildProgressAndClock();

    runAction(act::sequence({act::delay(kFirstHintDelay), act::call([this] { showHandHint(kHandAtSoap); })}));

    FinishSkeleton();
    return true;
}

void SpaView::buildFace() {
    Ptr<ClipNode> behind = ClipNode::create();
    underPanel->addChild(behind);
    behindBride = behind.get();
    background = createGapBackground(behindBride, "spa_bg.jpg");

    const BrideBust bride = BuildBrideBust(underPanel, "spa_characterTowel.png", {295.39f, 836.68f});
    eyeWhite = bride.eyeWhite;
    eyeBall = bride.eyeBall;
    character = bride.bust;
    // Where she is opaque the background never shows.
    behindBride->setCover(character);
    eyeLashes = bride.lashes;
    towel = bride.headwear;
    lips = bride.lips;
    eyebrows = bride.eyebrows;
    dirtMask = addPart(underPanel, "spa_dirtmask.png", {309.39f, 713.88f});
    dirt = addPart(underPanel, "spa_dirt.png", {309.39f, 682.05f});
}

void SpaView::buildPimplesAndRings() {
    std::array<Vec2, kPimpleSpots.size()> spots = kPimpleSpots;
    Random& random = Director::get().getRandom();
    // A fresh bound on every pass; the list is shuffled at least once.
    for (uint32_t pass = 0;; ++pass) {
        const uint32_t bound = random.next32() % 10 + 1;
        if (pass > bound) break;
        random.shuffle(spots.begin(), spots.end());
    }
    for (int i = 0; i < kPimpleCount; ++i)
        pimples.emplace_back(addPart(underPanel, "spa_pimpal.png", spots[i]));

    for (int i = 0; i < kRingCount; ++i) {
        const Vec2 at = i < kPimpleCount ? spots[i] : kParked;
        rings.emplace_back(createSprite(this, "RoundIndication.png", at, {.z = kRingZ}));
    }
    for (const Ptr<Sprite>& ring : rings) {
        ring->setColor(kRingRed);
        ring->setVisible(false);
        ring->runAction(
            act::repeatForever(act::sequence({act::scaleTo(0.7f, 0.3f), act::scaleTo(0.7f, 0.4f)})));
    }

    for (size_t j = 0; j < kHairPictures.size(); ++j)
        browHairs.emplace_back(
            addPart(underPanel, NumberedName(kBrowHairPictures, static_cast<int>(j) + 1), kHairPictures[j]));
    foamMask = addPart(underPanel, "spa_bubblemask.png", {309.39f, 711.22f});
    foamMask->setVisible(false);
}

void SpaView::buildSnapshotAndEyes() {
    rubbing_.build(underPanel, 0, kEraser);
    // The first stamp of a stroke hides the demonstration until the next one.
    rubbing_.onStamp = [this] { overlay->PauseHint(); };

    closedEyes = addPart(underPanel, NumberedName(kClosedEyesPictures, SelectedChar), {309, 735});
    closedEyes->setVisible(false);
    eyes_ = {closedEyes, eyeLashes};

    darkCircleRight = addPart(underPanel, "spa_eyedark.png", {386.18f, 741});
    darkCircleLeft = addPart(underPanel, "spa_eyedark.png", {234.95f, 738});
    darkCircleLeft->setFlippedX(true);
    eyeSliceLeft = addPart(underPanel, "spa_lemonbig.png", {233.86f, 736.18f});
    eyeSliceLeft->setVisible(false);
    eyeSliceRight = addPart(underPanel, "spa_lemonbig.png", {385.38f, 736.44f});
    eyeSliceRight->setVisible(false);

    panel_.makeProbe(this, "Paint_brush2.png", kProbeZ, 1);
}

void SpaView::buildWaterDrops() {
    for (Vec2 at : kWaterDrops) {
        Sprite* drop = addPart(underPanel, "spa_waterdrops.png", at);
        // The drop's animation runs from the start and only opacity 0 hides it. The shower and the
        // steamer reveal a drop by setting its opacity to 255.
        drop->setOpacity(0);
        drop->setScale(0);
        // Hung from its top edge, so it can grow and run down from where it was placed.
        drop->setAnchorPoint({0.5f, 1});
        // Moving the anchor from the centre to the top edge would lower the picture by half its
        // height, so the position is raised by the same amount. A picture 40 high meant for y 825
        // hangs from 845.
        drop->setPosition(at.x, at.y + drop->getContentSize().height / 2);
        const float r1 = unitRandom(), r2 = unitRandom(), r3 = unitRandom();
        // One round waits 1.5 to 3.5 s, grows to a scale of 0.7 to 0.95, and runs down 15 points
        // in 1 to 2 s. It then shrinks to nothing and jumps back up 15, so the drop does not drift
        // over many rounds. The random parts keep the drops out of step.
        drop->runAction(act::repeatForever(act::sequence({
            act::delay(1.5f + 2 * r1),
            act::scaleTo(0.3f, 0.7f + 0.25f * r2),
            act::moveBy(1 + r3, {0, -15}),
            act::scaleTo(0, 0),
            act::moveBy(0, {0, 15}),
        })));
        waterDrops.emplace_back(drop);
    }
}

void SpaView::buildPanelAndTools() {
    // The spa's own shelf is taller than the one the other scenes share: it goes on below its
    // design rows far enough for the tallest screen. It stands by those design rows, as the
    // shared shelf does, and only the part down to the screen's bottom edge shows.
    panel = addPart(this, "spa_toolshelf.png", {0, 0});
    const float h = kShelfDesignHeight;
    panel->setTextureRect({0, 0, 852, h});
    panel->setAnchorPoint({0.5f, 1});
    panel->setPosition(320, 205 + h / 2);
    // Reaches down to the physical bottom edge however tall the screen is.
    const float minY = panel->getBoundingBox().minY();
    panel->setTextureRect({0, 0, 852, h + (iGapY + minY) / iScaleY});
    // The panel is opaque: the face, the snapshot and the background need no drawing under it.
    underPanel->setCover(panel);

    panel_.build(this, kTools, 0, 0, kSlideTime);
    // Groups 2 to 5 wait off the right edge.
    const float w = Director::get().getWinSize().width;
    for (int k = kMaskBowl1; k < kToolCount; ++k)
        tool(k)->setPositionX(toolHome(k).x + 2 * w);
    panel_.setReady(kSoap);
}

void SpaView::buildInHandTools() {
    const auto size = [this](int k) { return inHand(k)->getContentSize(); };
    // Most emitters are children of the in-hand pictures and travel with them, so moving the tool
    // needs no extra code for its particles.
    soapBubbles =
        addEmitter(inHand(kSoap), "soapBubbles.plist", {size(kSoap).width / 2, size(kSoap).height / 2}).get();
    inHand(kShower)->setOpacity(kIdle);
    showerSpray = addEmitter(inHand(kShower), "showerParticle.plist",
                             {0.88f * size(kShower).width, 0.94f * size(kShower).height}, 1)
                      .get();
    // It sprays only while the shower is in the hand.
    showerSpray->setVisible(false);
    steamPuff = addEmitter(inHand(kSteamer), "drier.plist", {80, 80}).get();
    // Belongs to the layer and not to the remover, because the burst has to stay at the pimple
    // while the tool moves on. PimpleAction places and restarts it.
    pimpleBurst = addEmitter(this, "Pimple.plist", kParked).get();
    powderStars = addEmitter(inHand(kPowderPuff), "ToolStar.plist",
                             {size(kPowderPuff).width / 2, size(kPowderPuff).height / 2}, -1)
                      .get();
}

void SpaView::buildProgressAndClock() {
    bar_.build(this, kProgress);

    Ptr<Layer> clock = Layer::create();
    clock->setScale(0.3f);
    clock->setPosition(-950, 0);
    addChild(clock, kClockZ);
    clockLayer = clock.get();
    clockFace = createSprite(clockLayer, "CommonClock.png", Vec2{1009, 706}, {.z = 10});
    minuteHand = createSprite(clockLayer, "CommonClockMinut.png", Vec2{1011, 652}, {.z = 100});
    minuteHand->setAnchorPoint({0.5f, 0});
    hourHand = createSprite(clockLayer, "CommonClockHour.png", Vec2{1011, 652}, {.z = 100});
    hourHand->setAnchorPoint({0.5f, 1});
    clockCentre = createSprite(clockLayer, "CommonCenter.png", Vec2{1011, 652}, {.z = 100});
}

} // namespace salon
