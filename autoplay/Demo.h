#pragma once
// `salon --demo`: the whole game played by itself, from the home screen through the bride
// selection and all seven levels (choosing makeup, garments and a nail design on the way) to a
// photo and its share, with a screenshot of every screen it meets and one contact sheet of them.
//
// It looks at the running screen before each step and answers the script commands of that step:
// the menus by their buttons, each activity by its player (autoplay/DemoPlayer.h), which plays it by
// touch to its next button. A screen without a player is left by its own way out (the back key),
// as a child who gives up would. Every screenshot has a dump of the game beside it (same name,
// ".json"), for whoever wants to know what a picture shows.

#include "autoplay/DemoPlayer.h"
#include "session/Script.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace salon {
class Demo {
  public:
    // What the demo needs to know of the desktop around the game.
    struct Desk {
        std::function<bool()> adCovering;
        // The covering ad is a rewarded video, which pays out only when watched to its end.
        std::function<bool()> videoCovering;
        std::function<bool()> dialogOpen;
    };

    Demo(std::string folder, Desk desk, DemoLook look = {});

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
    static constexpr double kStuckSeconds = 240;
    // Longest from entering a level to entering the next (or finishing): an activity that goes
    // round its screens without ever finishing ends the run with an error, not for ever.
    static constexpr double kLevelSeconds = 1200;
    // The photo as the camera saved it, kept beside the screenshots.
    static constexpr const char* kPhotoCopy = "photo-file";

  private:
    std::vector<ScriptCommand> onScreen(const std::string& screen);
    ScriptCommand shot(const std::string& what);
    // Copies the photo the camera saved next to the screenshots.
    void keepPhoto();

    std::string folder_;
    Desk desk_;
    DemoLook look_;
    std::unique_ptr<DemoPlayer> player_;
    std::vector<std::string> shots_;
    std::string lastScreen_;
    bool settled_ = false;
    bool shotTaken_ = false;
    int nextLevel_ = 1;
    double onScreenSeconds_ = 0;
    // Game time since nextLevel_ last moved on.
    double levelSeconds_ = 0;
    int timedLevel_ = 0;
    bool finished_ = false;
    bool completed_ = false;
    int adWaits_ = 0;
    // Half seconds before the demo closes a covering ad (where it does not close by itself): a
    // rewarded video once it has paid out (5 s), any other once its close button shows (2 s).
    static constexpr int kVideoWaits = 12;
    static constexpr int kAdWaits = 5;
};

} // namespace salon
