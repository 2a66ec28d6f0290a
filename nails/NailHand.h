#pragma once
// The hand, level 5's first scene: the bride's hand with five nails. Three buttons on the right
// put a ring, a bracelet and a sticker on it, each tap the next item of its kind and, after the
// fifth, none. A tap on a nail, or on the finger button, opens the nail art; once a design has
// been finished there, all five nails show it. The next button shows from the start; Share sends
// a picture of the hand.
//
// What the child has done is plain state (progress()); pictures() names what a finger touches.

#include "common/GameLayer.h"

#include "engine/core/Sprite.h"

#include <array>

namespace salon {
class HintAnimation;

class NailHand final : public ActivityLayer {
  public:
    static eng::Ptr<eng::Scene> createScene();
    [[nodiscard]] const char* className() const override { return "NailHand"; }
    bool init() override;

    // The bare nail, the same on every finger.
    static constexpr const char* kBareNail = "NANail1.png";
    static constexpr int kNailCount = 5;
    static constexpr int kAccessoryCount = 3;

    struct Progress {
        // The five nails show the design finished in the nail art.
        bool designShown = false;
        // Ring, bracelet, sticker: the item worn, 0 for none.
        std::array<int, kAccessoryCount> accessoryItems{};
    };
    struct Pictures {
        eng::Sprite* shareButton = nullptr;
        eng::Sprite* fingerButton = nullptr;
        eng::Sprite* background = nullptr;
        eng::Sprite* hand = nullptr;
        // Left to right, little finger to thumb.
        std::array<eng::Sprite*, kNailCount> nails{};
        // Ring, bracelet, sticker: the look record's slots 12, 13 and 14.
        std::array<eng::Sprite*, kAccessoryCount> accessoryButtons{};
        std::array<eng::Sprite*, kAccessoryCount> accessories{};
        HintAnimation* overlay = nullptr;
    };

    [[nodiscard]] const Progress& progress() const { return progress_; }
    [[nodiscard]] const Pictures& pictures() const { return pictures_; }
    void dumpProgress(nlohmann::json& out) const override;

  protected:
    bool onTouchBegan(eng::Touch& touch) override;

  private:
    void buildHand();
    void buildAccessories();
    // The saved design on every nail, or the bare nails when it cannot be read.
    void showSavedDesign();
    void openNailArt();
    void nextAccessory(size_t k);
    // Shares a picture of the hand without the buttons.
    void share();

    Progress progress_;
    Pictures pictures_;
    // A share's press and the wait after it: no second share meanwhile.
    bool sharing_ = false;
    std::array<bool, kAccessoryCount> accessoryPressed_{};
};

} // namespace salon
