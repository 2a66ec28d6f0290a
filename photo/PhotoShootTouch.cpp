// The photo shoot's touches, in order: close the frame, share it, change the background, take a
// photo. The photo and the shared frame are both captures of the layer drawn at scale 1 into a
// window-size picture saved as "Lookbella.png" in the writable folder.

#include "photo/PhotoShootView.h"

#include "common/SharePicture.h"
#include "common/Sound.h"
#include "common/SpriteHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "platform/AdHelper.h"

#include <cstdint>

using namespace eng;

namespace {

constexpr const char* kButtonSound = "Tap Button New.mp3";
constexpr const char* kShutterSound = "camera.mp3";
// Counted in seconds from the shutter; until then the camera takes no second photo.
constexpr float kCameraRest = 2.5f;
constexpr float kPhotoScale = 0.48f;
// The camera's opacity doubles as its lock, because its idle loop of growing and shrinking is
// itself a running action and Busy would refuse the first photo. 254 looks the same as 255 to the
// player.
constexpr uint8_t kReady = 255;
constexpr uint8_t kResting = 254;

bool Busy(const Node* button) {
    return button->getNumberOfRunningActions() > 0;
}

// Reads the resting scale from the button, so it must be called on one that is not being scaled.
void PressPulse(Node* button) {
    const float sx = button->getScaleX(), sy = button->getScaleY();
    button->runAction(act::sequence({act::scaleTo(0.2f, sx - 0.1f, sy - 0.1f), act::scaleTo(0.2f, sx, sy)}));
}

} // namespace

// One touch does one thing at most. The close and share buttons are children of the frame and are
// tested in its space; the other two are tested in layer space, with the touchPoint read after the
// base class has handled the touch.
bool PhotoShootView::onTouchBegan(Touch& touch) {
    GameLayer::onTouchBegan(touch);
    const Vec2 world = touch.getLocation();
    const Vec2 inFrame = photoFrame->convertToNodeSpace(world);
    const Vec2 inLayer = touchPoint;

    if (photoFrame->isVisible() && !Busy(closeButton) &&
        closeButton->getBoundingBox().containsPoint(inFrame)) {
        PlayEffect(kButtonSound);
        PressPulse(closeButton);
        // Back to shooting: these three visibilities change together, here and in the opposite
        // sense when a photo is shown. The photo itself stays in the hidden frame until the next
        // one replaces it.
        photoFrame->setVisible(false);
        camera->setVisible(true);
        bgButton->setVisible(true);
    } else if (photoFrame->isVisible() && !Busy(shareButton) &&
               shareButton->getBoundingBox().containsPoint(inFrame)) {
        PlayEffect(kButtonSound);
        PressPulse(shareButton);
        ShareFrame();
    } else if (bgButton->isVisible() && !Busy(bgButton) &&
               bgButton->getBoundingBox().containsPoint(inLayer)) {
        PlayEffect(kButtonSound);
        PressPulse(bgButton);
        ChangeBackground();
    } else if (camera->isVisible() && camera->getOpacity() == kReady &&
               camera->getBoundingBox().containsPoint(inLayer)) {
        TakePhoto();
    }
    return true;
}

void PhotoShootView::ChangeBackground() {
    // The tag is the only record of the current background. From 5 it becomes 6, which is past the
    // count, and wraps to 1.
    int number = background->getTag() + 1;
    if (number > kBackgroundCount) number = 1;
    background->setTag(number);
    background->setTexture(NumberedName(kBackgroundPictures, number));
    // Repeated after each change, so that the gaps are covered for the new picture too.
    coverScreenGaps(background);
}

void PhotoShootView::TakePhoto() {
    // Ends the idle loop, which would otherwise fight the pulse over the scale. The scale is then
    // set to 1, because PressPulse takes whatever it finds as the size to return to.
    camera->stopAllActions();
    camera->setScale(1);
    flash->runAction(act::sequence({act::fadeIn(0), act::delay(0.3f), act::fadeOut(0.1f)}));
    PlayEffect(kShutterSound);
    PressPulse(camera);
    camera->setOpacity(kResting);
    // The fade of zero length puts the opacity back to 255 after the rest, which unlocks the
    // camera.
    camera->runAction(act::sequence({act::delay(kCameraRest), act::fadeIn(0)}));

    const DressedBride& b = bride;
    // The capture happens now, while the flash has just started, so the flash is listed among the
    // nodes to hide, with the buttons and the overlay.
    const bool saved =
        SaveSharePicture(this,
                         {background, b.backLayer, b.body, b.garments[1], b.garments[2], b.garments[3],
                          b.faceLayer, b.garments[4], b.garments[5], b.garments[6], b.garments[7], b.finger},
                         {bgButton, camera, flash, overlay});

    const std::string fullPath = Director::get().getFileUtils().getWritablePath() + kSharePicture;
    // Runs later, so the path and the result are captured by value. If the save failed, the frame
    // still opens, with the earlier photo or none.
    scheduleOnce(
        [this, fullPath, saved](float) {
            if (saved) ShowPhoto(fullPath);
            photoFrame->setVisible(true);
            camera->setVisible(false);
            bgButton->setVisible(false);
        },
        kShareAfterSave, "ShowPhoto");
    overlay->nextButton->setScale(1);
}

void PhotoShootView::ShowPhoto(const std::string& fullPath) {
    if (photo) photo->removeFromParent();
    const Size frame = photoFrame->getContentSize();
    Ptr<Sprite> picture = Sprite::create(fullPath);
    picture->setPosition({frame.width * 0.5f, frame.height * 0.5f});
    picture->setScale(kPhotoScale);
    // The negative order puts the photo behind the frame's own picture, so the border covers its
    // edges.
    photoFrame->addChild(picture, -1);
    photo = picture.get();
}

void PhotoShootView::ShareFrame() {
    // The frame is drawn with its photo, since that is its child; its two buttons are left out.
    ShareScene(this, {photoFrame}, {closeButton, shareButton});
}
