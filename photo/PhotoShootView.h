#pragma once
// The photo shoot, level 7: the bride as the earlier activities dressed and made her up, before
// one of five photo backgrounds. The player changes the background, takes a photo (white flash,
// shutter sound) that then shows in a picture frame, closes the frame to take another, or shares
// the framed photo through the host. The first photo brings the overlay's next button.
//
// Two states: shooting (frame hidden; camera and background button shown) and viewing (the frame
// with its photo shown; camera and background button hidden).

#include "common/AssetNames.h"
#include "common/GameLayer.h"
#include "common/HintAnimation.h"

#include "engine/core/Sprite.h"

#include <array>
#include <functional>
#include <string>

namespace eng {
class RenderTexture;
}

class PhotoShootView final : public ActivityLayer {
  public:
    // The saved capture, in the writable folder; both the photo and the shared frame use it.
    static constexpr const char* kPhotoFile = "Lookbella.png";
    static constexpr int kBackgroundCount = 5;
    // Parts of the bride, numbered as drawn (1 to 21); 6 to 16 sit in faceLayer.
    static constexpr int kPartCount = 21;
    static constexpr NumberedNames kBackgroundPictures{"PS%d.jpg", 1, kBackgroundCount};

    static eng::Ptr<eng::Scene> createScene();
    [[nodiscard]] const char* className() const override { return "PhotoShootView"; }
    bool init() override;

    // Builds the bride from the look record.
    void CreateCharacter();

    HintAnimation* overlay = nullptr;
    eng::Sprite* flash = nullptr;
    eng::Sprite* camera = nullptr;
    eng::Sprite* bgButton = nullptr;
    // Its tag holds the background number, 1 to 5.
    eng::Sprite* background = nullptr;
    eng::Sprite* photoFrame = nullptr;
    eng::Sprite* closeButton = nullptr;
    eng::Sprite* shareButton = nullptr;
    // The last photo, a child of photoFrame; null before the first.
    eng::Sprite* photo = nullptr;
    eng::Layer* faceLayer = nullptr;
    // Entry n is part n; entry 0 is unused.
    std::array<eng::Sprite*, kPartCount + 1> parts{};

  protected:
    bool onTouchBegan(eng::Touch& touch) override;

  private:
    void ChangeBackground();
    void TakePhoto();
    void ShowPhoto(const std::string& fullPath);
    void ShareFrame();
    // The layer at scale 1 while `draw` fills a fresh window-size capture, which is then saved
    // under kPhotoFile; answers whether the save worked.
    bool Capture(const std::function<void(eng::RenderTexture&)>& draw);
};
