#pragma once
// `salon --demo`: the whole game played by itself, from the home screen through the bride
// selection and all seven levels (choosing makeup, garments and a nail design on the way) to a
// photo and its share, with a screenshot of every screen it meets and one contact sheet of them.
//
// It looks at the running screen before each step and answers the script commands of that step,
// so it works with whatever screens the game has: an activity it cannot play by touch is left by
// its own way out (the back key), as a child who gives up would.

#include "app/Script.h"

#include <functional>
#include <string>
#include <vector>

class Demo {
  public:
    // What the demo needs to know of the desktop around the game.
    struct Desk {
        std::function<bool()> adCovering;
        std::function<bool()> dialogOpen;
    };

    Demo(std::string folder, Desk desk);

    // The commands of the next step; empty once the play-through is over.
    std::vector<ScriptCommand> next();
    [[nodiscard]] bool finished() const { return finished_; }
    // It reached the shared photo.
    [[nodiscard]] bool completed() const { return completed_; }
    // The screenshots taken so far, in order.
    [[nodiscard]] const std::vector<std::string>& shots() const { return shots_; }
    [[nodiscard]] const std::string& folder() const { return folder_; }
    // Writes the contact sheet of every shot into the folder; its path, or "" when it failed.
    std::string writeContactSheet() const;

    // Longest a step may stay on one screen before the demo gives up on the run.
    static constexpr double kStuckSeconds = 60;

  private:
    std::vector<ScriptCommand> onScreen(const std::string& screen);
    ScriptCommand shot(const std::string& what);
    // The look a child would have made by now, for the levels that choose it.
    static void chooseLook(int level);

    std::string folder_;
    Desk desk_;
    std::vector<std::string> shots_;
    std::string lastScreen_;
    bool settled_ = false;
    bool shotTaken_ = false;
    int nextLevel_ = 1;
    int photoStep_ = 0;
    double onScreenSeconds_ = 0;
    bool finished_ = false;
    bool completed_ = false;
    int adWaits_ = 0;
    static constexpr int kAdWaits = 6;
};
