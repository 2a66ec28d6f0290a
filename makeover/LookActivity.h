#pragma once
// What the makeup and the dress-up scenes share: a list of five item buttons that slides in on
// the right, items 2 and 4 of every list locked until a rewarded video pays out, the toggle of
// an item onto the bride with a sparkle burst and a praise, the Done and Share buttons.
//
// A "list" is what the item buttons offer at the moment: a makeup category or a dress-up tool.
// The scene says which list is shown, which look-record slot it edits and how an item shows on
// the bride. What the child has done so far is plain state (progress()); pictures() names what a
// finger touches and a player looks at.

#include "common/GameLayer.h"

#include "engine/core/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

#include <array>
#include <functional>
#include <string>

namespace salon {
class HintAnimation;

class LookActivity : public ActivityLayer {
  public:
    static constexpr int kItems = 5;
    static constexpr int kMaxLists = 9;
    // Item buttons in the list: x, and y of item 1 and the steps up from there.
    static constexpr float kItemX = 55;
    static constexpr float kFirstItemY = 145;
    static constexpr float kItemSpacing = 125;
    static constexpr const char* kNoVideoMessage = "Check your internet connection and try again.";
    static constexpr const char* kNoVideoTitle = "Alert";
    // Tags the pictures an item changes show, for whoever reads a dump: never read back.
    static constexpr int kUntouched = 0;
    static constexpr int kApplied = 10;
    static constexpr int kCelebrated = 20;

    struct Progress {
        // The list the item buttons offer now (a makeup category or a dress-up tool), and the
        // look-record slot it edits.
        int list = 1;
        int slot = 0;
        // Item and list taps are taken; false while the item list slides.
        bool itemsReady = true;
        // The item list stands where it takes taps: false until its first slide is over and
        // while it changes.
        bool listInPlace = false;
        // By list: an item of it has been put on (or taken off) this visit.
        std::array<bool, kMaxLists + 1> applied{};
        // Every list the look needs was done: the Done button pulses.
        bool celebrated = false;
        // Done was tapped: the panels went, the next button came.
        bool finished = false;
        // [list 1..9][item 1..5]; rebuilt with every visit, never stored.
        std::array<std::array<bool, kItems + 1>, kMaxLists + 1> unlocked{};
    };
    struct Pictures {
        HintAnimation* overlay = nullptr;
        eng::Sprite* shareButton = nullptr;
        eng::Sprite* doneButton = nullptr;
        eng::Sprite* background = nullptr;
        eng::ui::ScrollView* itemList = nullptr;
        // By item 1 to 5; entry 0 stays empty.
        std::array<eng::ui::Button*, kItems + 1> itemButtons{};
        std::array<eng::Sprite*, kItems + 1> lockIcons{};
    };

    [[nodiscard]] const Progress& progress() const { return progress_; }
    [[nodiscard]] const Pictures& pictures() const { return pictures_; }
    void dumpProgress(nlohmann::json& out) const override;
    [[nodiscard]] bool isUnlocked(int list, int item) const {
        return progress_.unlocked[static_cast<size_t>(list)][static_cast<size_t>(item)];
    }
    // The item buttons take taps: the list has slid in and is not changing.
    [[nodiscard]] bool itemsTakeTaps() const { return progress_.itemsReady && progress_.listInPlace; }
    // Every item of every list open, as if every reward had paid out (for tests about other things).
    void unlockEveryList();

    // Polls the reward flag: one reward opens every item of the list shown when it arrives.
    void update(float dt) override;

  protected:
    // Shows `item` (0 to 5) of the shown list on the bride.
    virtual void showItem(int item) = 0;
    virtual void playItemBurst() = 0;
    // The completion check, run 2.0 s after the last item was put on.
    virtual void checkComplete() = 0;

    // The start both scenes share: the level unlock, the overlay, the hidden Share button on the
    // overlay's menu button, and the Done button (placed by the scene). False when the overlay
    // cannot be made.
    bool startActivity();
    // The background with its drifting stars, in `parent` (a node of the layer, or the layer).
    void addBackground(const char* picture, eng::Node* parent);
    // Items 1, 3, 5 free, 2 and 4 locked, in every list.
    void lockItems();
    // The five lock badges for the shown list.
    void updateLockBadges();

    // The item list of `size` with its lower-left corner at `corner` (off screen to the right),
    // and its first slide in: down and up again so the child sees it scrolls, then it takes
    // touches and itemsReady comes on.
    void buildItemListAt(eng::Size size, eng::Vec2 corner);
    // Item button i (1 to 5) in the list, with its lock badge.
    eng::ui::Button* addItemButton(int i, const std::string& picture);
    // A list change: out to the right, `reload`, back in; itemsReady is off meanwhile.
    void slideListAround(std::function<void()> reload);
    // Where a touch in this layer's coordinates hits `node` as drawn (a node at scale 0 is never hit).
    [[nodiscard]] static bool hits(const eng::Node* node, const eng::Touch& touch);
    // Pulses for ever: down by 0.1 and back in 0.5 s each.
    static void pulseForever(eng::Node* node);
    // Share: the click, the press, a 2.5 s guard on the button, then the picture `capture` draws.
    void share(const std::function<void()>& capture);
    // Share takes a tap: its guard after the last share is over.
    [[nodiscard]] bool shareReady() const { return !sharing_; }
    // A burst of "ToolDone.plist" at `at`, above everything, gone when it has finished.
    void addBurst(const char* plist, eng::Vec2 at);
    // The whole activity's celebration at the window centre.
    void celebrate();
    // Every list the look needs is done: the Done button pulses and the activity celebrates.
    void celebrateLook();
    // Done takes one tap.
    [[nodiscard]] bool doneReady() const { return !progress_.finished; }

    Progress progress_;
    Pictures pictures_;
    // The badge's scale on a locked item.
    float badgeScale_ = 0.7f;

  private:
    // Item button handler: applies or takes off an unlocked item, asks for a video for a locked one.
    void selectItem(eng::ui::Button* button, int item, eng::ui::TouchEventType event);

    // A slide of the item list begins or ends: the list is in place once none runs.
    void startSlide();
    void endSlide();

    std::array<bool, kItems + 1> itemPressed_{};
    int slides_ = 0;
    bool sharing_ = false;
};

} // namespace salon
