#pragma once
// The bride selection: five brides on the pages of a horizontal paged view. A tap on the bride on
// screen picks her (SelectedChar) and the level screen follows; the home button and any key go
// back to the home screen. The first visit in a process sweeps past all brides once.

#include "common/AssetNames.h"
#include "common/GameLayer.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Button.h"
#include "state/Globals.h"

#include <array>

namespace eng::ui {
class PageView;
}

namespace salon {
class SelectionScreen final : public GameLayer {
  public:
    static constexpr int kBrideCount = salon::kBrideCount;
    // Bride n in full, and her name ribbon.
    static constexpr NumberedNames kBridePictures{"Selection%d.png", 1, kBrideCount};
    static constexpr NumberedNames kNamePictures{"CharName%d.png", 1, kBrideCount};

    static eng::Ptr<eng::Scene> createScene();
    [[nodiscard]] const char* className() const override { return "SelectionScreen"; }
    bool init() override;

    // Touch callback of every bride button; only a release inside the button counts.
    void SelectLevel(eng::ui::Button* sender, eng::ui::TouchEventType eventType);
    // The level screen, through the ad loading screen.
    void ReplaceLevel();
    // The home screen, through the ad loading screen.
    void ReplaceScene();

    eng::Sprite* background = nullptr;
    eng::Sprite* homeButton = nullptr;
    eng::ui::PageView* pageView = nullptr;
    // Bride d is brideButtons[d - 1].
    std::array<eng::ui::Button*, kBrideCount> brideButtons{};

  protected:
    bool onTouchBegan(eng::Touch& touch) override;
    void onKeyReleased(int keyCode) override;

  private:
    void StartOpeningMotion();
    void AddBrides();
};

} // namespace salon
