/*
 * Builds the makeup screen and keeps one face layer for each category from 1 to 9, with index 0
 * left empty in the category arrays. The category in progress_.list steers the rest:
 * selectCategory changes it, reloadItems redraws the item buttons for it, and showItem and
 * playItemBurst act on it. showItem marks a category as applied, and checkComplete celebrates once
 * all of them are marked. finishLook then clears the working panels away and leaves the face for
 * sharing and the next button.
 */
#include "makeover/MakeOver.h"

#include "common/HintAnimation.h"
#include "common/PressPulse.h"
#include "common/SharePicture.h"
#include "common/Sound.h"
#include "common/SpriteHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/core/ClipNode.h"
#include "engine/core/Director.h"
#include "state/Globals.h"

#include <vector>

namespace salon {
using namespace eng;

namespace {

constexpr float kItemPress = 0.2f;
constexpr Size kItemListSize{110, 1300};
constexpr Size kButtonSize{100, 100};
constexpr float kBarHeight = 285;
constexpr Vec2 kPanelsAway{500, 0};
// The bar sits at y 150 and is 285 high, so its top is at 435; a move of 500 down takes it to -65,
// past the lower edge of the screen.
constexpr Vec2 kBarAway{0, -500};

// Where the sparkles of each category land on the face.
const std::array<std::vector<Vec2>, MakeOver::kCategories + 1> kBursts = {{
    {},
    {{302, 900}},
    {{235, 736}, {384, 736}},
    {{180, 634}, {440, 634}},
    {{222, 761}, {395, 761}},
    {{224, 775}, {400, 775}},
    {{213, 640}, {407, 640}},
    {{232, 793}, {386, 793}},
    {{309, 617}},
    {{311, 445}},
}};

// The lowest item's height in the list, by category: the thumbnails of each category are drawn
// a little differently.
float itemOffset(int category) {
    switch (category) {
    case 1:
        return 20;
    case 3:
    case 8:
    case 9:
        return 15;
    default:
        return 5;
    }
}

} // namespace

Ptr<Scene> MakeOver::createScene() {
    return MakeScene<MakeOver>();
}

// A failed init gives nullptr, and the half-built layer goes with its Ptr.
Ptr<MakeOver> MakeOver::create() {
    Ptr<MakeOver> layer = make<MakeOver>();
    if (!layer->init()) return nullptr;
    return layer;
}

// Sets up the progress state first, then the pictures from back to front. The raw pointers kept in
// makeup_ do not own anything; the nodes live as children of this layer or of underPanel.
bool MakeOver::init() {
    if (!GameLayer::init()) return false;
    progress_.list = 1;
    progress_.slot = LookRecord::MakeupSlot(1);
    // While this is false, selectCategory drops every tap, so the list can't be changed under
    // items that are not ready.
    progress_.itemsReady = false;
    badgeScale_ = 0.7f;
    if (!startActivity()) return false;

    // The done button hangs 100 units below the menu button, so it follows wherever the overlay
    // has placed that one.
    pictures_.doneButton->setPosition(pictures_.overlay->menuButton->getPosition() - Vec2{0, 100});
    // The background and the face lie under the panel, which is opaque: what it hides of them
    // is never drawn.
    Ptr<ClipNode> under = ClipNode::create();
    addChild(under);
    makeup_.underPanel = under.get();
    addBackground("MakeupBg.jpg", makeup_.underPanel);

    // The face has a layer of its own, so onTouchBegan can hand the whole face to ShareScene as
    // one node.
    Ptr<Layer> faceHolder = Layer::create();
    makeup_.underPanel->addChild(faceHolder);
    makeup_.characterLayer = faceHolder.get();
    makeup_.face = BuildMakeupFace(makeup_.characterLayer, NumberedName(kBustPictures, SelectedChar));
    for (int c = 1; c <= kCategories; ++c)
        makeup_.face.layers[static_cast<size_t>(c)]->setTag(kUntouched);

    lockItems();
    makeup_.subPanel = createSprite(this, "MakeupSubPanel.png", {iGapX + 595.26f, 640.42f});
    buildItemList();

    Sprite* panel = createSprite(this, "spa_panel.png", {320, 140});
    makeup_.panel = panel;
    // The anchor moves to the top edge and the position to 140 plus half the height, so a panel
    // 300 high has its top at 290. The 2 * iGapY added to the rectangle then extends the panel
    // downwards and leaves that top edge where it is.
    panel->setAnchorPoint({0.5f, 1});
    const Size panelSize = panel->getContentSize();
    panel->setPositionY(140 + panelSize.height * 0.5f);
    panel->setTextureRect({0, 0, panelSize.width, panelSize.height + 2 * iGapY});
    makeup_.underPanel->setCover(panel);
    buildCategoryBar();

    FinishSkeleton();
    scheduleUpdate();
    return true;
}

// Starts with the thumbnails of category 1, matching the progress_.list set in init. These buttons
// are reused for the other categories: reloadItems just gives them new pictures and positions.
void MakeOver::buildItemList() {
    buildItemListAt(kItemListSize, {iGapX + 820, 380});
    for (int i = 1; i <= kItems; ++i)
        addItemButton(i, thumbPicture(1, i));
    // Comes after the loop, when the item buttons exist.
    updateLockBadges();
}

void MakeOver::buildCategoryBar() {
    const Size win = Director::get().getWinSize();
    Ptr<ui::ScrollView> bar = ui::ScrollView::create();
    bar->setDirection(ui::ScrollView::Direction::Horizontal);
    bar->setContentSize({win.width, kBarHeight});
    bar->setPosition(0, 150);
    bar->setBounceEnabled(true);
    bar->setTouchEnabled(true);
    // On a window 640 wide the inner width is 1870. The last button, category 9, is centred at 150
    // + 200 * 8 = 1750, which leaves 120 to its right.
    bar->setInnerContainerSize({3 * win.width - 50, kBarHeight});
    bar->setScrollBarEnabled(false);
    bar->setSwallowTouches(false);
    addChild(bar);
    ui::ScrollView* categoryBar = bar.get();
    makeup_.categoryBar = categoryBar;
    // The bar sweeps past once, so the child sees there is more of it.
    categoryBar->scrollToRight(0.01f, false);
    // The half second lets the bar be seen at its right end before it glides back for one second.
    scheduleOnce([categoryBar](float) { categoryBar->scrollToLeft(1.0f, false); }, 0.5f, "SweepCategories");

    auto& categoryButtons = makeup_.categoryButtons;
    for (int i = 1; i <= kCategories; ++i) {
        Ptr<ui::Button> button = ui::Button::create(NumberedName(kCategoryPictures, i));
        button->setScale(1);
        button->setTouchEnabled(true);
        button->setTag(i);
        button->setContentSize(kButtonSize);
        button->setPressedActionEnabled(false);
        // The category number is captured by value, so the handler does not depend on the button's
        // tag.
        button->setTouchCallback([this, i](ui::Button* b, ui::TouchEventType e) { selectCategory(b, i, e); });
        button->setPosition(150 + 200 * static_cast<float>(i - 1), 142.5f);
        categoryBar->addChild(button);
        categoryButtons[static_cast<size_t>(i)] = button.get();
    }
    // The first ones stand closer together, where the bar starts.
    categoryButtons[1]->setPosition(100, 122.5f);
    categoryButtons[2]->setPosition(280, 122.5f);
    // Button 3 goes from 550 to 515. With button 2 at 280 and button 4 at 750, the gaps on both
    // sides of it are 235.
    categoryButtons[3]->setPositionX(categoryButtons[3]->getPositionX() - 35);
    for (int i : {4, 6})
        categoryButtons[static_cast<size_t>(i)]->setPositionY(122.5f);
}

// Acts when the finger lifts, and ignores the category already shown. The new category is stored
// before the list slides, because reloadItems reads progress_.list when slideListAround calls it
// back.
void MakeOver::selectCategory(ui::Button* button, int category, ui::TouchEventType event) {
    if (event != ui::TouchEventType::Ended || !progress_.itemsReady || category == progress_.list) return;
    PlayEffect("Tap Button New.mp3");
    progress_.list = category;
    progress_.slot = LookRecord::MakeupSlot(progress_.list);
    PressPulse(button, kItemPress);
    slideListAround([this] { reloadItems(); });
}

// Swaps pictures in place; no button is created or removed. Item 2 of category 3 ends up at height
// 15 + 2 * kItemSpacing, since itemOffset gives 15 for that category.
void MakeOver::reloadItems() {
    pictures_.itemList->scrollToTop(0.1f, false);
    const float offset = itemOffset(progress_.list);
    for (int i = 1; i <= kItems; ++i) {
        ui::Button* button = pictures_.itemButtons[static_cast<size_t>(i)];
        button->loadTextureNormal(thumbPicture(progress_.list, i));
        button->setPosition(kItemX, offset + kItemSpacing * static_cast<float>(i));
    }
    updateLockBadges();
}

void MakeOver::showItem(int item) {
    const int category = progress_.list;
    // Entry 0 of the layers is unused, so a category outside 1 to 9 must not reach the arrays
    // below.
    if (category < 1 || category > kCategories) return;
    Sprite* layer = makeup_.face.layers[static_cast<size_t>(category)];
    layer->setTexture(LookRecord::MakeupPicture(category, item));
    layer->setVisible(true);
    progress_.applied[static_cast<size_t>(category)] = true;
    // After the celebration the tag of layer 1 holds kCelebrated. Another item of category 1 must
    // not overwrite it, because checkComplete returns early by then and would not set it again.
    if (!(category == 1 && progress_.celebrated)) layer->setTag(kApplied);
}

void MakeOver::playItemBurst() {
    PlayEffect("ToolDone.mp3");
    // Category 2 gives two bursts, at (235, 736) and (384, 736); category 1 gives a single one.
    for (Vec2 at : kBursts[static_cast<size_t>(progress_.list)])
        addBurst("ToolDone.plist", at);
}

// One category without an applied item ends the check. The celebrated flag keeps later items from
// starting the celebration again.
void MakeOver::checkComplete() {
    if (progress_.celebrated) return;
    for (int c = 1; c <= kCategories; ++c)
        if (!progress_.applied[static_cast<size_t>(c)]) return;
    makeup_.face.layers[1]->setTag(kCelebrated);
    celebrateLook();
}

bool MakeOver::onTouchBegan(Touch& touch) {
    touchPoint = toLayer(touch);
    if (hits(pictures_.doneButton, touch) && doneReady()) {
        PlayEffect("Other button.mp3");
        pictures_.doneButton->setOpacity(254);
        finishLook();
    } else if (hits(pictures_.shareButton, touch) && shareReady()) {
        // The picture is given the background, the face and the lower panel; the item list, its
        // sub panel and the category bar are left out.
        share([this] { ShareScene(this, {pictures_.background, makeup_.characterLayer, makeup_.panel}); });
    }
    return true;
}

void MakeOver::finishLook() {
    progress_.finished = true;
    progress_.listInPlace = false;
    pictures_.shareButton->setScale(1);
    pictures_.overlay->ShowNextButton(1.0f);
    // Running actions are stopped before the button is hidden, as a scaling action still at work
    // would bring it back.
    pictures_.doneButton->stopAllActions();
    pictures_.doneButton->setScale(0);
    makeup_.subPanel->runAction(act::moveBy(0.5f, kPanelsAway));
    pictures_.itemList->runAction(act::moveBy(0.5f, kPanelsAway));
    makeup_.categoryBar->runAction(act::moveBy(0.5f, kBarAway));
}

} // namespace salon
