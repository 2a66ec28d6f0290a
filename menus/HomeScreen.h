#pragma once
// The first screen: music, the title, a bride and a pulsing play button, a column of buttons that
// slides in from the left (sound, share, rate, more games, privacy) and the cross-promotion icon.
// Play leads to the bride selection; rate, more games and privacy open only past the grown-ups'
// gate; the back key closes an open gate, otherwise asks whether to quit.

#include "common/GameLayer.h"
#include "engine/core/Sprite.h"

namespace salon {
class IconAd;

class HomeScreen final : public GameLayer {
  public:
    // The quit dialog's tag.
    static constexpr int kQuitTag = 7848;
    // The picture a share saves in the writable folder and hands to the host.
    static constexpr const char* kSharePicture = "Lookbella.png";

    static eng::Ptr<eng::Scene> createScene();
    [[nodiscard]] const char* className() const override { return "HomeScreen"; }
    bool init() override;

    // Bride selection, through the ad loading screen.
    void ReplaceScene();

    eng::Sprite* soundButton = nullptr;
    eng::Sprite* shareButton = nullptr;
    eng::Sprite* rateButton = nullptr;
    eng::Sprite* moreButton = nullptr;
    eng::Sprite* privacyButton = nullptr;
    eng::Sprite* playButton = nullptr;
    eng::Sprite* background = nullptr;
    eng::Sprite* title = nullptr;
    eng::Sprite* bride = nullptr;
    IconAd* iconAd = nullptr;

  protected:
    bool onTouchBegan(eng::Touch& touch) override;
    void onKeyReleased(int keyCode) override;

  private:
    void CreateItems();
    void SlideIn();
    void StartPlayButton();
    void PlayPressed();
    void SharePressed();
    void ToggleSound();

    // True while the share button slides in and for a while after a share.
    bool shareBlocked_ = true;
};

} // namespace salon
