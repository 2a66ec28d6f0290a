// The nail art: its set-up, the taps on its buttons and the change of shape.

#include "nails/NailArt.h"

#include "common/HintAnimation.h"
#include "common/PressPulse.h"
#include "common/Sound.h"
#include "common/SpriteHelpers.h"
#include "engine/core/ClipNode.h"
#include "engine/core/Director.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "nails/NailStudio.h"
#include "state/Globals.h"
#include "state/LookRecord.h"

#include <nlohmann/json.hpp>

namespace salon {
using namespace eng;
using namespace nails;

namespace {

constexpr int kFinishZ = 100;
// Below its siblings in underCover, so the finger and the nail are painted over the mask there.
constexpr int kMaskZ = -10;
constexpr int kCoverZ = 2;
constexpr int kButtonZ = 5;
// The outline erases the cover where it is opaque: the nail's hole.
constexpr BlendFunc kPunch{gl::kZero, gl::kOneMinusSrcAlpha};
// Indexed like nailLayers. Glitter at 120 of 255 (about 47%) and pattern at 100 (about 39%) let
// the colour beneath them show through.
constexpr std::array<uint8_t, NailArt::kLayerCount> kLayerOpacity{255, 120, 100, 255, 255};

struct ToolLook {
    const char* picture;
    float y;
};
// The row's index is also the index into nailLayers and layerPressed_, and plus one it is the
// layer number given to NailArtSlot, so the order of the rows must not change alone.
constexpr std::array<ToolLook, NailArt::kLayerCount> kTools{{
    {"NAColorButton.png", 928},
    {"NAGlitterButton.png", 790},
    {"NAPatternButton.png", 652},
    {"NADimondButton.png", 514},
    {"NABowButton.png", 376},
}};
constexpr float kToolX = 575;
constexpr float kShapeY = 240;

// With iGapY at 50, a height of 792 becomes 742.
Vec2 lowered(Vec2 p) {
    return {p.x, p.y - iGapY};
}

// Where layer f (index 0 to 4) stands: the gems and the bows have their own spots.
Vec2 layerSpot(size_t f) {
    if (f == 3) return lowered({320, 570});
    if (f == 4) return lowered({320, 815});
    return lowered(NailArt::kNailCentre);
}

// A bounding box is in the coordinates of the node's parent. The buttons are direct children of
// this layer, so p has to be a point in the layer's coordinates.
bool hit(const Node* node, Vec2 p) {
    return node->getBoundingBox().containsPoint(p);
}

void emptyTextureCache() {
    TextureCache& cache = Director::get().getTextureCache();
    cache.removeAllTextures();
    cache.removeUnusedTextures();
}

} // namespace

Ptr<Scene> NailArt::createScene() {
    return MakeScene<NailArt>();
}

bool NailArt::init() {
    if (!GameLayer::init()) return false;

    const Size win = Director::get().getWinSize();
    Ptr<ClipNode> under = ClipNode::create();
    addChild(under);
    pictures_.underCover = under.get();
    const Backdrop backdrop = BuildBackdrop(this, pictures_.underCover);
    pictures_.background = backdrop.background;
    pictures_.overlay = backdrop.overlay;
    if (!pictures_.overlay) return false;

    pictures_.finishButton = createSprite(this, "Btnnext.png", Vec2{0, 0}, {.z = kFinishZ});
    const Size own = pictures_.finishButton->getContentSize();
    // The centre stands 0.6 of the button's size in from the edges: a button 100 wide keeps a
    // margin of 10. The height counts from the top of the gap band, not of the window.
    pictures_.finishButton->setPosition(win.width - own.width * 0.6f, win.height + iGapY - own.height * 0.6f);

    pictures_.finger = createSprite(pictures_.underCover, "NAFinger.png", lowered({318, 487}));
    buildNail();
    emptyTextureCache();

    Ptr<RenderTexture> cover =
        RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    cover->setPosition(win.width * 0.5f, win.height * 0.5f);
    addChild(cover, kCoverZ);
    pictures_.maskOverlay = cover.get();
    // Draws the background, the finger and the nail mask, so all three have to exist by now.
    drawCover();

    for (size_t f = 0; f < pictures_.toolButtons.size(); ++f)
        pictures_.toolButtons[f] =
            createSprite(this, kTools[f].picture, lowered({kToolX, kTools[f].y}), {.z = kButtonZ});
    pictures_.shapeButton =
        createSprite(this, "NAShapeButton.png", lowered({kToolX, kShapeY}), {.z = kButtonZ});

    progress_.shape = SelectedNail;
    FinishSkeleton();
    return true;
}

void NailArt::dumpProgress(nlohmann::json& out) const {
    out["shape"] = progress_.shape;
    out["finishing"] = progress_.finishing;
    out["designSaved"] = progress_.designSaved;
}

// Siblings of equal z are drawn in the order they were added, so the order of creation here is the
// stacking of the nail. The pictures come from SelectedNail and ItemNo, so choices already stored
// there appear again.
void NailArt::buildNail() {
    const Vec2 at = lowered(kNailCentre);
    pictures_.nailBase = createSprite(pictures_.underCover, NumberedName(kNailPictures, SelectedNail), at);
    addNailMask();
    for (size_t f = 0; f < pictures_.nailLayers.size(); ++f) {
        // The shine lies over colour, glitter and pattern, under the gems and the bow.
        if (f == 3)
            pictures_.nailShine =
                createSprite(pictures_.underCover, NumberedName(kShinePictures, SelectedNail), at);
        // Layers count from 1 for the record and from 0 here: f = 0, the colour, asks for the slot
        // of layer 1.
        const int slot = LookRecord::NailArtSlot(static_cast<int>(f) + 1);
        const int item = ItemNo[slot];
        // A layer that is off keeps item 1's picture, hidden.
        pictures_.nailLayers[f] = createSprite(
            pictures_.underCover, LookRecord::ItemNoPicture(slot, item == 0 ? 1 : item), layerSpot(f));
        pictures_.nailLayers[f]->setOpacity(kLayerOpacity[f]);
        pictures_.nailLayers[f]->setVisible(item != 0);
    }
}

void NailArt::addNailMask() {
    pictures_.nailMask = createSprite(pictures_.underCover, NumberedName(kOutlinePictures, SelectedNail),
                                      lowered(kNailCentre), {.z = kMaskZ});
    // Each pixel of the cover is multiplied by one minus the outline's alpha: alpha 1 leaves
    // nothing, 0.25 leaves three quarters, so a soft outline gives a soft edge.
    pictures_.nailMask->setBlendFunc(kPunch);
    // The clip follows the mask's bounding box, so it is worked out again for each new mask.
    clipUnderCoverToWhatShows();
}

void NailArt::clipUnderCoverToWhatShows() {
    // The cover is opaque over the window except where the outline punched it: what lies under it
    // shows only in the hole and in the gap bands around the window. The rectangles do not
    // overlap, so each pixel is drawn as it would be without them; the bands reach a little way
    // under the cover's edge so rounding never leaves a seam there.
    const Size win = Director::get().getWinSize();
    constexpr float kPad = 2;
    const Rect hole = pictures_.nailMask->getBoundingBox();
    const float left = -iGapX - kPad, right = win.width + iGapX + kPad;
    const float bottom = -iGapY - kPad, top = win.height + iGapY + kPad;
    // In order: the hole, then the bottom, top, left and right bands. For a 640 by 1136 window
    // with iGapX 0 and iGapY 50, the bottom band runs from -52 to 2 and the top one from 1134 to
    // 1188; the side bands fill 2 to 1134 between them, so they meet without overlapping.
    pictures_.underCover->setClipRects({
        {hole.minX() - kPad, hole.minY() - kPad, hole.size.width + 2 * kPad, hole.size.height + 2 * kPad},
        {left, bottom, right - left, kPad - bottom},
        {left, win.height - kPad, right - left, top - (win.height - kPad)},
        {left, kPad, kPad - left, win.height - 2 * kPad},
        {win.width - kPad, kPad, right - (win.width - kPad), win.height - 2 * kPad},
    });
}

void NailArt::drawCover() {
    // The cover is itself a child of this scaled layer. Its content is drawn at scale 1, or the
    // scale would count twice when the cover is shown.
    setScale(1);
    pictures_.maskOverlay->begin();
    pictures_.maskOverlay->draw(pictures_.background);
    pictures_.maskOverlay->draw(pictures_.finger);
    // Last of the three, because it erases only what is already in the cover.
    pictures_.maskOverlay->draw(pictures_.nailMask);
    pictures_.maskOverlay->end();
    pictures_.maskOverlay->flush();
    setScale(iScaleX, iScaleY);
}

// One touch does one thing: finish is tested first, then the shape, then the layers. Finish needs
// no pressed flag, since finish() turns touch off.
bool NailArt::onTouchBegan(Touch& touch) {
    touchPoint = toLayer(touch);
    if (hit(pictures_.finishButton, touchPoint)) {
        finish();
        return true;
    }
    if (hit(pictures_.shapeButton, touchPoint)) {
        if (!shapePressed_) {
            PlayEffect(kClick);
            PressPulse(pictures_.shapeButton, kShortPressStep, &shapePressed_);
            reshape();
        }
        return true;
    }
    for (size_t f = 0; f < pictures_.toolButtons.size(); ++f) {
        // Each layer has its own flag, so a pulsing glitter button does not hold up the pattern
        // button.
        if (!hit(pictures_.toolButtons[f], touchPoint) || layerPressed_[f]) continue;
        nextLayerItem(f);
        break;
    }
    return true;
}

void NailArt::nextLayerItem(size_t f) {
    PlayEffect(kClick);
    PressPulse(pictures_.toolButtons[f], kShortPressStep, &layerPressed_[f]);
    const int slot = LookRecord::NailArtSlot(static_cast<int>(f) + 1);
    const int item = LookRecord::CycleItemNo(slot);
    Sprite* layer = pictures_.nailLayers[f];
    // Item 0 means the layer is off, so no picture is looked up for it; the last one stays on the
    // hidden sprite.
    if (item != 0) layer->setTexture(LookRecord::ItemNoPicture(slot, item));
    layer->setVisible(item != 0);
    ChoiceBurst(this, layer->getPosition());
}

// The record changes first, because the nail, outline and shine pictures below are all chosen by
// the new SelectedNail.
void NailArt::reshape() {
    // A new shape starts bare.
    LookRecord::ChangeNailShape();
    for (Sprite* layer : pictures_.nailLayers)
        layer->setVisible(false);
    pictures_.nailBase->setTexture(NumberedName(kNailPictures, SelectedNail));
    // addNailMask overwrites the pointer, so the old mask has to leave the tree before that, or it
    // would stay there with nothing pointing to it.
    pictures_.nailMask->removeFromParent();
    addNailMask();
    // Back to item 1, hidden, the same state buildNail gives a layer that is off.
    for (size_t f = 0; f < pictures_.nailLayers.size(); ++f)
        pictures_.nailLayers[f]->setTexture(
            LookRecord::ItemNoPicture(LookRecord::NailArtSlot(static_cast<int>(f) + 1), 1));
    pictures_.nailShine->setTexture(NumberedName(kShinePictures, SelectedNail));
    progress_.shape = SelectedNail;

    // The cover is emptied before it is drawn again, so nothing of the old shape's hole carries
    // over.
    pictures_.maskOverlay->clear({0, 0, 0, 0});
    drawCover();
}

} // namespace salon
