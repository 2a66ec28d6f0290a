#include "makeover/MakeOver.h"

#include "state/Globals.h"
#include "common/HintAnimation.h"
#include "common/SharePicture.h"
#include "common/Sound.h"
#include "common/SpriteHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/core/ClipNode.h"
#include "engine/core/Director.h"

#include <vector>

using namespace eng;

namespace {

constexpr float kItemPress = 0.2f;
constexpr Size kItemListSize{110, 1300};
constexpr Size kButtonSize{100, 100};
constexpr float kBarHeight = 285;
constexpr Vec2 kPanelsAway{500, 0};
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

Ptr<MakeOver> MakeOver::create() {
    Ptr<MakeOver> layer = make<MakeOver>();
    if (!layer->init()) return nullptr;
    return layer;
}

bool MakeOver::init() {
    if (!GameLayer::init()) return false;
    currentCategory = 1;
    itemsReady = false;
    badgeScale = 0.7f;
    if (!StartActivity()) return false;

    doneButton->setPosition(overlay->menuButton->getPosition() - Vec2{0, 100});
    // The background and the face lie under the panel, which is opaque: what it hides of them
    // is never drawn.
    Ptr<ClipNode> under = ClipNode::create();
    addChild(under);
    underPanel = under.get();
    AddBackground("MakeupBg.jpg", underPanel);

    Ptr<Layer> faceHolder = Layer::create();
    underPanel->addChild(faceHolder);
    characterLayer = faceHolder.get();
    face = BuildMakeupFace(characterLayer, NumberedName(kBustPictures, SelectedChar));
    for (int c = 1; c <= kCategories; ++c)
        face.layers[static_cast<size_t>(c)]->setTag(kUntouched);

    LockItems();
    subPanel = createSprite(this, "MakeupSubPanel.png", {iGapX + 595.26f, 640.42f});
    buildItemList();

    panel = createSprite(this, "spa_panel.png", {320, 140});
    panel->setAnchorPoint({0.5f, 1});
    const Size panelSize = panel->getContentSize();
    panel->setPositionY(140 + panelSize.height * 0.5f);
    panel->setTextureRect({0, 0, panelSize.width, panelSize.height + 2 * iGapY});
    underPanel->setCover(panel);
    buildCategoryBar();

    FinishSkeleton();
    scheduleUpdate();
    return true;
}

void MakeOver::buildItemList() {
    BuildItemList(kItemListSize, {iGapX + 820, 380});
    for (int i = 1; i <= kItems; ++i)
        AddItemButton(i, ThumbPicture(1, i));
    unlockupdate();
}

void MakeOver::buildCategoryBar() {
    const Size win = Director::get().getWinSize();
    Ptr<ui::ScrollView> bar = ui::ScrollView::create();
    bar->setDirection(ui::ScrollView::Direction::Horizontal);
    bar->setContentSize({win.width, kBarHeight});
    bar->setPosition(0, 150);
    bar->setBounceEnabled(true);
    bar->setTouchEnabled(true);
    bar->setInnerContainerSize({3 * win.width - 50, kBarHeight});
    bar->setScrollBarEnabled(false);
    bar->setSwallowTouches(false);
    addChild(bar);
    categoryBar = bar.get();
    // The bar sweeps past once, so the child sees there is more of it.
    categoryBar->scrollToRight(0.01f, false);
    scheduleOnce([this](float) { categoryBar->scrollToLeft(1.0f, false); }, 0.5f, "SweepCategories");

    for (int i = 1; i <= kCategories; ++i) {
        Ptr<ui::Button> button = ui::Button::create(NumberedName(kCategoryPictures, i));
        button->setScale(1);
        button->setTouchEnabled(true);
        button->setTag(i);
        button->setContentSize(kButtonSize);
        button->setPressedActionEnabled(false);
        button->setTouchCallback([this](ui::Button* b, ui::TouchEventType e) { MainItemSelect(b, e); });
        button->setPosition(150 + 200 * static_cast<float>(i - 1), 142.5f);
        categoryBar->addChild(button);
        categoryButtons[static_cast<size_t>(i)] = button.get();
    }
    // The first ones stand closer together, where the bar starts.
    categoryButtons[1]->setPosition(100, 122.5f);
    categoryButtons[2]->setPosition(280, 122.5f);
    categoryButtons[3]->setPositionX(categoryButtons[3]->getPositionX() - 35);
    for (int i : {4, 6})
        categoryButtons[static_cast<size_t>(i)]->setPositionY(122.5f);
}

void MakeOver::MainItemSelect(ui::Button* button, ui::TouchEventType event) {
    if (event != ui::TouchEventType::Ended || !itemsReady || button->getTag() == currentCategory) return;
    PlayEffect("Tap Button New.mp3");
    currentCategory = button->getTag();
    PressPulse(button, kItemPress);
    SlideListAround([this] { ReloadItems(); });
}

void MakeOver::ReloadItems() {
    itemList->scrollToTop(0.1f, false);
    const float offset = itemOffset(currentCategory);
    for (int i = 1; i <= kItems; ++i) {
        ui::Button* button = itemButtons[static_cast<size_t>(i)];
        button->loadTextureNormal(ThumbPicture(currentCategory, i));
        button->setPosition(kItemX, offset + kItemSpacing * static_cast<float>(i));
    }
    unlockupdate();
}

void MakeOver::ChangeItem(int item) {
    if (currentCategory < 1 || currentCategory > kCategories) return;
    Sprite* layer = face.layers[static_cast<size_t>(currentCategory)];
    layer->setTexture(LookRecord::MakeupPicture(currentCategory, item));
    layer->setVisible(true);
    if (!(currentCategory == 1 && layer->getTag() == kCelebrated)) layer->setTag(kApplied);
}

void MakeOver::PlayParticle() {
    PlayEffect("ToolDone.mp3");
    for (Vec2 at : kBursts[static_cast<size_t>(currentCategory)])
        AddBurst("ToolDone.plist", at);
}

void MakeOver::ViewComplete() {
    for (int c = 1; c <= kCategories; ++c)
        if (face.layers[static_cast<size_t>(c)]->getTag() != kApplied) return;
    face.layers[1]->setTag(kCelebrated);
    doneButton->setScale(1);
    PulseForever(doneButton);
    Celebrate();
}

bool MakeOver::onTouchBegan(Touch& touch) {
    touchPoint = toLayer(touch);
    if (hits(doneButton, touch) && doneButton->getOpacity() == 255) {
        PlayEffect("Other button.mp3");
        doneButton->setOpacity(254);
        DoneAction();
    } else if (hits(shareButton, touch) && shareButton->getNumberOfRunningActions() == 0) {
        Share([this] { ShareScene(this, {background, characterLayer, panel}); });
    }
    return true;
}

void MakeOver::DoneAction() {
    shareButton->setScale(1);
    overlay->ShowNextButton(1.0f);
    doneButton->stopAllActions();
    doneButton->setScale(0);
    subPanel->runAction(act::moveBy(0.5f, kPanelsAway));
    itemList->runAction(act::moveBy(0.5f, kPanelsAway));
    categoryBar->runAction(act::moveBy(0.5f, kBarAway));
}
