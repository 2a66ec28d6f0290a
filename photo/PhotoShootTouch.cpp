// The photo shoot's touches, in order: close the frame, share it, change the background, take a
// photo. The photo and the shared frame are both captures of the layer drawn at scale 1 into a
// window-size picture saved as "Lookbella.png" in the writable folder.

#include "photo/PhotoShootView.h"

#include "common/PressPulse.h"
#include "common/SharePicture.h"
#include "common/Sound.h"
#include "common/SpriteHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "platform/AdHelper.h"

#include <cstdint>

namespace salon {
using namespace eng;

namespace {

constexpr const char* kButtonSound = "Tap Button New.mp3";
constexpr const char* kShutterSound = "camera.mp3";
constexpr float kCameraRest = 2.5f;
constexpr float kPhotoScale = 0.48f;
// The camera shows a touch dimmer while it rests after a photo.
constexpr uint8_t kResting = 254;

} // namespace

bool PhotoShootView::onTouchBegan(Touch& touch) {
    GameLayer::onTouchBegan(touch);
    const Pictures& p = pictures_;
    const Vec2 world = touch.getLocation();
    const Vec2 inFrame = p.photoFrame->convertToNodeSpace(world);
    const Vec2 inLayer = touchPoint;

    if (progress_.viewing && !closePress_.running && p.closeButton->getBoundingBox().containsPoint(inFrame)) {
        PlayEffect(kButtonSound);
        PressPulse(p.closeButton, kPressStep, &closePress_.running);
        showFrame(false);
    } else if (progress_.viewing && !sharePress_.running &&
               p.shareButton->getBoundingBox().containsPoint(inFrame)) {
        PlayEffect(kButtonSound);
        PressPulse(p.shareButton, kPressStep, &sharePress_.running);
        shareFrame();
    } else if (!progress_.viewing && !backgroundPress_.running &&
               p.bgButton->getBoundingBox().containsPoint(inLayer)) {
        PlayEffect(kButtonSound);
        PressPulse(p.bgButton, kPressStep, &backgroundPress_.running);
        changeBackground();
    } else if (!progress_.viewing && progress_.cameraReady &&
               p.camera->getBoundingBox().containsPoint(inLayer)) {
        takePhoto();
    }
    return true;
}

// The viewing flag and the three visibilities change together here, which keeps the tests in
// onTouchBegan in step with what is on screen.
void PhotoShootView::showFrame(bool viewing) {
    progress_.viewing = viewing;
    pictures_.photoFrame->setVisible(viewing);
    pictures_.camera->setVisible(!viewing);
    pictures_.bgButton->setVisible(!viewing);
}

void PhotoShootView::changeBackground() {
    // Runs 1 to 5 and round again: after 5 the sum is 6, which becomes 1.
    int number = progress_.background + 1;
    if (number > kBackgroundCount) number = 1;
    progress_.background = number;
    Sprite* background = pictures_.background;
    background->setTag(number);
    background->setTexture(NumberedName(kBackgroundPictures, number));
    coverScreenGaps(background);
}

void PhotoShootView::takePhoto() {
    const Pictures& p = pictures_;
    Sprite* camera = p.camera;
    // Ends the entrance or the endless pulse begun in init(). It would also cancel the rest that
    // sets cameraReady again, so it must come before that action is started, and takePhoto() must
    // run only while the camera is ready.
    camera->stopAllActions();
    // The pulse may have stopped anywhere between 0.9 and 1. From a full 1, the press below goes
    // to 0.9 and back to exactly 1.
    camera->setScale(1);
    // White at once, held for 0.3 seconds and gone after 0.1 more.
    p.flash->runAction(act::sequence({act::fadeIn(0), act::delay(0.3f), act::fadeOut(0.1f)}));
    PlayEffect(kShutterSound);
    const float sx = camera->getScaleX(), sy = camera->getScaleY();
    camera->runAction(
        act::sequence({act::scaleTo(kPressStep, sx - 0.1f, sy - 0.1f), act::scaleTo(kPressStep, sx, sy)}));
    camera->setOpacity(kResting);
    progress_.cameraReady = false;
    camera->runAction(act::sequence(
        {act::delay(kCameraRest), act::fadeIn(0), act::call([this] { progress_.cameraReady = true; })}));
    ++progress_.photosTaken;

    const DressedBride& b = p.bride;
    // The nodes to draw are listed back to front, with the face layer between garments 3 and 4.
    // The second list keeps the buttons, the flash that has just started and the overlay out of
    // the photo.
    const bool saved =
        SaveSharePicture(this,
                         {p.background, b.backLayer, b.body, b.garments[1], b.garments[2], b.garments[3],
                          b.faceLayer, b.garments[4], b.garments[5], b.garments[6], b.garments[7], b.finger},
                         {p.bgButton, camera, p.flash, p.overlay});

    const std::string fullPath = Director::get().getFileUtils().getWritablePath() + kSharePicture;
    // The path and result are captured by value because the callback runs after this method has
    // returned. After a failed save the frame still opens, with the photo it already held, or with
    // none the first time.
    scheduleOnce(
        [this, fullPath, saved](float) {
            if (saved) showPhoto(fullPath);
            showFrame(true);
        },
        kShareAfterSave, "ShowPhoto");
    p.overlay->nextButton->setScale(1);
}

void PhotoShootView::showPhoto(const std::string& fullPath) {
    // The frame holds one photo at a time; without this, each new one would be added beside the
    // last, and pictures_.photo would lose track of the older ones.
    if (pictures_.photo) pictures_.photo->removeFromParent();
    const Size frame = pictures_.photoFrame->getContentSize();
    Ptr<Sprite> picture = Sprite::create(fullPath);
    picture->setPosition({frame.width * 0.5f, frame.height * 0.5f});
    picture->setScale(kPhotoScale);
    pictures_.photoFrame->addChild(picture, -1);
    // The frame owns the sprite once it is a child; this plain pointer is kept only to remove it
    // next time.
    pictures_.photo = picture.get();
}

// The count goes up at the tap, before the outcome is known. Drawing the frame alone brings its
// photo along as a child, and its two buttons are left out.
void PhotoShootView::shareFrame() {
    ++progress_.shares;
    ShareScene(this, {pictures_.photoFrame}, {pictures_.closeButton, pictures_.shareButton});
}

} // namespace salon
