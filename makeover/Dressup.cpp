#include "makeover/Dressup.h"

#include "state/Globals.h"
#include "common/HintAnimation.h"
#include "common/SharePicture.h"
#include "common/Sound.h"
#include "common/SpriteHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

using namespace eng;

namespace {

constexpr Size kItemListSize{110, 700};
constexpr Vec2 kToolsAway{-500, 0};
constexpr Vec2 kPanelsAway{500, 0};

} // namespace

Ptr<Scene> Dressup::createScene() {
    return MakeScene<Dressup>();
}

Ptr<Dressup> Dressup::create() {
    Ptr<Dressup> layer = make<Dressup>();
    if (!layer->init()) return nullptr;
    return layer;
}

bool Dressup::init() {
    if (!GameLayer::init()) return false;
    currentSlot = kToolTable[1].slot;
    currentTool = 1;
    itemsReady = true;
    badgeScale = 0.75f;

    if (!StartActivity()) return false;
    const Size win = Director::get().getWinSize();
    const float w = doneButton->getContentSize().width;
    doneButton->setPosition(win.width - w * 0.6f, win.height + iGapY - w * 0.6f);

    AddBackground("DressupBg.jpg", this);

    buildTools();
    CreateCharacter();
    LockItems();
    panel = createSprite(this, "DressupPenal.png", {iGapX + 626.86f, 642.11f});
    buildItemList();
    unlockupdate();
    PulseForever(tools[1]);

    FinishSkeleton();
    scheduleUpdate();
    return true;
}

void Dressup::buildTools() {
    for (int i = 1; i <= kTools; ++i) {
        Sprite* tool = createSprite(this, NumberedName(kToolPictures, i),
                                    {60 - iGapX, 980 - 105 * static_cast<float>(i - 1)}, {.scale = 1.0f});
        tool->setTag(kToolTable[static_cast<size_t>(i)].slot);
        tools[static_cast<size_t>(i)] = tool;
    }
    tools[kTools]->setScale(0);
}

void Dressup::CreateCharacter() {
    bride = BuildDressedBride(this, /*withCorsage=*/false);
    for (int tool = 1; tool <= kOfferedTools; ++tool)
        changedBy(tool)->setTag(kUntouched);
}

void Dressup::buildItemList() {
    BuildItemList(kItemListSize, {iGapX + 820, 295});
    itemList->setSwallowTouches(false);
    for (int i = 1; i <= kItems; ++i) {
        ui::Button* button = AddItemButton(i, "DressupThumb.png");
        const Size size = button->getContentSize();
        Ptr<Sprite> image = Sprite::create(ItemPicture(1, i));
        image->setPosition(size.width * 0.5f, size.height * 0.4f);
        image->setScale(kToolTable[1].thumbScale);
        button->addChild(image);
        itemImages[static_cast<size_t>(i)] = image.get();
    }
}

bool Dressup::onTouchBegan(Touch& touch) {
    touchPoint = toLayer(touch);
    if (!itemsReady) return true;
    if (hits(doneButton, touch) && doneButton->getOpacity() == 255) {
        PlayEffect("Other button.mp3");
        doneButton->setOpacity(254);
        DoneAction();
    }
    for (int k = 1; k <= kOfferedTools; ++k) {
        if (k != currentTool && hits(tools[static_cast<size_t>(k)], touch)) {
            PickTool(k);
            break;
        }
    }
    if (hits(shareButton, touch) && shareButton->getNumberOfRunningActions() == 0) {
        Share([this] { ShareScene(this, {this}, {shareButton, overlay, itemList}); });
    }
    return true;
}

void Dressup::PickTool(int tool) {
    for (int k = 1; k <= kOfferedTools; ++k) {
        tools[static_cast<size_t>(k)]->stopAllActions();
        tools[static_cast<size_t>(k)]->setScale(1);
    }
    PlayEffect("Tap Button New.mp3");
    currentTool = tool;
    PulseForever(tools[static_cast<size_t>(tool)]);
    currentSlot = tools[static_cast<size_t>(tool)]->getTag();
    SlideListAround([this] { ReloadItems(); });
}

void Dressup::ReloadItems() {
    itemList->scrollToTop(0.1f, false);
    for (int i = 1; i <= kItems; ++i) {
        Sprite* image = itemImages[static_cast<size_t>(i)];
        image->setScale(1);
        image->setTexture(ItemPicture(currentTool, i));
        image->setScale(kToolTable[static_cast<size_t>(currentTool)].thumbScale);
    }
    unlockupdate();
}

Sprite* Dressup::changedBy(int tool) const {
    switch (tool) {
    case 1:
        return bride.face.layers[1];
    case 2:
        return bride.face.layers[9];
    case 3:
        return bride.garments[1];
    case 4:
        return bride.garments[2];
    case 5:
        return bride.garments[3];
    case 6:
        return bride.garments[7];
    case 7:
        return bride.garments[4];
    case 8:
        return bride.garments[5];
    default:
        return nullptr;
    }
}

void Dressup::ChangeItem(int item) {
    Sprite* changed = changedBy(currentTool);
    if (!changed) return;
    changed->setTexture(ItemPicture(currentTool, item));
    changed->setVisible(true);
    if (!(currentTool == 1 && changed->getTag() == kCelebrated)) changed->setTag(kApplied);
    if (currentTool == 3) {
        isDress = true;
        WearOutfit(bride);
    } else if (currentTool == 4 || currentTool == 5) {
        WearTwoPiece();
    }
}

void Dressup::WearTwoPiece() {
    isDress = false;
    bride.garments[LookRecord::kUpperPart]->setTag(kApplied);
    bride.garments[LookRecord::kLowerPart]->setTag(kApplied);
    WearOutfit(bride);
}

void Dressup::PlayParticle() {
    PlayEffect("ToolDone.mp3");
    AddBurst("ToolDone.plist", kToolTable[static_cast<size_t>(currentTool)].burst);
}

void Dressup::ViewComplete() {
    for (int tool : {1, 2, 6, 7, 8})
        if (changedBy(tool)->getTag() != kApplied) return;
    if (bride.garments[1]->getTag() != kApplied && bride.garments[2]->getTag() != kApplied) return;
    changedBy(1)->setTag(kCelebrated);
    doneButton->setScale(1);
    PulseForever(doneButton);
    Celebrate();
}

void Dressup::DoneAction() {
    Celebrate();
    overlay->menuButton->setScale(0);
    shareButton->setScale(1);
    overlay->nextButton->setScale(1);
    overlay->ShowNextButton(0.0f);
    doneButton->stopAllActions();
    doneButton->setScale(0);
    for (int k = 1; k <= kTools; ++k)
        tools[static_cast<size_t>(k)]->runAction(act::moveBy(0.3f, kToolsAway));
    panel->runAction(act::moveBy(0.3f, kPanelsAway));
    itemList->runAction(act::moveBy(0.3f, kPanelsAway));
}
