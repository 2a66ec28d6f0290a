#pragma once
// The cross-promotion icon of the home screen: one of six other games in a framed button with a
// sparkle running round the frame. It moves on to the next game every 4.0 s, starting from a
// random one, and a tap opens the store page of the game shown at that moment, once a grown-up
// has answered the gate.

#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"

#include <array>
#include <string>

namespace eng::ui {
class Button;
}

namespace salon {
class IconAd final : public eng::Layer {
  public:
    static constexpr int kGameCount = 6;
    static constexpr float kChangeEvery = 4.0f;

    // Construct and create; nullptr when the creation step fails.
    static eng::Ptr<IconAd> create();
    [[nodiscard]] const char* className() const override { return "IconAd"; }
    bool init() override;

    void IconPressed();
    void ChangeIcon();

    // The game shown now: its tag is the game's index, its name the game's store id.
    eng::Sprite* icon = nullptr;
    eng::ui::Button* frame = nullptr;

    // The word naming each game's picture.
    static constexpr std::array<const char*, kGameCount> kIconWords = {"amberlune", "fizzwick", "corvella",
                                                                       "tamsique",  "brindlow", "quorrel"};
    // The picture of game `index`: "iAd_" + its icon word + ".png".
    [[nodiscard]] static std::string IconPicture(int index);

  private:
    void ShowGame(int index);

    std::array<std::string, kGameCount> storeIds_;
    // Every game's picture, loaded with the screen, so a change of game loads nothing.
    std::array<eng::Ptr<eng::Texture>, kGameCount> pictures_;
};

} // namespace salon
