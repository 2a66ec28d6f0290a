/*
 * Reads a script into a list of commands, all or nothing. Each line is split into words, its
 * command is looked up in one table that says what must follow, and the values are then checked
 * against their limits. The first bad line empties the list and leaves its number and a message.
 * Blank lines and comments give no command but still count as lines.
 */
#include "session/Script.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace salon {
namespace {

struct Shape {
    ScriptCommand::Kind kind;
    int numbers;       // how many numbers follow
    bool file = false; // a file name follows instead
};

// Two-word commands are keyed with a single space, the way the parser joins them. The counts must
// be right: the later checks index the numbers on the strength of them.
const std::map<std::string, Shape>& shapes() {
    using K = ScriptCommand::Kind;
    static const std::map<std::string, Shape> table = {
        {"wait", {K::Wait, 1}},
        {"down", {K::Down, 2}},
        {"move", {K::Move, 2}},
        {"up", {K::Up, 2}},
        {"tap", {K::Tap, 2}},
        {"drag", {K::Drag, 5}},
        {"key back", {K::KeyBack, 0}},
        {"key other", {K::KeyOther, 0}},
        {"background", {K::Background, 0}},
        {"foreground", {K::Foreground, 0}},
        {"dialog", {K::Dialog, 1}},
        {"ad close", {K::AdClose, 0}},
        {"ad reward", {K::AdReward, 0}},
        {"shot", {K::Shot, 0, true}},
        {"dump", {K::Dump, 0, true}},
    };
    return table;
}

// The longest wait or drag a script may ask for: a day of game time is more than any test needs,
// and still counts its frames in a long.
constexpr double kLongestDuration = 24 * 60 * 60;
// Points are screen pixels; anything farther out than this is a typo, not a screen.
constexpr double kFarthestPoint = 1e6;

// The whole word must be a finite number: 1.5 passes, while 1.5s, inf and nan fail.
bool parseNumber(const std::string& word, double& out) {
    const char* end = word.data() + word.size();
    const auto [p, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc{} && p == end && std::isfinite(out);
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    // Reading by words skips any run of blanks, including the carriage return at the end of a
    // Windows line. It also means that a file name cannot contain a space.
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

} // namespace

// Makes a piece of the script fit for an error message: bytes outside printable ASCII become
// question marks, and a word of 30 letters is cut to 24 followed by three dots.
std::string ScriptExcerpt(std::string_view word) {
    constexpr size_t kMost = 24;
    std::string out;
    for (size_t i = 0; i < word.size() && i < kMost; ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        out += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
    }
    if (word.size() > kMost) out += "...";
    return out;
}

ParsedScript ParseScript(std::string_view text) {
    ParsedScript result;
    std::istringstream in{std::string(text)};
    std::string raw;
    int lineNo = 0;
    auto fail = [&](std::string message) {
        result.errorLine = lineNo;
        result.error = std::move(message);
        // Drops the commands already read, so a script with a mistake on its last line does not
        // get played up to there.
        result.commands.clear();
        return result;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        // The sign cuts the line wherever it stands, even inside a file name: shot a#b.png asks
        // for the file a.
        if (const auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::vector<std::string> w = words(raw);
        if (w.empty()) continue;
        // Two-word commands first ("key back", "ad close"), then one-word ones.
        std::string name = w[0];
        size_t used = 1;
        // key back matches as a pair and uses two words. A lone key, or key with an unknown second
        // word, falls through to the one-word lookup and is reported as unknown.
        if (w.size() >= 2 && shapes().count(w[0] + " " + w[1])) {
            name = w[0] + " " + w[1];
            used = 2;
        }
        auto it = shapes().find(name);
        if (it == shapes().end()) return fail("unknown command \"" + ScriptExcerpt(name) + "\"");
        const Shape& shape = it->second;
        ScriptCommand cmd;
        cmd.kind = shape.kind;
        cmd.line = lineNo;
        // For tap 10 20 there are three words with one used, so two are given, as the table asks.
        const size_t given = w.size() - used;
        if (shape.file) {
            if (given != 1) return fail("\"" + name + "\" takes one file name");
            cmd.file = w[used];
        } else {
            if (given != static_cast<size_t>(shape.numbers))
                return fail("\"" + name + "\" takes " + std::to_string(shape.numbers) + " number" +
                            (shape.numbers == 1 ? "" : "s"));
            for (size_t i = used; i < w.size(); ++i) {
                double v = 0;
                if (!parseNumber(w[i], v)) return fail("bad number \"" + ScriptExcerpt(w[i]) + "\"");
                cmd.numbers.push_back(v);
            }
        }
        using K = ScriptCommand::Kind;
        // Both kinds take at least one number, checked above, so back() has something to return;
        // in a drag it is the fifth number, after the two points.
        const bool durationLast = cmd.kind == K::Wait || cmd.kind == K::Drag;
        const std::string last = ScriptExcerpt(w.back());
        if (durationLast && cmd.numbers.back() < 0)
            return fail("bad number \"" + last + "\": a duration is not negative");
        if (durationLast && cmd.numbers.back() > kLongestDuration)
            return fail("bad number \"" + last + "\": a duration is at most " +
                        std::to_string(static_cast<int>(kLongestDuration)) + " s (a day)");
        // Negative whole numbers pass. The limit of 1e9 keeps the index within a 32-bit int.
        if (cmd.kind == K::Dialog &&
            (cmd.numbers[0] != std::floor(cmd.numbers[0]) || std::fabs(cmd.numbers[0]) > 1e9))
            return fail("bad number \"" + last + "\": a button index is a whole number");
        // Counts the leading numbers that are coordinates. A drag has four, which leaves its
        // duration out of the distance check.
        const size_t points =
            cmd.kind == K::Drag                                                                       ? 4
            : (cmd.kind == K::Down || cmd.kind == K::Move || cmd.kind == K::Up || cmd.kind == K::Tap) ? 2
                                                                                                      : 0;
        for (size_t i = 0; i < points; ++i)
            if (std::fabs(cmd.numbers[i]) > kFarthestPoint)
                return fail("bad number \"" + ScriptExcerpt(w[used + i]) + "\": a point lies within " +
                            "a million pixels of the screen");
        result.commands.push_back(std::move(cmd));
    }
    return result;
}

} // namespace salon
