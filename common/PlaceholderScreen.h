#pragma once
// A stand-in for a screen that has not been written yet: it shows the screen's class name and
// takes the screen's main way out on a tap, so the flow between screens can be played and
// scripted before every screen exists. Dumps name it by the real screen's class.

#include "common/GameLayer.h"

class PlaceholderScreen : public GameLayer {
  public:
    enum class Role {
        Home,       // tap: bride selection through the ad loading screen; back: the quit dialog
        Selection,  // tap: bride 1, level screen; any key: home
        Levels,     // tap in row n of seven (from the top): level n if open; back: bride selection
        Activity,   // opens the next level on creation; tap or back: level screen
        PhotoShoot, // as Activity, but the last level opens nothing
        Sibling,    // a scene without a number (hair styling, nail art); tap or back: level screen
    };

    explicit PlaceholderScreen(Role role) : role_(role) {}
    bool init() override;

  protected:
    bool onTouchBegan(eng::Touch& touch) override;
    void onKeyReleased(int keyCode) override;

  private:
    void leaveForLevelScreen();
    Role role_;
    bool leaving_ = false;
};
