#pragma once
// The photo shoot, level 7: the bride as the earlier activities dressed and made her up, before
// one of five photo backgrounds. The player changes the background, takes a photo (white flash,
// shutter sound) that then shows in a picture frame, closes the frame to take another, or shares
// the framed photo through the host. The first photo brings the overlay's next button.
//
// Two states: shooting (frame hidden; camera and background button shown) and viewing (the frame
// with its photo shown; camera and background button hidden).

#include "common/AssetNames.h"
#include "common/BrideLook.h"
#include "common/GameLayer.h"
#include "common/HintAnimation.h"

#include "engine/core/Sprite.h"

#include <string>

namespace salon {
class PhotoShootView final : public ActivityLayer {
  public:
    static constexpr int kBackgroundCount = 5;
    static constexpr NumberedNames kBackgroundPictures{"PS%d.jpg", 1, kBackgroundCount};

    struct Progress {
        // The background shown, 1 to 5.
        int background = 1;
        int photosTaken = 0;
        int shares = 0;
        // The frame with the last photo is up (viewing); else the camera is (shooting).
        bool viewing = false;
        // The camera takes a photo; false for its rest after one.
        bool cameraReady = true;
    };
    struct Pictures {
        HintAnimation* overlay = nullptr;
        eng::Sprite* flash = nullptr;
        eng::Sprite* camera = nullptr;
        eng::Sprite* bgButton = nullptr;
        // Its tag shows the background number, 1 to 5.
        eng::Sprite* background = nullptr;
        eng::Sprite* photoFrame = nullptr;
        eng::Sprite* closeButton = nullptr;
        eng::Sprite* shareButton = nullptr;
        // The last photo, a child of photoFrame; null before the first.
        eng::Sprite* photo = nullptr;
        // Back to front: back layer, body, outfit, small made-up face, bouquet, shoes, corsage,
        // headpiece, hand.
        DressedBride bride;
    };

    static eng::Ptr<eng::Scene> createScene();
    [[nodiscard]] const char* className() const override { return "PhotoShootView"; }
    bool init() override;

    [[nodiscard]] const Progress& progress() const { return progress_; }
    [[nodiscard]] const Pictures& pictures() const { return pictures_; }
    void dumpProgress(nlohmann::json& out) const override;

  protected:
    bool onTouchBegan(eng::Touch& touch) override;

  private:
    // A button's press: it takes no other tap until the press is over.
    struct Press {
        bool running = false;
    };

    void changeBackground();
    void takePhoto();
    void showPhoto(const std::string& fullPath);
    void shareFrame();
    // Viewing: the frame up, the camera and the background button away; shooting the other way.
    void showFrame(bool viewing);

    Progress progress_;
    Pictures pictures_;
    Press closePress_;
    Press sharePress_;
    Press backgroundPress_;
};

} // namespace salon
