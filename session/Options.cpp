/*
 * Turns the command line into a ParsedOptions. ParseOptions walks the arguments once, takes each
 * option's value through one shared helper and has the strict parsers above it convert the text.
 * The first error ends the walk and is returned as a message. Rules that concern several options
 * are checked after the walk, and the data folder's default is filled in last.
 */
#include "session/Options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace salon {
namespace {

// The whole text must be a number: 12 passes, while 12px, +12 and an empty text fail. On 12px the
// 12 has already been written to out, so callers must go by the result and not by out.
template <class T> bool parseWhole(const std::string& s, T& out) {
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && p == s.data() + s.size();
}

bool parsePositive(const std::string& s, float& out) {
    double v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars also reads inf and nan, which the finite check turns away. out is written only
    // once every check has passed.
    if (ec != std::errc{} || p != s.data() + s.size() || !std::isfinite(v) || v <= 0) return false;
    out = static_cast<float>(v);
    return true;
}

// Phones stay well inside this; a frame larger than the largest picture the game draws is a typo.
constexpr int kLargestScreenSide = 8192;

// A window of a twentieth of the phone is still a window; sixteen times it is beyond any display.
constexpr float kSmallestZoom = 0.05f;
constexpr float kLargestZoom = 16.0f;

// Splits at the first x: 640x1136 gives 640 and 1136, while 640x1136x2 fails because 1136x2 is no
// whole number. out keeps its old value on failure.
bool parseScreen(const std::string& s, eng::Size& out) {
    const auto x = s.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!parseWhole(s.substr(0, x), w) || !parseWhole(s.substr(x + 1), h) || w <= 0 || h <= 0) return false;
    // Checked per side, so a frame of 8192x8192 still passes and 8193x1 does not.
    if (w > kLargestScreenSide || h > kLargestScreenSide) return false;
    out = {static_cast<float>(w), static_cast<float>(h)};
    return true;
}

} // namespace

std::string DefaultDataDir() {
    namespace fs = std::filesystem;
    // A variable that is set but empty counts as not set. With neither variable the folder is
    // relative to the current directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (fs::path(xdg) / "glamorette").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "glamorette").string();
    return ".glamorette";
}

// The defaults and limits in this text are typed by hand, so a change to SalonOptions, to the
// parsing below or to the script commands needs the matching change here.
std::string UsageText() {
    // Within 80 columns, for a terminal and for the manual page made from it.
    return "usage: salon [options]\n"
           "  --screen WxH        the phone's frame size in pixels the game adapts to\n"
           "                      (default 640x1136)\n"
           "  --zoom F            show the window F times that size (default: the largest\n"
           "                      zoom up to 1 at which it fits the display); the window\n"
           "                      can be resized and keeps the frame's shape\n"
           "  --data DIR          where the settings and the saved pictures live (default\n"
           "                      $XDG_DATA_HOME/glamorette or ~/.local/share/glamorette);\n"
           "                      a headless run shares its pictures into DIR/Pictures\n"
           "  --assets DIR        where the game's pictures, sounds and font are (default:\n"
           "                      installed beside the program, or $SALON_ASSETS)\n"
           "  --ads none|test     no ads (the default), or the test ad network: test\n"
           "                      banners and full-screen test ads, as the phone shows ads\n"
           "  --banner-height PX  the test banner's height in pixels (default 100)\n"
           "  --consent N         the consent value the host hands to the game\n"
           "  --headless          no window: a virtual clock of 1/60 s a frame, as fast as\n"
           "                      possible; the run ends when the script ends\n"
           "  --seed N            seed every random draw, so a run repeats\n"
           "  --script FILE       play the commands in FILE ('-': standard input)\n"
           "  --record FILE       write the player's input as a script\n"
           "  --asset-log FILE    write which asset files each screen looked up\n"
           "  --monkey N          with --headless: play N random taps, drags, back keys,\n"
           "                      app switches and ad events (after the script, if any);\n"
           "                      --seed repeats a run, and the seed is printed\n"
           "  --demo              the game plays itself by touch, every level to a shared\n"
           "                      photo and back to the level map, in the window or with\n"
           "                      --headless, and names the folder of its screenshots and\n"
           "                      contact sheet (DIR/demo/screens); its progress is its own\n"
           "  --verbose           debug lines on standard error (screen adaptation, SDL)\n"
           "  --help              this text\n"
           "  --version           the game's name and version\n"
           "every option that takes a value also takes it as --name=value\n"
           "script commands, one a line, '#' starts a comment:\n"
           "  wait S | down X Y | move X Y | up X Y | tap X Y | drag X1 Y1 X2 Y2 S\n"
           "  key back | key other | background | foreground | dialog N | ad close\n"
           "  ad reward | shot FILE | dump FILE\n";
}

// On an error the options hold whatever was read up to then, so look at the error first. --help
// and --version only set a flag; a mistake elsewhere on the line is still reported.
ParsedOptions ParseOptions(int argc, const char* const* argv) {
    ParsedOptions r;
    SalonOptions& o = r.options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // "--name=value" is "--name value".
        std::optional<std::string> inlineValue;
        // Cuts at the first equals sign, so --data=a=b gives --data the value a=b. An argument
        // that does not start with two dashes is left whole.
        if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg.erase(eq);
        }
        // Fetches the value for the current option: the inline one if there is one, else the next
        // argument, whatever it looks like, so --data --demo names a folder --demo. Moving i past
        // that argument keeps it from being read as an option. Resetting inlineValue marks it as
        // used, which the check at the end of the loop relies on. When this returns false the
        // error is already set, so the callers just return.
        auto value = [&](std::string& out) {
            if (inlineValue) {
                out = *inlineValue;
                inlineValue.reset();
            } else if (i + 1 < argc) {
                out = argv[++i];
            } else {
                r.error = arg + " needs a value";
                return false;
            }
            if (out.empty()) {
                r.error = arg + " needs a value, not an empty one";
                return false;
            }
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--demo") {
            o.demo = true;
        } else if (arg == "--screen") {
            if (!value(v)) return r;
            // The message spells out kLargestScreenSide as 8192, so the two have to change
            // together.
            if (!parseScreen(v, o.screen))
                r.error = "--screen takes WxH in whole pixels up to 8192 a side, e.g. 1080x2340";
        } else if (arg == "--zoom") {
            if (!value(v)) return r;
            // The limits are compared only after the text has parsed, and both ends are allowed.
            // The message repeats them as plain figures.
            if (!parsePositive(v, o.zoom) || o.zoom < kSmallestZoom || o.zoom > kLargestZoom)
                r.error = "--zoom takes a positive number from 0.05 to 16";
        } else if (arg == "--data") {
            if (!value(v)) return r;
            o.dataDir = v;
        } else if (arg == "--assets") {
            if (!value(v)) return r;
            o.assetsDir = v;
        } else if (arg == "--ads") {
            if (!value(v)) return r;
            if (v == "none")
                o.ads = false;
            else if (v == "test")
                o.ads = true;
            else
                r.error = "--ads takes none or test";
        } else if (arg == "--banner-height") {
            if (!value(v)) return r;
            // Zero is accepted; only negative heights are refused.
            if (!parseWhole(v, o.bannerHeight) || o.bannerHeight < 0)
                r.error = "--banner-height takes whole pixels";
        } else if (arg == "--consent") {
            if (!value(v)) return r;
            int n = 0;
            // Any int will do, negative ones included. consent stays unset without the option, so
            // a given 0 can be told from none.
            if (parseWhole(v, n))
                o.consent = n;
            else
                r.error = "--consent takes a whole number";
        } else if (arg == "--seed") {
            if (!value(v)) return r;
            uint32_t n = 0;
            // For an unsigned type from_chars takes no minus sign, so -1 fails instead of wrapping
            // round, and 4294967296 fails as out of range.
            if (parseWhole(v, n))
                o.seed = n;
            else
                r.error = "--seed takes a whole number from 0 to 4294967295";
        } else if (arg == "--script") {
            if (!value(v)) return r;
            std::error_code ec;
            // A lone dash stands for standard input and is not looked up. The overload with an
            // error code does not throw, and a path that does not exist gives false, so it passes
            // here.
            if (v != "-" && std::filesystem::is_directory(v, ec))
                r.error = "--script takes a file, and \"" + v + "\" is a folder";
            o.scriptPath = v;
        } else if (arg == "--monkey") {
            if (!value(v)) return r;
            if (!parseWhole(v, o.monkeyEvents) || o.monkeyEvents < 1)
                r.error = "--monkey takes a positive whole number of events";
        } else if (arg == "--record") {
            if (!value(v)) return r;
            o.recordPath = v;
        } else if (arg == "--asset-log") {
            if (!value(v)) return r;
            o.assetLogPath = v;
        } else {
            r.error = "unknown option " + arg;
        }
        // An inline value still present was never asked for: --demo=1 ends in "--demo takes no
        // value". An earlier error, such as an unknown option, is kept.
        if (r.error.empty() && inlineValue) r.error = arg + " takes no value";
        // Stored as typed, without the value, so -h is not listed as --help. Giving an option
        // twice leaves one name here, and the later value wins.
        o.given.insert(arg);
        if (!r.error.empty()) return r;
    }
    // These checks wait until the whole line is read, so --monkey 5 --headless is as good as the
    // reverse order.
    if (o.monkeyEvents > 0 && !o.headless) {
        r.error = "--monkey plays only with --headless";
        return r;
    }
    if (o.demo && (!o.scriptPath.empty() || !o.recordPath.empty() || o.monkeyEvents > 0)) {
        r.error = "--demo plays by itself, without --script, --record or --monkey";
        return r;
    }
    // value() refuses an empty folder name, so an empty dataDir here means that --data was not
    // given.
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    return r;
}

} // namespace salon
