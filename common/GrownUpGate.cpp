#include "common/GrownUpGate.h"

#include "common/GrownUpGateTexts.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/render/Label.h"
#include "state/Globals.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace salon {
using namespace eng;

namespace {
// The card sits in the middle of the design canvas, the keys in a 3 x 3 grid on its lower part.
constexpr Vec2 kCardCentre{320, 604};
constexpr float kKeyStep = 130;
constexpr Vec2 kTopLeftKey{190, 640};
constexpr Vec2 kCloseButton{550, 888};
constexpr float kTitleY = 862, kPromptY = 800, kWordsY = 744;
constexpr Color4B kShade{60, 30, 60, 150};
constexpr Color3B kInk{64, 40, 56};
constexpr Color3B kTappedKey{150, 230, 190};

Ptr<Label> text(Node* parent, const std::string& s, Vec2 at, float size) {
    Ptr<Label> label = Label::create(s, gate_texts::kFont, size);
    label->setTextColor(kInk);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

std::string spelled(const std::array<int, GrownUpGate::kDigits>& digits) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0) out += gate_texts::kWordSeparator;
        out += gate_texts::kNumberWords.at(static_cast<size_t>(digits[i]));
    }
    return out;
}
} // namespace

GrownUpGate* GrownUpGate::Ask(Node* screen, std::function<void()> open) {
    if (!screen) return nullptr;
    CloseOver(screen);
    Ptr<GrownUpGate> gate = make<GrownUpGate>();
    gate->open_ = std::move(open);
    if (!gate->init()) return nullptr;
    screen->addChild(gate, kZ);
    return gate.get();
}

GrownUpGate* GrownUpGate::OpenOver(const Node* screen) {
    return screen ? dynamic_cast<GrownUpGate*>(screen->getChildByName(kName)) : nullptr;
}

bool GrownUpGate::CloseOver(Node* screen) {
    GrownUpGate* gate = OpenOver(screen);
    if (!gate) return false;
    gate->Close();
    return true;
}

bool GrownUpGate::init() {
    if (!Layer::init()) return false;
    setName(kName);
    // Three different digits, so no answer is a run of one key.
    std::array<int, kKeys> all{};
    std::iota(all.begin(), all.end(), 1);
    Director::get().getRandom().shuffle(all.begin(), all.end());
    std::copy_n(all.begin(), kDigits, asked_.begin());
    build();

    touchListener_ = TouchListener::create();
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](Touch& t) { return onTouch(t); };
    addEventListener(touchListener_);
    return true;
}

void GrownUpGate::build() {
    // The shade reaches over the screen's side and top bands too.
    const Size shade{640 + 2 * iGapX, 1136 + 2 * iGapY};
    Ptr<ColorLayer> dim = ColorLayer::create(kShade, shade);
    dim->setPosition(-iGapX, -iGapY);
    addChild(dim);

    Ptr<Sprite> card = Sprite::create("GateCard.png");
    card->setPosition(kCardCentre);
    addChild(card);
    card_ = card.get();

    text(this, gate_texts::kTitle, {kCardCentre.x, kTitleY}, 46);
    text(this, gate_texts::kPrompt, {kCardCentre.x, kPromptY}, 30);
    text(this, spelled(asked_), {kCardCentre.x, kWordsY}, 40);

    for (int d = 1; d <= kKeys; ++d) {
        const int row = (d - 1) / 3, col = (d - 1) % 3;
        Ptr<Sprite> key = Sprite::create("GateKey.png");
        key->setPosition(kTopLeftKey.x + col * kKeyStep, kTopLeftKey.y - row * kKeyStep);
        addChild(key);
        text(key.get(), std::to_string(d),
             {key->getContentSize().width / 2, key->getContentSize().height / 2}, 56);
        keys_.at(static_cast<size_t>(d - 1)) = key.get();
    }

    Ptr<Sprite> close = Sprite::create("GateClose.png");
    close->setPosition(kCloseButton);
    addChild(close);
    close_ = close.get();
}

bool GrownUpGate::onTouch(Touch& touch) {
    const Vec2 at = convertToNodeSpace(touch.getLocation());
    for (int d = 1; d <= kKeys; ++d)
        if (key(d)->getBoundingBox().containsPoint(at)) {
            keyTapped(d);
            return true;
        }
    // The close button and anything beside the card close it; the rest of the card does nothing.
    if (close_->getBoundingBox().containsPoint(at) || !card_->getBoundingBox().containsPoint(at)) Close();
    return true;
}

void GrownUpGate::keyTapped(int digit) {
    if (digit != asked_.at(static_cast<size_t>(tapped_))) {
        Close();
        return;
    }
    key(digit)->setColor(kTappedKey);
    if (++tapped_ < kDigits) return;
    // The gate goes before the link opens, and may be gone with it: only the local copy is used.
    std::function<void()> open = std::move(open_);
    Close();
    if (open) open();
}

void GrownUpGate::Close() {
    open_ = nullptr;
    if (touchListener_) touchListener_->setEnabled(false);
    // A touch handler may close its own gate: its caller touches nothing of the gate afterwards.
    removeFromParent();
}

} // namespace salon
