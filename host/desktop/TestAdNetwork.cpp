/*
 * Simulates an ad network with cards drawn over the game. cache starts a load that is timed in
 * frames, show uses up a loaded full-screen ad, and a tick that reposts itself runs only while a
 * unit loads or an ad is open. tick reports loads and rewards directly, while showing and closing
 * post their events through the Director. All times come from the frame count and the animation
 * interval, not from a wall clock, so they follow the game loop.
 */
#include "host/desktop/TestAdNetwork.h"

#include "engine/core/Director.h"
#include "engine/input/EventListener.h"

#include <cmath>

namespace salon {
namespace {
constexpr const char* kBanner = "top_banner";
constexpr const char* kInterstitial = "gameover";
constexpr const char* kRewarded = "rewarded";
} // namespace

TestAdNetwork::TestAdNetwork(Options options) : options_(options) {}

bool TestAdNetwork::knownUnit(const std::string& name) {
    return name == kBanner || name == kInterstitial || name == kRewarded;
}

TestAdNetwork::Unit& TestAdNetwork::unit(const std::string& name) {
    for (auto& [n, u] : units_)
        if (n == name) return u;
    return units_.emplace_back(name, Unit{}).second;
}

// Never adds an entry, so isAvailable can ask about a name that was never cached.
const TestAdNetwork::Unit* TestAdNetwork::findUnit(const std::string& name) const {
    for (const auto& [n, u] : units_)
        if (n == name) return &u;
    return nullptr;
}

uint64_t TestAdNetwork::framesFor(float seconds) const {
    const double interval = eng::Director::get().getAnimationInterval();
    // Rounds to the nearest frame: at an interval of 1/60 s, 0.5 s becomes 30 frames.
    return static_cast<uint64_t>(std::lround(seconds / interval));
}

float TestAdNetwork::secondsShown() const {
    if (!showing_) return 0;
    const eng::Director& d = eng::Director::get();
    return static_cast<float>(static_cast<double>(d.getFrameCount() - showing_->startFrame) *
                              d.getAnimationInterval());
}

void TestAdNetwork::cache(const std::string& name) {
    if (!options_.enabled || !knownUnit(name)) return;
    Unit& u = unit(name);
    // Only an idle unit starts loading, so repeated calls neither restart the wait nor discard a
    // loaded ad.
    if (u.state != UnitState::Idle) return;
    u.state = UnitState::Loading;
    u.readyFrame = eng::Director::get().getFrameCount() + framesFor(kLoadSeconds);
    keepTicking();
}

bool TestAdNetwork::isAvailable(const std::string& name) {
    const Unit* u = findUnit(name);
    return u && u->state == UnitState::Loaded;
}

void TestAdNetwork::show(const std::string& name) {
    if (!isAvailable(name)) return;
    // The banner stays loaded when shown, so it can be hidden and shown again without another
    // cache call.
    if (name == kBanner) {
        bannerShown_ = true;
        return;
    }
    // This check comes before the unit is reset, so a request made while another ad is open does
    // not use up the loaded one.
    if (showing_) return;
    // A full-screen ad is used up by showing it; the game caches the next one.
    unit(name).state = UnitState::Idle;
    showing_ = Showing{name, eng::Director::get().getFrameCount(), false, false};
    emit([name](AdPluginListener& l) { l.onWillPresentFullScreen(name); });
    eng::Director::get().post([this] {
        if (onCover) onCover();
    });
    keepTicking();
}

void TestAdNetwork::hide(const std::string& name) {
    if (name == kBanner) bannerShown_ = false;
}

int TestAdNetwork::getCurrentBannerHeightInPixels(const std::string& /*name*/) {
    // The height depends on the banner being loaded, not on it being shown.
    return isAvailable(kBanner) ? options_.bannerHeight : 0;
}

void TestAdNetwork::emit(std::function<void(AdPluginListener&)> event) {
    eng::Director::get().post([this, event = std::move(event)] {
        // The listener is looked up when the posted call runs, so one that was replaced or cleared
        // since the event was queued is respected.
        if (listener_) event(*listener_);
    });
}

void TestAdNetwork::keepTicking() {
    if (tickPosted_) return;
    tickPosted_ = true;
    // A posted call runs at the start of the next frame; posting again from it gives one tick a frame.
    eng::Director::get().post([this] {
        // Must be cleared before tick runs: otherwise keepTicking inside tick would return early
        // and the ticking would stop.
        tickPosted_ = false;
        tick();
    });
}

void TestAdNetwork::tick() {
    const uint64_t frame = eng::Director::get().getFrameCount();
    bool waiting = false;
    for (auto& [name, u] : units_) {
        if (u.state != UnitState::Loading) continue;
        if (frame >= u.readyFrame) {
            u.state = UnitState::Loaded;
            if (listener_) listener_->onAdReceived(name);
        } else {
            waiting = true;
        }
    }
    if (showing_ && !showing_->closing) {
        const bool ranItsCourse = frame - showing_->startFrame >= framesFor(kRewardSeconds);
        // The rewarded flag keeps the reward to one per showing, though this condition holds on
        // every later tick. The reward is reported before the ad can close itself below, so the
        // listener hears it before the dismissal.
        if (ranItsCourse && showing_->name == kRewarded && !showing_->rewarded) {
            showing_->rewarded = true;
            if (listener_) listener_->onReward(showing_->name, "coins", 1);
        }
        if (ranItsCourse && options_.closeByItself) closeFullScreen();
        // Tested again because the ad may have begun closing just above; a closing ad needs no
        // more ticks.
        if (showing_ && !showing_->closing) waiting = true;
    }
    if (waiting) keepTicking();
}

void TestAdNetwork::closeFullScreen() {
    if (!showing_ || showing_->closing) return;
    // Blocks a second close while the posted steps wait. Until the reset below runs, showing_
    // stays set, so the card is still drawn and still takes input. The reset is queued before the
    // did-dismiss event, so a listener can show the next full-screen ad from that event.
    showing_->closing = true;
    const std::string name = showing_->name;
    emit([name](AdPluginListener& l) { l.onWillDismissFullScreen(name); });
    eng::Director::get().post([this] {
        showing_.reset();
        touchOnCard_ = false;
        if (onUncover) onUncover();
    });
    emit([name](AdPluginListener& l) { l.onDidDismissFullScreen(name); });
}

void TestAdNetwork::runToReward() {
    if (!showing_ || showing_->closing) return;
    const uint64_t frame = eng::Director::get().getFrameCount();
    const uint64_t course = framesFor(kRewardSeconds);
    // Moves the start back instead of the clock forward: at frame 1000 with a course of 300
    // frames, the start becomes 700, and the next tick gives the reward. The start stops at 0
    // because the unsigned subtraction would wrap when fewer frames than the course have passed.
    if (frame - showing_->startFrame < course) showing_->startFrame = frame >= course ? frame - course : 0;
    keepTicking();
}

bool TestAdNetwork::closeButtonShown() const {
    if (!showing_) return false;
    const float needed = showing_->name == kRewarded ? kRewardSeconds : kInterstitialCloseSeconds;
    // The small tolerance keeps float rounding from delaying the button by a frame when the time
    // is exactly reached.
    return secondsShown() >= needed - 1e-4f;
}

eng::Rect TestAdNetwork::closeButtonRect() const {
    const eng::Size w = DesignWindow();
    return {w.width - 120, w.height - 120, 90, 90};
}

void TestAdNetwork::draw(eng::Renderer& r) {
    const eng::Size w = DesignWindow();
    if (showing_) {
        const bool video = showing_->name == kRewarded;
        painter_.box(r, {0, 0, w.width, w.height}, {40, 44, 60, 255});
        painter_.box(r, {40, w.height * 0.3f, w.width - 80, w.height * 0.4f}, {70, 110, 170, 255});
        painter_.text(r, "TEST AD", 64, {w.width * 0.5f, w.height * 0.62f}, {255, 255, 255});
        painter_.text(r, video ? "rewarded video" : "interstitial", 40, {w.width * 0.5f, w.height * 0.54f},
                      {230, 230, 240});
        if (video) {
            // Rounded up, so 2.3 seconds left reads as 3.
            const int left = static_cast<int>(std::ceil(kRewardSeconds - secondsShown()));
            const std::string status =
                showing_->rewarded ? "reward earned" : "reward in " + std::to_string(left) + " s";
            painter_.text(r, status, 34, {w.width * 0.5f, w.height * 0.44f}, {255, 230, 120});
        }
        if (closeButtonShown()) {
            const eng::Rect b = closeButtonRect();
            painter_.box(r, b, {220, 220, 230, 255});
            painter_.text(r, "X", 54, {b.midX(), b.midY()}, {40, 44, 60});
        }
        // A full-screen card hides the banner but leaves bannerShown_ alone, so the banner returns
        // when the card closes.
        return;
    }
    if (bannerShown_) {
        // The option is in physical pixels and is converted on each draw, so the banner keeps its
        // pixel height when the window changes.
        const float h = PixelsToDesignHeight(static_cast<float>(options_.bannerHeight));
        painter_.box(r, {0, w.height - h, w.width, h}, {250, 250, 250, 255});
        painter_.box(r, {0, w.height - h, w.width, 2}, {160, 160, 170, 255});
        painter_.text(r, "Test banner ad", std::max(12.0f, h * 0.4f), {w.width * 0.5f, w.height - h * 0.5f},
                      {60, 60, 80});
    }
}

bool TestAdNetwork::filterTouch(eng::TouchPhase phase, eng::Vec2 view) {
    if (!showing_) return false;
    const bool ends = phase == eng::TouchPhase::Ended || phase == eng::TouchPhase::Cancelled;
    if (phase == eng::TouchPhase::Began) {
        touchOnCard_ = true;
        // The ad closes on the press, not on the lift.
        if (closeButtonShown() && closeButtonRect().containsPoint(eng::Director::get().viewToDesign(view)))
            closeFullScreen();
        return true;
    }
    // A finger that was on the game when the card came up may still lift there.
    if (!touchOnCard_) return !ends;
    if (ends) touchOnCard_ = false;
    return true;
}

bool TestAdNetwork::filterKey(int keyCode) {
    if (!showing_) return false;
    // The back key (Escape on the desktop) closes the ad once its close button shows, as on a phone.
    if (keyCode == static_cast<int>(eng::KeyCode::Back) && closeButtonShown()) closeFullScreen();
    // Other keys, and Back before the button shows, are swallowed too, so the game gets no keys
    // under the card.
    return true;
}

} // namespace salon
