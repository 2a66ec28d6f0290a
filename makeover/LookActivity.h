#pragma once
// What the makeup and the dress-up scenes share: a list of five item buttons that slides in on
// the right, items 2 and 4 of every list locked until a rewarded video pays out, the toggle of
// an item onto the bride with a sparkle burst and a praise, the Done and Share buttons.
//
// A "list" is what the item buttons offer at the moment: a makeup category or a dress-up tool.
// The scene says which list is shown, which look-record slot it edits and how an item shows on
// the bride. Fields are public so tests can look at what the player would see.

#include "common/GameLayer.h"

#include "engine/core/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

#include <array>
#include <functional>
#include <string>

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
    // Progress tags of the pictures an item changes.
    static constexpr int kUntouched = 0;
    static constexpr int kApplied = 10;
    static constexpr int kCelebrated = 20;

    // Item button handler: applies or takes off an unlocked item, asks for a video for a locked one.
    void SelectItem(eng::ui::Button* button, eng::ui::TouchEventType event);
    // The five lock badges for the shown list.
    void unlockupdate();
    // Polls the reward flag: one reward opens every item of the list shown when it arrives.
    void update(float dt) override;

    [[nodiscard]] bool isUnlocked(int list, int item) const {
        return unlocked[static_cast<size_t>(list)][static_cast<size_t>(item)];
    }

    HintAnimation* overlay = nullptr;
    eng::Sprite* shareButton = nullptr;
    eng::Sprite* doneButton = nullptr;
    eng::Sprite* background = nullptr;
    eng::ui::ScrollView* itemList = nullptr;
    // By item 1 to 5; entry 0 stays empty.
    std::array<eng::ui::Button*, kItems + 1> itemButtons{};
    std::array<eng::Sprite*, kItems + 1> lockIcons{};
    // Item and list taps are taken; false while the item list slides.
    bool itemsReady = true;
    // [list 1..9][item 1..5]; rebuilt with every visit, never stored.
    std::array<std::array<bool, kItems + 1>, kMaxLists + 1> unlocked{};

  protected:
    // The list the item buttons offer now, and the look-record slot it edits.
    [[nodiscard]] virtual int shownList() const = 0;
    [[nodiscard]] virtual int shownSlot() const = 0;
    // Shows `item` (0 to 5) of the shown list on the bride.
    virtual void ChangeItem(int item) = 0;
    virtual void PlayParticle() = 0;
    // The completion check, run 2.0 s after the last item was put on.
    virtual void ViewComplete() = 0;

    // The start both scenes share: the level unlock, the overlay, the hidden Share button on the
    // overlay's menu button, and the Done button (placed by the scene). False when the overlay
    // cannot be made.
    bool StartActivity();
    // The background with its drifting stars, in `parent` (a node of the layer, or the layer).
    void AddBackground(const char* picture, eng::Node* parent);
    // Items 1, 3, 5 free, 2 and 4 locked, in every list.
    void LockItems();
    // The badge's scale on a locked item.
    float badgeScale = 0.7f;

    // The item list of `size` with its lower-left corner at `corner` (off screen to the right),
    // and its first slide in: down and up again so the child sees it scrolls, then it takes
    // touches and itemsReady comes on.
    void BuildItemList(eng::Size size, eng::Vec2 corner);
    // Item button i (1 to 5) in the list, with its lock badge.
    eng::ui::Button* AddItemButton(int i, const std::string& picture);
    // A list change: out to the right, `reload`, back in; itemsReady is off meanwhile.
    void SlideListAround(std::function<void()> reload);
    // Where a touch in this layer's coordinates hits `node` as drawn (a node at scale 0 is never hit).
    [[nodiscard]] static bool hits(const eng::Node* node, const eng::Touch& touch);
    // The press of a button: down by 0.1 and back, `seconds` each way.
    static void PressPulse(eng::Node* node, float seconds);
    // Pulses for ever: down by 0.1 and back in 0.5 s each.
    static void PulseForever(eng::Node* node);
    // Share: the click, the press, a 2.5 s guard on the button, then the picture `capture` draws.
    void Share(const std::function<void()>& capture);
    // A burst of "ToolDone.plist" at `at`, above everything, gone when it has finished.
    void AddBurst(const char* plist, eng::Vec2 at);
    // The whole activity's celebration at the window centre.
    void Celebrate();
};
