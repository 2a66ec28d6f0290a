#pragma once
// The script language of `salon --script` and `--record`: one command a line, '#' starts a
// comment. Coordinates are view pixels of the frame (origin top-left, y down), as the system
// delivers touches; durations are seconds of game time, at most a day.
//
//   wait S                       run S seconds of frames
//   down X Y | move X Y | up X Y one touch phase
//   tap X Y                      down, one frame, up
//   drag X1 Y1 X2 Y2 S           down, a move every frame along the line for S seconds, up
//   key back | key other         a key released
//   background | foreground      the application leaves or comes back
//   dialog N                     the open native dialog closes with host button index N
//   ad close | ad reward         the showing test ad closes, or runs to its reward
//   shot FILE | dump FILE        a PNG of the frame, the JSON dump ("-": standard output)

#include <string>
#include <string_view>
#include <vector>

namespace salon {
struct ScriptCommand {
    enum class Kind {
        Wait,
        Down,
        Move,
        Up,
        Tap,
        Drag,
        KeyBack,
        KeyOther,
        Background,
        Foreground,
        Dialog,
        AdClose,
        AdReward,
        Shot,
        Dump,
    };
    Kind kind = Kind::Wait;
    int line = 0;
    std::vector<double> numbers;
    std::string file;
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    // Set when a line is wrong: nothing of the script may run then.
    int errorLine = 0;
    std::string error;
    [[nodiscard]] bool ok() const { return errorLine == 0; }
};

ParsedScript ParseScript(std::string_view text);
// A word of a script as an error message may quote it: at most a short start of it, printable.
std::string ScriptExcerpt(std::string_view word);

} // namespace salon
