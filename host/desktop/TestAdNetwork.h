#pragma once
// A stand-in ad network for the desktop with the game's three units. A cached unit loads one
// second later and reports "ad received"; the banner is a strip at the top of the window above
// the squeezed scene; the interstitial and the rewarded video are full-window cards labelled as
// test ads, with a close button. Every event comes through the main loop (eng::Director::post),
// in the order a real network sends them: will present, reward, will dismiss, dismissed.
//
// Times count frames of the run, not game time: the game is in the background while a card
// covers it, yet the ad keeps playing.

#include "host/desktop/CardPainter.h"
#include "platform/AdPlugin.h"

#include "engine/input/EventDispatcher.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace salon {
class TestAdNetwork final : public AdPlugin {
  public:
    struct Options {
        // False: nothing ever loads (--ads none).
        bool enabled = true;
        // The banner's height in physical pixels.
        int bannerHeight = 100;
        // A full-screen ad closes by itself once it has run its course (headless runs).
        bool closeByItself = false;
    };
    static constexpr float kLoadSeconds = 1.0f;
    // The video pays its reward when it has run this long; every close button shows by then.
    static constexpr float kRewardSeconds = 5.0f;
    static constexpr float kInterstitialCloseSeconds = 2.0f;

    explicit TestAdNetwork(Options options);

    // The game goes to the background while a card covers it, and comes back after.
    std::function<void()> onCover;
    std::function<void()> onUncover;

    void init() override {}
    void setListener(AdPluginListener* listener) override { listener_ = listener; }
    void cache(const std::string& name) override;
    bool isAvailable(const std::string& name) override;
    void show(const std::string& name) override;
    void hide(const std::string& name) override;
    int getCurrentBannerHeightInPixels(const std::string& name) override;

    [[nodiscard]] bool isCovering() const { return showing_.has_value(); }
    // The unit of the card covering the game, "" when none does.
    [[nodiscard]] std::string coveringUnit() const { return showing_ ? showing_->name : std::string{}; }
    [[nodiscard]] bool isBannerShown() const { return bannerShown_; }
    // The showing card is closed now (a rewarded video that has not run its course pays nothing).
    void closeFullScreen();
    // The showing card runs to its end at once: the video pays its reward.
    void runToReward();

    // Drawing and input of the banner and the cards, for the driver.
    void draw(eng::Renderer& renderer);
    // True when the card took the touch (everything while it covers the game).
    bool filterTouch(eng::TouchPhase phase, eng::Vec2 view);
    // Keys go nowhere while a card covers the game; the back key closes it once it may close.
    bool filterKey(int keyCode);

  private:
    enum class UnitState { Idle, Loading, Loaded };
    struct Unit {
        UnitState state = UnitState::Idle;
        uint64_t readyFrame = 0;
    };
    struct Showing {
        std::string name;
        uint64_t startFrame = 0;
        bool rewarded = false;
        bool closing = false;
    };

    [[nodiscard]] static bool knownUnit(const std::string& name);
    Unit& unit(const std::string& name);
    [[nodiscard]] const Unit* findUnit(const std::string& name) const;
    [[nodiscard]] uint64_t framesFor(float seconds) const;
    [[nodiscard]] float secondsShown() const;
    [[nodiscard]] bool closeButtonShown() const;
    [[nodiscard]] eng::Rect closeButtonRect() const;
    void emit(std::function<void(AdPluginListener&)> event);
    void keepTicking();
    void tick();

    Options options_;
    AdPluginListener* listener_ = nullptr;
    // In the order the units were first asked for, so loads finishing together report in that order.
    std::vector<std::pair<std::string, Unit>> units_;
    bool bannerShown_ = false;
    std::optional<Showing> showing_;
    bool tickPosted_ = false;
    bool touchOnCard_ = false;
    CardPainter painter_;
};

} // namespace salon
