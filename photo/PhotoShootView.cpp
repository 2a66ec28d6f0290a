// The photo shoot's set-up: the overlay, the flash, the camera and background buttons, the
// background, the picture frame and the bride built from the look record.

#include "photo/PhotoShootView.h"

#include "common/SpriteHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

#include <nlohmann/json.hpp>

namespace salon {
using namespace eng;

namespace {

// Depths rise from the buttons (100) through the flash (500) and the frame (1000) to the overlay,
// so the ways back and on stay in reach while a photo is viewed.
constexpr int kOverlayZ = 10000;
constexpr int kButtonZ = 100;
constexpr int kFrameZ = 1000;
// Over the bride and the background, under the frame: the flash must be seen to be a flash.
constexpr int kFlashZ = 500;
constexpr float kCameraY = 300;
constexpr float kBgButtonBelowMenu = 100;

} // namespace

Ptr<Scene> PhotoShootView::createScene() {
    return MakeScene<PhotoShootView>();
}

// The overlay comes first: it is the one part whose failure ends the set-up, and the background
// button is placed from its menu button.
bool PhotoShootView::init() {
    if (!GameLayer::init()) return false;
    const Size win = Director::get().getWinSize();
    const Vec2 centre{win.width * 0.5f, win.height * 0.5f};

    Ptr<HintAnimation> hints = HintAnimation::create();
    if (!hints) return false;
    addChild(hints, kOverlayZ);
    HintAnimation* overlay = hints.get();
    pictures_.overlay = overlay;

    Sprite* flash = createSprite(this, "PSWhite.jpg", centre, {.z = kFlashZ});
    pictures_.flash = flash;
    flash->setScale(2);
    // Invisible until takePhoto() fades it in; at double scale it reaches well past its own
    // picture size.
    flash->setOpacity(0);

    Sprite* camera = createSprite(this, "PSCamero.png", Vec2{centre.x, kCameraY}, {.z = kButtonZ});
    pictures_.camera = camera;
    // The camera starts at nothing, waits 1.5 seconds and grows to full size in 0.3.
    camera->setScale(0);
    camera->runAction(act::sequence({
        act::delay(1.5f),
        act::scaleTo(0.3f, 1),
        act::call([camera] {
            // Started from a callback because an endless action has no end for the outer sequence
            // to reach. Each round takes one second, down to 0.9 and back, until takePhoto() stops
            // it.
            camera->runAction(
                act::repeatForever(act::sequence({act::scaleTo(0.5f, 0.9f), act::scaleTo(0.5f, 1)})));
        }),
    }));

    Sprite* bgButton = createSprite(this, "PSBgButton.png", Vec2{0, 0}, {.z = kButtonZ});
    pictures_.bgButton = bgButton;
    bgButton->setPosition(
        {bgButton->getContentSize().width * 0.6f, overlay->menuButton->getPositionY() - kBgButtonBelowMenu});

    pictures_.background = createGapBackground(this, NumberedName(kBackgroundPictures, progress_.background));
    pictures_.background->setTag(progress_.background);

    Sprite* photoFrame = createSprite(this, "PSFrame.png", centre, {.z = kFrameZ});
    pictures_.photoFrame = photoFrame;
    const Size frame = photoFrame->getContentSize();
    // Both buttons are children of the frame, at its top right and top left corners. They hide and
    // show with it, and their positions are in its space, which is why onTouchBegan converts the
    // touch.
    pictures_.closeButton = createSprite(photoFrame, "PSClose.png", Vec2{frame.width, frame.height});
    pictures_.shareButton = createSprite(photoFrame, "FrameShare.png", Vec2{0, frame.height});
    photoFrame->setVisible(false);

    pictures_.bride = BuildDressedBride(this, /*withCorsage=*/true);
    FinishSkeleton();
    return true;
}

// Writes the plain state only; the sprites and the running presses are left out.
void PhotoShootView::dumpProgress(nlohmann::json& out) const {
    out["background"] = progress_.background;
    out["photosTaken"] = progress_.photosTaken;
    out["shares"] = progress_.shares;
    out["viewing"] = progress_.viewing;
    out["cameraReady"] = progress_.cameraReady;
}

} // namespace salon
