/*
 * Runs the dress-up on top of the shared activity: it builds the tool column, the bride and the
 * item list, then turns a tap on a tool into a change of list and a tap on an item into a new
 * texture on the bride. progress_.list ties these together: pickTool sets it, and showItem,
 * playItemBurst and reloadItems read it to find their row in kToolTable. Once checkComplete finds
 * the look done, celebrateLook starts the Done button's pulse, and a tap on Done ends in
 * finishLook.
 */
#include "makeover/Dressup.h"

#include "common/HintAnimation.h"
#include "common/SharePicture.h"
#include "common/Sound.h"
#include "common/SpriteHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "state/Globals.h"

namespace salon {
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
    // List and slot change together here and in pickTool: a tap edits the slot, while its picture
    // is chosen by the list.
    progress_.slot = kToolTable[1].slot;
    progress_.list = 1;
    progress_.itemsReady = true;
    badgeScale_ = 0.75f;

    // Makes the overlay and the Done button, so it has to come before the button is placed below.
    if (!startActivity()) return false;
    const Size win = Director::get().getWinSize();
    Sprite* doneButton = pictures_.doneButton;
    const float w = doneButton->getContentSize().width;
    doneButton->setPosition(win.width - w * 0.6f, win.height + iGapY - w * 0.6f);

    addBackground("DressupBg.jpg", this);

    buildTools();
    createBride();
    lockItems();
    dressup_.panel = createSprite(this, "DressupPenal.png", {iGapX + 626.86f, 642.11f});
    buildItemList();
    // Needs lockItems for the lock state and buildItemList for the badges it scales.
    updateLockBadges();
    pulseForever(dressup_.tools[1]);

    FinishSkeleton();
    scheduleUpdate();
    return true;
}

void Dressup::buildTools() {
    for (int i = 1; i <= kTools; ++i) {
        Sprite* tool = createSprite(this, NumberedName(kToolPictures, i),
                                    {60 - iGapX, 980 - 105 * static_cast<float>(i - 1)}, {.scale = 1.0f});
        tool->setTag(kToolTable[static_cast<size_t>(i)].slot);
        dressup_.tools[static_cast<size_t>(i)] = tool;
    }
    dressup_.tools[kTools]->setScale(0);
}

void Dressup::createBride() {
    dressup_.bride = BuildDressedBride(this, /*withCorsage=*/false);
    for (int tool = 1; tool <= kOfferedTools; ++tool)
        changedBy(tool)->setTag(kUntouched);
}

void Dressup::buildItemList() {
    buildItemListAt(kItemListSize, {iGapX + 820, 295});
    pictures_.itemList->setSwallowTouches(false);
    for (int i = 1; i <= kItems; ++i) {
        ui::Button* button = addItemButton(i, "DressupThumb.png");
        const Size size = button->getContentSize();
        Ptr<Sprite> image = Sprite::create(itemPicture(1, i));
        image->setPosition(size.width * 0.5f, size.height * 0.4f);
        image->setScale(kToolTable[1].thumbScale);
        button->addChild(image);
        dressup_.itemImages[static_cast<size_t>(i)] = image.get();
    }
}

bool Dressup::onTouchBegan(Touch& touch) {
    touchPoint = toLayer(touch);
    if (!progress_.itemsReady) return true;
    if (hits(pictures_.doneButton, touch) && doneReady()) {
        PlayEffect("Other button.mp3");
        pictures_.doneButton->setOpacity(254);
        finishLook();
    }
    for (int k = 1; k <= kOfferedTools; ++k) {
        if (k != progress_.list && hits(dressup_.tools[static_cast<size_t>(k)], touch)) {
            pickTool(k);
            break;
        }
    }
    if (hits(pictures_.shareButton, touch) && shareReady()) {
        share([this] {
            ShareScene(this, {this}, {pictures_.shareButton, pictures_.overlay, pictures_.itemList});
        });
    }
    return true;
}

void Dressup::pickTool(int tool) {
    // Every tool is reset first because pulseForever swings around the scale it finds: a tool
    // caught at 0.95 would from then on pulse between 0.85 and 0.95.
    for (int k = 1; k <= kOfferedTools; ++k) {
        dressup_.tools[static_cast<size_t>(k)]->stopAllActions();
        dressup_.tools[static_cast<size_t>(k)]->setScale(1);
    }
    PlayEffect("Tap Button New.mp3");
    progress_.list = tool;
    pulseForever(dressup_.tools[static_cast<size_t>(tool)]);
    progress_.slot = kToolTable[static_cast<size_t>(tool)].slot;
    // The list number is already the new one while the old pictures slide out. itemsReady is off
    // for that time, so no tap can apply an item under the wrong picture.
    slideListAround([this] { reloadItems(); });
}

void Dressup::reloadItems() {
    pictures_.itemList->scrollToTop(0.1f, false);
    const int tool = progress_.list;
    for (int i = 1; i <= kItems; ++i) {
        Sprite* image = dressup_.itemImages[static_cast<size_t>(i)];
        image->setScale(1);
        image->setTexture(itemPicture(tool, i));
        image->setScale(kToolTable[static_cast<size_t>(tool)].thumbScale);
    }
    // Locks are kept by list, so the same five badges have to be set again for the new tool.
    updateLockBadges();
}

Sprite* Dressup::changedBy(int tool) const {
    if (tool < 1 || tool > kTools) return nullptr;
    const Tool& row = kToolTable[static_cast<size_t>(tool)];
    const DressedBride& bride = dressup_.bride;
    if (row.faceLayer > 0) return bride.face.layers[static_cast<size_t>(row.faceLayer)];
    if (row.garment > 0) return bride.garments[static_cast<size_t>(row.garment)];
    return nullptr;
}

void Dressup::showItem(int item) {
    const int tool = progress_.list;
    Sprite* changed = changedBy(tool);
    if (!changed) return;
    changed->setTexture(itemPicture(tool, item));
    changed->setVisible(true);
    // Set for item 0 too, so taking something off also counts as having used this tool; nothing
    // here clears it again.
    progress_.applied[static_cast<size_t>(tool)] = true;
    // The picture of tool 1 carries kCelebrated once the look is complete, and a later change must
    // not overwrite that tag.
    if (!(tool == 1 && progress_.celebrated)) changed->setTag(kApplied);
    if (tool == 3) {
        isDress = true;
        WearOutfit(dressup_.bride);
    } else if (tool == 4 || tool == 5) {
        wearTwoPiece();
    }
}

void Dressup::wearTwoPiece() {
    isDress = false;
    // Both pieces count as put on, whichever was chosen.
    progress_.applied[4] = progress_.applied[5] = true;
    dressup_.bride.garments[LookRecord::kUpperPart]->setTag(kApplied);
    dressup_.bride.garments[LookRecord::kLowerPart]->setTag(kApplied);
    WearOutfit(dressup_.bride);
}

void Dressup::playItemBurst() {
    PlayEffect("ToolDone.mp3");
    addBurst("ToolDone.plist", kToolTable[static_cast<size_t>(progress_.list)].burst);
}

// May run after each item put on; celebrated lets the celebration happen once. Tools 1, 2, 6, 7
// and 8 are required, plus an outfit. wearTwoPiece sets entries 4 and 5 together, so testing 4 is
// enough: with only tool 5 used, entry 4 is true as well.
void Dressup::checkComplete() {
    if (progress_.celebrated) return;
    for (int tool : {1, 2, 6, 7, 8})
        if (!progress_.applied[static_cast<size_t>(tool)]) return;
    // The dress, or the two-piece outfit.
    if (!progress_.applied[3] && !progress_.applied[4]) return;
    changedBy(1)->setTag(kCelebrated);
    celebrateLook();
}

void Dressup::finishLook() {
    // From here endSlide keeps listInPlace off and doneReady refuses a second tap.
    progress_.finished = true;
    progress_.listInPlace = false;
    celebrate();
    HintAnimation* overlay = pictures_.overlay;
    overlay->menuButton->setScale(0);
    pictures_.shareButton->setScale(1);
    overlay->nextButton->setScale(1);
    overlay->ShowNextButton(0.0f);
    // The pulse has to stop before the scale goes to 0, or its next step would make the button
    // visible and tappable again.
    pictures_.doneButton->stopAllActions();
    pictures_.doneButton->setScale(0);
    for (int k = 1; k <= kTools; ++k)
        dressup_.tools[static_cast<size_t>(k)]->runAction(act::moveBy(0.3f, kToolsAway));
    dressup_.panel->runAction(act::moveBy(0.3f, kPanelsAway));
    pictures_.itemList->runAction(act::moveBy(0.3f, kPanelsAway));
}

} // namespace salon
