// The hand: its set-up and every tap on it.

#include "nails/NailHand.h"

#include "state/Globals.h"
#include "state/LookRecord.h"
#include "state/StoredSettings.h"
#include "common/HintAnimation.h"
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

using namespace eng;
using namespace nails;

namespace {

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
constexpr std::array<AccessoryLook, NailHand::kAccessoryCount> kAccessories{{
    {"NARing.png", {578, 460}, {314.33f, 638}, LookRecord::HandAccessorySlot(LookRecord::kRing)},
    {"NABracelate.png", {578, 330}, {313.53f, 172}, LookRecord::HandAccessorySlot(LookRecord::kBracelet)},
    {"NASticker.png", {578, 200}, {320, 425}, LookRecord::HandAccessorySlot(LookRecord::kSticker)},
}};

Vec2 lowered(Vec2 p) {
    return {p.x, p.y - iGapY};
}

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
    background = backdrop.background;
    overlay = backdrop.overlay;
    if (!overlay) return false;
    // Nothing to finish first: the way on shows at once, next to the way back.
    overlay->nextButton->setScale(1);

    const Vec2 next = overlay->nextButton->getPosition();
    shareButton = createSprite(this, "Share.png", Vec2{next.x, next.y - 100}, {.z = kButtonZ});
    shareButton->setScale(1.2f);
    fingerButton = createSprite(this, "NAFingerButton.png", Vec2{0, 0}, {.z = kButtonZ});
    fingerButton->setPosition(fingerButton->getContentSize().width * 0.6f,
                              overlay->menuButton->getPositionY() - 100);

    buildHand();
    buildAccessories();
    FinishSkeleton();
    return true;
}

void NailHand::buildHand() {
    hand = createSprite(this, "NAHand.png", lowered({318, 440}));
    for (size_t i = 0; i < nails.size(); ++i) {
        nails[i] = createSprite(this, kBareNail, lowered(kNailSpots[i].at), {.scale = kNailScale});
        nails[i]->setRotation(kNailSpots[i].rotation);
    }
    if (isFromNailArt) showSavedDesign();
}

void NailHand::showSavedDesign() {
    // A design that cannot be read (removed, cut short) leaves the bare nails, logged once.
    Ptr<Texture> design = Director::get().getTextureCache().addImage(WrittenPath(kFinalNailFile));
    if (!design || design->isStandIn()) return;
    for (Sprite* nail : nails)
        nail->setTexture(design);
}

void NailHand::buildAccessories() {
    for (size_t k = 0; k < kAccessories.size(); ++k) {
        const AccessoryLook& look = kAccessories[k];
        const int item = ItemNo[look.slot];
        // One that is off keeps item 1's picture, hidden.
        accessories[k] =
            createSprite(this, LookRecord::ItemNoPicture(look.slot, item == 0 ? 1 : item), lowered(look.at));
        accessories[k]->setVisible(item != 0);
    }
    for (size_t k = 0; k < kAccessories.size(); ++k)
        accessoryButtons[k] = createSprite(this, kAccessories[k].button, lowered(kAccessories[k].buttonAt));
}

bool NailHand::onTouchBegan(Touch& touch) {
    touchPoint = toLayer(touch);
    if (hit(fingerButton, touchPoint)) {
        // The scene is on its way out: no second way out meanwhile.
        DisableTouch();
        PlayEffect(kClick);
        ShortPressPulse(fingerButton);
        scheduleOnce([](float) { ReplaceScene(NailArt::createScene()); }, kOpenAfterFingerButton,
                     "OpenNailArt");
        return true;
    }
    if (hit(shareButton, touchPoint) && shareButton->getNumberOfRunningActions() == 0) Share();
    for (Sprite* nail : nails) {
        if (!hit(nail, touchPoint)) continue;
        openNailArt();
        return true;
    }
    for (size_t k = 0; k < accessoryButtons.size(); ++k) {
        if (!hit(accessoryButtons[k], touchPoint) || accessoryButtons[k]->getNumberOfRunningActions() != 0)
            continue;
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

void NailHand::nextAccessory(size_t k) {
    const AccessoryLook& look = kAccessories[k];
    PlayEffect(kClick);
    ShortPressPulse(accessoryButtons[k]);
    const int item = LookRecord::CycleItemNo(look.slot);
    Sprite* worn = accessories[k];
    if (item != 0) worn->setTexture(LookRecord::ItemNoPicture(look.slot, item));
    worn->setVisible(item != 0);
    ChoiceBurst(this, worn->getPosition());
}

void NailHand::Share() {
    PlayEffect(kClick);
    const float s = shareButton->getScale();
    shareButton->runAction(act::sequence(
        {act::scaleTo(kSharePress, s - 0.1f), act::scaleTo(kSharePress, s), act::delay(kShareBlock)}));

    std::vector<Node*> hidden = {shareButton, overlay, fingerButton};
    hidden.insert(hidden.end(), accessoryButtons.begin(), accessoryButtons.end());
    ShareScene(this, {this}, hidden);
}
