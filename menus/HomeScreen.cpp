/*
 * Builds the home screen and turns taps into sounds, links, sharing or the way into the game.
 * CreateItems places the buttons and the title one screen size away from their final spots, and
 * SlideIn moves them back by exactly that size, so the two must change together. Taps are matched
 * by hand against the sprites' bounding boxes in onTouchBegan. The global music flag decides the
 * sound button's picture and both volumes, while shareBlocked_ holds back shares during the slide
 * and after a share.
 */
#include "menus/HomeScreen.h"

#include "common/GrownUpGate.h"
#include "common/SceneFlow.h"
#include "common/SharePicture.h"
#include "common/Sound.h"
#include "common/SpriteHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/io/Settings.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "menus/IconAd.h"
#include "menus/MenuEffects.h"
#include "platform/AdHelper.h"
#include "platform/Links.h"
#include "platform/NativeAlert.h"
#include "state/Globals.h"

namespace salon {
using namespace eng;

namespace {
// Lifts the buttons, the title and the icon over the background, the bride and the play button,
// whatever the order of creation.
constexpr int kTopZ = 100;
constexpr const char* kClick = "Other button.mp3";
constexpr float kSlideTime = 1.0f;
constexpr float kElasticPeriod = 1.0f;
constexpr float kPulseTime = 0.5f;
constexpr float kLeaveAfterPlay = 1.0f;
// A share blocks the next one this long.
constexpr float kShareBlock = 3.0f;

// Waits, then moves by a relative distance; the elastic ease swings past the target and settles on
// it. The start position must therefore be the final one minus `by`.
act::ActionPtr elasticSlide(float wait, Vec2 by) {
    return act::sequence(
        {act::delay(wait), act::easeElasticOut(act::moveBy(kSlideTime, by), kElasticPeriod)});
}

// Muting sets the volumes to 0 and leaves the track running, so turning the sound on again needs
// no new playMusic.
void setVolumes(float volume) {
    GameAudio().setEffectsVolume(volume);
    GameAudio().setMusicVolume(volume);
}
} // namespace

Ptr<Scene> HomeScreen::createScene() {
    return MakeScene<HomeScreen>();
}

bool HomeScreen::init() {
    if (!GameLayer::init()) return false;
    AdHelper::CheckLoadAds();

    GameAudio().stopMusic(false);
    GameAudio().playMusic("BG1.mp3", true);

    // SlideIn and StartPlayButton use the sprite pointers set here, which are null until then.
    CreateItems();
    setVolumes(music ? 1.0f : 0.0f);
    SlideIn();
    StartPlayButton();

    FinishSkeleton();
    scheduleUpdate();
    return true;
}

void HomeScreen::CreateItems() {
    const Size win = Director::get().getWinSize();
    const float W = win.width, H = win.height;

    // On a window 640 wide this starts at x = -556, and the slide by 640 brings it to 84. The
    // button column works the same way and ends at x = 40.
    privacyButton = createSprite(this, "PrivacyPolicy.png", Vec2{84 - W, 202 - iGapY}, {.z = kTopZ});

    // The icon is optional: if its creation fails, iconAd stays null and the rest of the screen is
    // built as usual.
    if (Ptr<IconAd> icon = IconAd::create()) {
        icon->setPosition(W - 80, 250);
        addChild(icon, kTopZ);
        iconAd = icon.get();
    }

    soundButton =
        createSprite(this, music ? "SoundOn.png" : "SoundOff.png", Vec2{40 - W, iGapY + 1044}, {.z = kTopZ});
    shareButton = createSprite(this, "Share.png", Vec2{40 - W, iGapY + 786}, {.z = kTopZ});
    rateButton = createSprite(this, "RateUs.png", Vec2{40 - W, iGapY + 958}, {.z = kTopZ});
    moreButton = createSprite(this, "More.png", Vec2{40 - W, iGapY + 872}, {.z = kTopZ});

    background = createGapBackground(this, "HomeBg.jpg");

    Ptr<ParticleEmitter> stars = ParticleEmitter::create("BgStar.plist");
    stars->setPosition(W * 0.5f, H * 0.5f + 300);
    addChild(stars);

    // Starts above the screen; SlideIn lowers it by H, so it comes to rest at y = 1028.
    title = createSprite(this, "Tittle.png", Vec2{326, H + 1028}, {.z = kTopZ});
    bride = createSprite(this, "HomeGirl1.png", Vec2{308, 458});
    playButton = createSprite(this, "Play.png", Vec2{130, 588});
}

void HomeScreen::SlideIn() {
    const float W = Director::get().getWinSize().width;
    privacyButton->runAction(elasticSlide(0.3f, {W, 0}));
    soundButton->runAction(elasticSlide(0.6f, {W, 0}));
    rateButton->runAction(elasticSlide(0.9f, {W, 0}));
    moreButton->runAction(elasticSlide(1.2f, {W, 0}));
    // The share button takes its first tap once it has slid in.
    shareButton->runAction(
        act::sequence({elasticSlide(1.5f, {W, 0}), act::call([this] { shareBlocked_ = false; })}));
    title->runAction(elasticSlide(0.3f, {0, -Director::get().getWinSize().height}));
}

void HomeScreen::StartPlayButton() {
    const Size size = playButton->getContentSize();
    Ptr<ParticleEmitter> stars = ParticleEmitter::create("Star_small.plist");
    stars->setPosition(size.width / 2, size.height / 2);
    // As a child of the button, the emitter takes part in its pulse and uses the button's own
    // coordinates.
    playButton->addChild(stars);

    // The scale is read before the pulse starts, so each beat returns to it: from 1 down to 0.9
    // and back in one second, without drifting.
    const float sx = playButton->getScaleX(), sy = playButton->getScaleY();
    playButton->runAction(act::repeatForever(act::sequence({
        act::scaleTo(kPulseTime, sx - 0.1f, sy - 0.1f),
        act::scaleTo(kPulseTime, sx, sy),
    })));
}

void HomeScreen::ReplaceScene() {
    GoThroughLoading(screen::kSelection);
}

bool HomeScreen::onTouchBegan(Touch& touch) {
    // Must come first: the hit tests below read touchPoint, which this method does not set itself.
    GameLayer::onTouchBegan(touch);
    // The box is taken at the moment of the touch, so a button still sliding is hit where it is
    // then. The first match in the chain below wins.
    auto hit = [this](const Node* button) { return button->getBoundingBox().containsPoint(touchPoint); };

    if (hit(privacyButton)) {
        PressPulse(privacyButton);
        PlayEffect(kClick);
        GrownUpGate::Ask(this, [] { OpenWebPage(links::kPrivacyPolicy); });
    } else if (hit(playButton)) {
        PlayPressed();
    } else if (hit(rateButton)) {
        PlayEffect(kClick);
        PressPulse(rateButton);
        GrownUpGate::Ask(this, [] { AdHelper::OpenRate(); });
    } else if (hit(moreButton)) {
        PlayEffect(kClick);
        PressPulse(moreButton);
        GrownUpGate::Ask(this, [] { OpenWebPage(links::kDeveloperPage); });
    } else if (hit(shareButton)) {
        if (!shareBlocked_) SharePressed();
    } else if (hit(soundButton)) {
        PlayEffect(kClick);
        PressPulse(soundButton);
        ToggleSound();
    }
    return true;
}

// Touch is switched off at once, so a second tap can't start another departure during the one
// second wait.
void HomeScreen::PlayPressed() {
    DisableTouch();
    // The endless pulse would fight the growing below. It may stop in mid-beat, at a scale of 0.93
    // for instance, so the scale is put back to 1 before the button grows.
    playButton->stopAllActions();
    playButton->setScale(1);
    playButton->setRotation(0);
    PlayEffect("ToolDone.mp3");
    AddToolDoneBurst(this, playButton->getPosition());
    // Takes 0.4 seconds in all, which fits into kLeaveAfterPlay.
    playButton->runAction(act::sequence({act::scaleTo(0.2f, 1.1f), act::scaleTo(0.2f, 1.2f)}));
    scheduleOnce([this](float) { ReplaceScene(); }, kLeaveAfterPlay, "ReplaceScene");
}

// The flag is cleared by a timer on the button three seconds later, whatever happens to the share.
// Until then onTouchBegan drops taps on the button without sound or pulse.
void HomeScreen::SharePressed() {
    // While the wait runs, the button takes no second share.
    shareBlocked_ = true;
    shareButton->runAction(
        act::sequence({act::delay(kShareBlock), act::call([this] { shareBlocked_ = false; })}));
    PlayEffect(kClick);
    PressPulse(shareButton);
    // The picture shows the plain canvas, without the button column.
    ShareScene(this, {this}, {soundButton, rateButton, shareButton, moreButton, privacyButton});
}

// Flips the shared flag first, as the picture and the volumes are both derived from it.
// CreateItems and init read the same flag, so the screen comes up in the state last chosen.
void HomeScreen::ToggleSound() {
    music = !music;
    soundButton->setTexture(music ? "SoundOn.png" : "SoundOff.png");
    setVolumes(music ? 1.0f : 0.0f);
}

void HomeScreen::onKeyReleased(int /*keyCode*/) {
    // The back key first closes a grown-ups' gate, opening nothing.
    if (GrownUpGate::CloseOver(this)) return;
    NativeAlert::showWithCallback("Quit", "Do you want to quit the game?", "No", "Yes", "", kQuitTag,
                                  [](int /*tag*/, NativeAlert::ButtonType button) {
                                      // Any answer but Return leaves the game running.
                                      if (button != NativeAlert::ButtonType::Return) return;
                                      Director& director = Director::get();
                                      // Settings are flushed before the director ends, so that
                                      // changes still held in memory are written out.
                                      director.getSettings().flush();
                                      director.end();
                                  });
}

} // namespace salon
