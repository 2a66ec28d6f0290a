/*
 * Shows one game at a time in a framed button and cycles through the set on a timer. A single
 * index ties together the icon word, the loaded picture and the store id; ShowGame stores it on
 * the icon sprite as tag and name. ChangeIcon works out the next game from that tag, and
 * IconPressed builds the store page from that name.
 */
#include "menus/IconAd.h"

#include "common/GrownUpGate.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/render/TextureCache.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "menus/MenuEffects.h"
#include "platform/Links.h"

namespace salon {
namespace {
constexpr eng::Vec2 kIconInFrame{71.5f, 102};
// The sparkle runs along the frame's edges, one second for each.
constexpr float kSparkleLeg = 1.0f;
constexpr float kSparkleBottom = 5;
} // namespace

eng::Ptr<IconAd> IconAd::create() {
    eng::Ptr<IconAd> layer = eng::make<IconAd>();
    if (!layer->init()) return nullptr;
    return layer;
}

bool IconAd::init() {
    if (!eng::Layer::init()) return false;

    // Must keep the order of kIconWords: the same index picks the picture and the store id, so a
    // swap here would open another game's page.
    storeIds_ = {"com.quillbyte.amberlune", "com.marlowix.fizzwick",  "com.quillbyte.corvella",
                 "com.quillbyte.tamsique",  "com.quillbyte.brindlow", "com.tindrel.quorrel"};

    eng::Ptr<eng::ui::Button> button = eng::ui::Button::create("iAd_Button.png", "iAd_Button.png", "");
    button->setClickCallback([this](eng::ui::Button*) { IconPressed(); });
    addChild(button);
    button->setPosition(0, 0);
    frame = button.get();

    for (int i = 0; i < kGameCount; ++i)
        pictures_[static_cast<size_t>(i)] = eng::Director::get().getTextureCache().addImage(IconPicture(i));
    const int start = eng::Director::get().getRandom().uniformInt(0, kGameCount - 1);
    eng::Ptr<eng::Sprite> shown = eng::Sprite::create(IconPicture(start));
    shown->setPosition(kIconInFrame);
    button->addChild(shown);
    icon = shown.get();
    // Needs `icon` to be set, as it writes the tag and name onto that sprite.
    ShowGame(start);

    const eng::Size size = button->getContentSize();
    eng::Ptr<eng::ParticleEmitter> sparkle = eng::ParticleEmitter::create("IconAdParticle.plist");
    sparkle->setPosition(0, kSparkleBottom);
    button->addChild(sparkle);
    // The last leg ends at the starting point, so the loop repeats without a jump, once every four
    // seconds.
    sparkle->runAction(eng::act::repeatForever(eng::act::sequence({
        eng::act::moveTo(kSparkleLeg, {0, size.height}),
        eng::act::moveTo(kSparkleLeg, {size.width, size.height}),
        eng::act::moveTo(kSparkleLeg, {size.width, kSparkleBottom}),
        eng::act::moveTo(kSparkleLeg, {0, kSparkleBottom}),
    })));

    schedule([this](float) { ChangeIcon(); }, kChangeEvery, "ChangeIcon");
    setAnchorPoint({0, 0});
    return true;
}

std::string IconAd::IconPicture(int index) {
    // An index outside the table makes at() throw instead of reading past its end.
    return std::string("iAd_") + kIconWords.at(static_cast<size_t>(index)) + ".png";
}

void IconAd::ShowGame(int index) {
    icon->setTag(index);
    icon->setName(storeIds_.at(static_cast<size_t>(index)));
}

void IconAd::ChangeIcon() {
    // Wraps round at the end: after game 5 comes (5 + 1) % 6 = 0.
    const int next = (icon->getTag() + 1) % kGameCount;
    ShowGame(next);
    icon->setTexture(pictures_[static_cast<size_t>(next)]);
}

void IconAd::IconPressed() {
    // The game shown at the tap, even if the icon moves on while a grown-up answers the gate.
    const std::string page = std::string(links::kStoreDetailsPage) + icon->getName();
    // The gate is opened over the screen that holds the icon; without a parent, the icon's own
    // layer takes that place.
    eng::Node* screen = getParent() ? getParent() : this;
    GrownUpGate::Ask(screen, [page] { OpenWebPage(page); });
}

} // namespace salon
