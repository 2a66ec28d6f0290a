// Finishing the nail: a snapshot of the decorated nail under its cover, cut to the nail's outline
// and saved as the picture the hand shows on every nail.

#include "nails/NailArt.h"

#include "common/PressPulse.h"
#include "common/SceneFlow.h"
#include "common/Sound.h"
#include "engine/core/Director.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "nails/NailHand.h"
#include "nails/NailStudio.h"
#include "state/Globals.h"

#include <cmath>

namespace salon {
using namespace eng;
using namespace nails;

namespace {

constexpr float kCutAfterSnapshot = 0.3f;
constexpr float kBackToTheHand = 0.8f;
// Where the snapshot and the cut nail wait, hidden, while they are made.
constexpr Vec2 kWorkSpot{364, 433};
constexpr int kSnapshotZ = -1;
constexpr int kCutZ = -100;
// The outline is copied as it is; the snapshot keeps the colour only where the outline is.
constexpr BlendFunc kCopy{gl::kOne, gl::kZero};
constexpr BlendFunc kKeepUnderOutline{gl::kDstAlpha, gl::kZero};

void emptyTextureCache() {
    TextureCache& cache = Director::get().getTextureCache();
    cache.removeAllTextures();
    cache.removeUnusedTextures();
}

int wholePixels(float points) {
    return static_cast<int>(std::trunc(points));
}

} // namespace

void NailArt::finish() {
    progress_.finishing = true;
    // Nothing may change the nail between the snapshot and the cut, nor finish it twice.
    DisableTouch();
    PlayEffect(kClick);
    PressPulse(pictures_.finishButton, kShortPressStep);
    snapshotNail();
    scheduleOnce(
        [this](float) {
            // Only a design written now may be shown; else the hand keeps what it showed.
            if (progress_.designSaved) isFromNailArt = true;
            ReplaceScene(NailHand::createScene());
        },
        kBackToTheHand, "BackToTheHand");
}

void NailArt::snapshotNail() {
    emptyTextureCache();
    const Size win = Director::get().getWinSize();
    Ptr<RenderTexture> snapshot =
        RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    snapshot->setPosition(win.width * 0.5f, win.height * 0.5f);
    setScale(1);
    snapshot->begin();
    snapshot->draw(pictures_.nailBase);
    for (size_t f = 0; f < 3; ++f)
        snapshot->draw(pictures_.nailLayers[f]);
    snapshot->draw(pictures_.nailShine);
    snapshot->draw(pictures_.nailLayers[3]);
    snapshot->draw(pictures_.nailLayers[4]);
    snapshot->draw(pictures_.maskOverlay);
    snapshot->end();
    snapshot->flush();
    setScale(iScaleX, iScaleY);

    if (!snapshot->saveToFile(kSnapshotFile)) return; // logged; the previous design stays
    scheduleOnce([this](float) { saveFinishedNail(); }, kCutAfterSnapshot, "SaveFinishedNail");
}

void NailArt::saveFinishedNail() {
    Ptr<Texture> picture = Director::get().getTextureCache().addImage(WrittenPath(kSnapshotFile));
    if (!picture || picture->isStandIn()) return; // logged by the cache; the previous design stays
    Ptr<Sprite> snapshot = Sprite::createWithTexture(picture);
    addChild(snapshot, kSnapshotZ);
    snapshot->setPosition(kWorkSpot);
    snapshot->setVisible(false);

    Ptr<Sprite> cut = cutToMask(snapshot.get(), pictures_.nailMask);
    addChild(cut, kCutZ);
    cut->setPosition(kWorkSpot);
    cut->setVisible(false);
    snapshot->setVisible(false);
    snapshot->removeFromParent();
    emptyTextureCache();

    const Size size = cut->getContentSize();
    Ptr<RenderTexture> nail = RenderTexture::create(wholePixels(size.width), wholePixels(size.height));
    cut->setPosition(size.width * 0.5f, size.height * 0.5f);
    cut->setVisible(true);
    nail->begin();
    nail->draw(cut.get());
    nail->end();
    nail->flush();
    cut->setVisible(false);
    // A failed save is logged and leaves the previous file as it was.
    progress_.designSaved = nail->saveToFile(kFinalNailFile);
    cut->removeFromParent();
}

Ptr<Sprite> NailArt::cutToMask(Sprite* textureSprite, Sprite* maskSprite) {
    const Size t = textureSprite->getContentSize(), m = maskSprite->getContentSize();
    const Vec2 maskAt = maskSprite->getPosition();
    // The part of the texture that lay under the mask falls into a mask-sized frame.
    textureSprite->setPosition(t.width * 0.5f - maskAt.x + m.width * 0.5f,
                               t.height * 0.5f - maskAt.y + m.height * 0.5f);
    maskSprite->setPosition(m.width * 0.5f, m.height * 0.5f);
    Ptr<RenderTexture> frame = RenderTexture::create(wholePixels(m.width), wholePixels(m.height));

    maskSprite->setBlendFunc(kCopy);
    if (Texture* outline = maskSprite->getTexture()) outline->setAliased(true);
    textureSprite->setBlendFunc(kKeepUnderOutline);
    textureSprite->setVisible(true);

    setScale(1);
    frame->begin();
    frame->draw(maskSprite);
    frame->draw(textureSprite);
    frame->end();
    frame->flush();
    setScale(iScaleX, iScaleY);
    textureSprite->setVisible(false);

    // Our render textures are upright already: the cut shows the right way up without a flip.
    return Sprite::createWithTexture(frame->texturePtr());
}

} // namespace salon
