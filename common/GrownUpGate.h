#pragma once
// The grown-ups' gate: before the game opens anything outside itself (a web page, a store), a card
// asks for four different digits of 1 to 9, written out as words, to be tapped in that order. A grown-up
// answers in a few seconds; random taps pass one time in 6561 at most, because a wrong digit closes
// the card. A wrong digit, a tap beside the card, its close button or the back key close it and
// nothing opens. While it is open it takes every touch of the screen under it.

#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/input/EventListener.h"

#include <array>
#include <functional>

namespace salon {
class GrownUpGate final : public eng::Layer {
  public:
    static constexpr int kDigits = 4;
    static constexpr int kKeys = 9;
    // Above everything a screen shows.
    static constexpr int kZ = 10000;
    static constexpr const char* kName = "GrownUpGate";

    // Opens the gate over `screen` (a screen's layer, in its design points); `open` runs once,
    // only after the right answer. A gate already open over `screen` is closed first.
    static GrownUpGate* Ask(eng::Node* screen, std::function<void()> open);
    // The gate open over `screen`, or nullptr.
    static GrownUpGate* OpenOver(const eng::Node* screen);
    // Closes the gate open over `screen` without opening anything; false when none was open.
    static bool CloseOver(eng::Node* screen);

    [[nodiscard]] const char* className() const override { return "GrownUpGate"; }
    bool init() override;

    // Closes without opening anything.
    void Close();

    // The digits asked, in order, and how many of them were tapped so far.
    [[nodiscard]] const std::array<int, kDigits>& asked() const { return asked_; }
    [[nodiscard]] int tapped() const { return tapped_; }
    // The key of `digit` (1 to 9), the card and the close button (tests tap them).
    [[nodiscard]] eng::Sprite* key(int digit) const { return keys_.at(static_cast<size_t>(digit - 1)); }
    [[nodiscard]] eng::Sprite* card() const { return card_; }
    [[nodiscard]] eng::Sprite* closeButton() const { return close_; }

  private:
    void build();
    bool onTouch(eng::Touch& touch);
    void keyTapped(int digit);

    std::function<void()> open_;
    std::array<int, kDigits> asked_{};
    int tapped_ = 0;
    std::array<eng::Sprite*, kKeys> keys_{};
    eng::Sprite* card_ = nullptr;
    eng::Sprite* close_ = nullptr;
    eng::Ptr<eng::TouchListener> touchListener_;
};

} // namespace salon
