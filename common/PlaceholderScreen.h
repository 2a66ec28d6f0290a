#pragma once
// A stand-in for an activity screen that has not been written yet (app/PlaceholderScreens.h): it
// shows the screen's class name and goes back to the level map on a tap or the back key, so the
// flow between screens can be played and scripted before every screen exists. Dumps name it by
// the real screen's class.

#include "common/GameLayer.h"

class PlaceholderScreen : public GameLayer {
  public:
    enum class Role {
        Activity,     // opens the next level on creation, as every activity does
        LastActivity, // the last level: opens nothing
    };

    explicit PlaceholderScreen(Role role) : role_(role) {}
    bool init() override;

  protected:
    bool onTouchBegan(eng::Touch& touch) override;
    void onKeyReleased(int keyCode) override;

  private:
    void leave();
    Role role_;
    bool leaving_ = false;
};
