#pragma once
// The salon map: seven level buttons on two pages of a horizontal paged view, one per activity.
// Level n is open when n is at most the stored "UnlockLevel"; a closed level shows a lock and does
// nothing. An open level starts its activity (NextView); home and back go to the bride selection.

#include "common/AssetNames.h"
#include "common/GameLayer.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Button.h"

#include <array>

namespace eng::ui {
class PageView;
}

namespace salon {
class LevelScreen final : public GameLayer {
  public:
    static constexpr int kLevelCount = 7;
    static constexpr int kPageCount = 2;
    // Levels up to this one are on the first page.
    static constexpr int kLastLevelOfFirstPage = 4;
    // The badge of level n.
    static constexpr NumberedNames kLevelPictures{"Level_%d.png", 1, kLevelCount};

    static eng::Ptr<eng::Scene> createScene();
    [[nodiscard]] const char* className() const override { return "LevelScreen"; }
    bool init() override;
    // Shows the one arrow that leads to the other page.
    void update(float dt) override;

    // Touch callback of every level button; only a release inside the button counts.
    void SelectLevel(eng::ui::Button* sender, eng::ui::TouchEventType eventType);
    // Touch callback of the page buttons: they only carry the level buttons.
    void MainLevel(eng::ui::Button* sender, eng::ui::TouchEventType eventType);
    void ReplaceScene();

    eng::Sprite* homeButton = nullptr;
    eng::Sprite* rightArrow = nullptr;
    eng::Sprite* leftArrow = nullptr;
    eng::Sprite* background = nullptr;
    eng::ui::PageView* pageView = nullptr;
    std::array<eng::ui::Button*, kPageCount> pageButtons{};
    // Level n is levelButtons[n - 1], its lock locks[n - 1].
    std::array<eng::ui::Button*, kLevelCount> levelButtons{};
    std::array<eng::Sprite*, kLevelCount> locks{};

  protected:
    bool onTouchBegan(eng::Touch& touch) override;
    void onKeyReleased(int keyCode) override;

  private:
    void StartOpeningMotion();
    void AddPages();
    void AddLevels();

    // An arrow takes no tap while its press pulses.
    bool leftPressed_ = false;
    bool rightPressed_ = false;
};

} // namespace salon
