// The hand: its set-up and every tap on it.

#include "nails/NailHand.h"

#include "common/HintAnimation.h"
#include "common/PressPulse.h"
#include "common/SceneFlow.h"
#include "common/SharePicture.h"
#include "common/Sound.h"
#include "common/SpriteHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "nails/NailArt.h"
#include "nails/NailStudio.h"
#include "platform/AdHelper.h"
#include "state/Globals.h"
#include "state/LookRecord.h"
#include "state/StoredSettings.h"

#include <nlohmann/json.hpp>

namespace salon {
using namespace eng;
using namespace nails;

namespace {

// One below the overlay, which BuildBackdrop adds at 100, so the ways back and on stay over these
// buttons.
constexpr int kButtonZ = 99;
constexpr float kNailScale = 0.12f;
constexpr float kOpenAfterFingerButton = 0.5f;
// Share: the press, then a wait on the button during which it takes no second share.
constexpr float kSharePress = 0.2f;
constexpr float kShareBlock = 2.5f;

struct NailSpot {
    Vec2 at;
    float rotation;
};
// On the fingertips of "NAHand.png", before the iGapY shift.
constexpr std::array<NailSpot, NailHand::kNailCount> kNailSpots{{
    {{83.7f, 708.91f}, -24.28f},
    {{220.89f, 823.17f}, -3.95f},
    {{318.27f, 876.13f}, 0},
    {{468.33f, 843}, 12.05f},
    {{546.67f, 597.68f}, 30.95f},
}};

struct AccessoryLook {
    const char* button;
    Vec2 buttonAt;
    Vec2 at;
    // Its look-record slot.
    int slot;
};
// The index k into this table is also the index into progress_.accessoryItems, the accessory
// sprites, their buttons and accessoryPressed_, so the order ring, bracelet, sticker must stay the
// same in all of them.
constexpr std::array<AccessoryLook, NailHand::kAccessoryCount> kAccessories{{
    {"NARing.png", {578, 460}, {314.33f, 638}, LookRecord::HandAccessorySlot(LookRecord::kRing)},
    {"NABracelate.png", {578, 330}, {313.53f, 172}, LookRecord::HandAccessorySlot(LookRecord::kBracelet)},
    {"NASticker.png", {578, 200}, {320, 425}, LookRecord::HandAccessorySlot(LookRecord::kSticker)},
}};

// With iGapY at 20, the ring's {314.33, 638} becomes {314.33, 618}. The hand, nails, accessories
// and accessory buttons all go through this, so they keep their places relative to one another.
Vec2 lowered(Vec2 p) {
    return {p.x, p.y - iGapY};
}

// The box is in the space of the node's parent, so this suits direct children of the layer, tested
// with a point from toLayer().
bool hit(const Node* node, Vec2 p) {
    return node->getBoundingBox().containsPoint(p);
}

} // namespace

Ptr<Scene> NailHand::createScene() {
    return MakeScene<NailHand>();
}

bool NailHand::init() {
    if (!GameLayer::init()) return false;
    UnlockNextLevel();

    const Backdrop backdrop = BuildBackdrop(this);
    pictures_.background = backdrop.background;
    pictures_.overlay = backdrop.overlay;
    // The share and finger buttons below are placed from the overlay's own buttons, so without an
    // overlay the scene is given up here.
    if (!pictures_.overlay) return false;
    // Nothing to finish first: the way on shows at once, next to the way back.
    pictures_.overlay->nextButton->setScale(1);

    const Vec2 next = pictures_.overlay->nextButton->getPosition();
    pictures_.shareButton = createSprite(this, "Share.png", Vec2{next.x, next.y - 100}, {.z = kButtonZ});
    pictures_.shareButton->setScale(1.2f);
    pictures_.fingerButton = createSprite(this, "NAFingerButton.png", Vec2{0, 0}, {.z = kButtonZ});
    // Placed after creation because its own width is needed: with a centred anchor, 0.6 of the
    // width leaves a tenth of it free at the screen's left edge.
    pictures_.fingerButton->setPosition(pictures_.fingerButton->getContentSize().width * 0.6f,
                                        pictures_.overlay->menuButton->getPositionY() - 100);

    buildHand();
    buildAccessories();
    FinishSkeleton();
    return true;
}

// The hand goes in before the nails so that they draw over it. The saved design comes last, as it
// swaps the texture of nail sprites that must already exist.
void NailHand::buildHand() {
    pictures_.hand = createSprite(this, "NAHand.png", lowered({318, 440}));
    for (size_t i = 0; i < pictures_.nails.size(); ++i) {
        pictures_.nails[i] = createSprite(this, kBareNail, lowered(kNailSpots[i].at), {.scale = kNailScale});
        pictures_.nails[i]->setRotation(kNailSpots[i].rotation);
    }
    if (isFromNailArt) showSavedDesign();
}

// The items go out as an array in table order: [2,0,1] means ring 2, no bracelet and sticker 1.
void NailHand::dumpProgress(nlohmann::json& out) const {
    out["designShown"] = progress_.designShown;
    out["accessoryItems"] = progress_.accessoryItems;
}

void NailHand::showSavedDesign() {
    // A design that cannot be read (removed, cut short) leaves the bare nails, logged once.
    Ptr<Texture> design = Director::get().getTextureCache().addImage(WrittenPath(kFinalNailFile));
    if (!design || design->isStandIn()) return;
    for (Sprite* nail : pictures_.nails)
        nail->setTexture(design);
    // Reached only after all five nails have the design, so an early return above leaves it false
    // and the bare nails in place.
    progress_.designShown = true;
}

// Restores what the look record holds: an ItemNo of 3 gives a visible sprite with picture 3, while
// 0 gives a hidden one. The sprite exists either way, so nextAccessory() can show it without
// creating anything.
void NailHand::buildAccessories() {
    for (size_t k = 0; k < kAccessories.size(); ++k) {
        const AccessoryLook& look = kAccessories[k];
        const int item = ItemNo[look.slot];
        progress_.accessoryItems[k] = item;
        // One that is off keeps item 1's picture, hidden.
        pictures_.accessories[k] =
            createSprite(this, LookRecord::ItemNoPicture(look.slot, item == 0 ? 1 : item), lowered(look.at));
        pictures_.accessories[k]->setVisible(item != 0);
    }
    // A loop of its own, so that the buttons come after all the accessories in child order.
    for (size_t k = 0; k < kAccessories.size(); ++k)
        pictures_.accessoryButtons[k] =
            createSprite(this, kAccessories[k].button, lowered(kAccessories[k].buttonAt));
}

// The finger button is tested first and ends the touch, then share, the nails and the accessory
// buttons. The first nail hit wins, in table order, and at most one accessory changes per touch.
bool NailHand::onTouchBegan(Touch& touch) {
    touchPoint = toLayer(touch);
    if (hit(pictures_.fingerButton, touchPoint)) {
        // The scene is on its way out: no second way out meanwhile.
        DisableTouch();
        PlayEffect(kClick);
        PressPulse(pictures_.fingerButton, kShortPressStep);
        // The half second lets the button's press be seen before the scene is replaced; a tap on a
        // nail goes through openNailArt() without that wait.
        scheduleOnce([](float) { ReplaceScene(NailArt::createScene()); }, kOpenAfterFingerButton,
                     "OpenNailArt");
        return true;
    }
    if (hit(pictures_.shareButton, touchPoint) && !sharing_) share();
    for (Sprite* nail : pictures_.nails) {
        if (!hit(nail, touchPoint)) continue;
        openNailArt();
        return true;
    }
    for (size_t k = 0; k < pictures_.accessoryButtons.size(); ++k) {
        // A button still in its press is passed over, so quick taps cannot skip items.
        if (!hit(pictures_.accessoryButtons[k], touchPoint) || accessoryPressed_[k]) continue;
        nextAccessory(k);
        break;
    }
    return true;
}

void NailHand::openNailArt() {
    // First, so that nothing can tap a second time before the scene goes.
    DisableTouch();
    PlayEffect(kClick);
    ReplaceScene(NailArt::createScene());
}

// The record is advanced first and the sprite then follows the number it returns, so the record,
// progress_ and the picture agree.
void NailHand::nextAccessory(size_t k) {
    const AccessoryLook& look = kAccessories[k];
    PlayEffect(kClick);
    PressPulse(pictures_.accessoryButtons[k], kShortPressStep, &accessoryPressed_[k]);
    const int item = LookRecord::CycleItemNo(look.slot);
    progress_.accessoryItems[k] = item;
    Sprite* worn = pictures_.accessories[k];
    // Item 0 has no picture, so the sprite keeps its last texture while hidden. Going from 5 to 0
    // only hides it; the next tap, to 1, sets a new texture and shows it again.
    if (item != 0) worn->setTexture(LookRecord::ItemNoPicture(look.slot, item));
    worn->setVisible(item != 0);
    ChoiceBurst(this, worn->getPosition());
}

void NailHand::share() {
    PlayEffect(kClick);
    // Read while the button is at rest, which sharing_ ensures: 1.2 shrinks to 1.1 and returns. A
    // share begun in mid-press would take a smaller size as the one to return to.
    const float s = pictures_.shareButton->getScale();
    sharing_ = true;
    // sharing_ clears after 0.2 + 0.2 + 2.5 = 2.9 seconds, whatever became of the share itself.
    pictures_.shareButton->runAction(
        act::sequence({act::scaleTo(kSharePress, s - 0.1f), act::scaleTo(kSharePress, s),
                       act::delay(kShareBlock), act::call([this] { sharing_ = false; })}));

    std::vector<Node*> hidden = {pictures_.shareButton, pictures_.overlay, pictures_.fingerButton};
    hidden.insert(hidden.end(), pictures_.accessoryButtons.begin(), pictures_.accessoryButtons.end());
    ShareScene(this, {this}, hidden);
}

} // namespace salon
