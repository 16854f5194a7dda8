/*
 * Turns the argument list into a CommandLine in one pass from left to right, and holds the usage
 * text. Options that take a value pull the next argument through a shared lambda that moves the
 * loop index on. The first problem fills result.error and returns with ok still false, so the
 * options may be half filled then and count only when ok is set. Rules that involve two options
 * are checked as the second one arrives or after the loop.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string_view>

namespace Vantu::App {

namespace {

// The engine counts frames in an int; a bounded run stays well inside it.
constexpr long long MAX_FRAMES = 2'000'000'000;
constexpr int MAX_LEVEL = 100000;
// 2,000,000,000 frames at 60 a second come to about 33,333,333 seconds. Keeping --seconds below
// this means its conversion to frames in RunFrames stays within the same bound as --frames.
constexpr double MAX_SECONDS = static_cast<double>(MAX_FRAMES) * HEADLESS_FRAME_SECONDS;

// Succeeds only when the whole text is one number. "12x" stops at the x, so ptr is not end and it
// fails; an empty text, a leading space or plus sign, and a number too large for T fail as well.
// Since "12x" still writes 12 to out, callers must not use out after a failure.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    CommandLine& options = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument whatever it looks like, so "--data-dir --debug" names a folder
        // called "--debug". Only the end of the list counts as a missing value. Moving i on here
        // keeps the loop from reading the value as an option of its own.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                result.error = "option " + arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        // Scratch space for the current argument's value, shared by the choice lambda and the
        // numeric options.
        std::string text;
        // A value out of a fixed list; the error names the list ("a, b or c").
        auto choice = [&](std::initializer_list<std::string_view> allowed, std::string& out) {
            if (!value(text)) return false;
            std::string names;
            std::size_t index = 0;
            for (std::string_view name : allowed) {
                // The match is exact and case-sensitive: "Info" is refused where "info" is
                // allowed. The out string is written only on a match.
                if (text == name) {
                    out = text;
                    return true;
                }
                // With three names, index 1 adds ", " and index 2 adds " or ", which gives "error,
                // warning or info"; with two names the result is "null or sdl".
                if (index > 0) names += index + 1 == allowed.size() ? " or " : ", ";
                names += name;
                ++index;
            }
            result.error = arg + " is " + names + ", not '" + text + "'";
            return false;
        };
        if (arg == "--help" || arg == "-h") {
            // Only recorded: parsing goes on, so a bad option after --help is still an error.
            options.help = true;
        } else if (arg == "--debug") {
            options.debug = true;
        } else if (arg == "--frames") {
            long long frames = 0;
            if (!value(text)) return result;
            // A negative number parses well and is then refused by the range. 0 is allowed and
            // makes a run that steps no frame.
            if (!ParseNumber(text, frames) || frames < 0 || frames > MAX_FRAMES) {
                result.error = "--frames needs a whole number of frames from 0 to " + std::to_string(MAX_FRAMES) +
                               ", not '" + text + "'";
                return result;
            }
            options.frames = frames;
        } else if (arg == "--seconds") {
            double seconds = 0;
            if (!value(text)) return result;
            // from_chars reads "nan" and "inf" too; neither ends a run.
            if (!ParseNumber(text, seconds) || !std::isfinite(seconds) || seconds < 0 || seconds > MAX_SECONDS) {
                result.error = "--seconds needs a number of seconds from 0 to " +
                               std::to_string(static_cast<long long>(MAX_SECONDS)) + ", not '" + text + "'";
                return result;
            }
            // Fractions are kept as given; RunFrames decides whether they mean real time or a
            // count of frames.
            options.seconds = seconds;
        } else if (arg == "--seed") {
            int seed = 0;
            if (!value(text)) return result;
            // Any int will do, negative ones included; a number outside the range of int fails to
            // parse.
            if (!ParseNumber(text, seed)) {
                result.error = "--seed needs a whole number, not '" + text + "'";
                return result;
            }
            options.seed = seed;
        } else if (arg == "--level") {
            int level = 0;
            if (!value(text)) return result;
            if (!ParseNumber(text, level) || level < 1 || level > MAX_LEVEL) {
                result.error = "--level needs a story level from 1 to " + std::to_string(MAX_LEVEL) + ", not '" +
                               text + "'";
                return result;
            }
            options.level = level;
        } else if (arg == "--data-dir") {
            // An empty text is accepted for this option, and it then counts as not given, because
            // RunGame falls back to the default folder. The save folder, remote configuration and
            // language behave the same way.
            if (!value(options.dataDir)) return result;
        } else if (arg == "--save-dir") {
            if (!value(options.saveDir)) return result;
        } else if (arg == "--remote-config") {
            if (!value(options.remoteConfig)) return result;
        } else if (arg == "--log-level") {
            if (!choice({"error", "warning", "info"}, options.logLevel)) return result;
        } else if (arg == "--audio") {
            if (!choice({"null", "sdl"}, options.audio)) return result;
        } else if (arg == "--ads") {
            if (!choice({"watched", "closed", "unavailable"}, options.ads)) return result;
        } else if (arg == "--store") {
            if (!choice({"success", "fail", "cancel", "never-ready"}, options.store)) return result;
        } else if (arg == "--language") {
            if (!value(options.language)) return result;
        } else if (arg == "--window" || arg == "--headless") {
            const DisplayMode mode = arg == "--window" ? DisplayMode::Window : DisplayMode::Headless;
            // Repeating the same flag is harmless; only the opposite one is an error, in either
            // order.
            if (options.display != DisplayMode::Auto && options.display != mode) {
                result.error = "give --window or --headless, not both";
                return result;
            }
            options.display = mode;
        } else if (arg == "--screenshot") {
            if (!value(options.screenshot)) return result;
            // Empty means "no screenshot" everywhere else, so an empty path given on purpose would
            // otherwise be dropped without a word.
            if (options.screenshot.empty()) {
                result.error = "--screenshot needs the path of a PNG file to write";
                return result;
            }
        } else {
            result.error = "unknown option '" + arg + "'";
            return result;
        }
    }
    // Checked after the loop, so the order of the two options does not matter. A value of 0 counts
    // as given, since the optionals are tested and not their numbers.
    if (options.frames && options.seconds) {
        result.error = "give --frames or --seconds, not both";
        return result;
    }
    // The one place that sets ok; each error path has returned before it.
    result.ok = true;
    return result;
}

// The text is written by hand, so a new option, a changed default or a changed list of choices has
// to be carried over here from the parser and the CommandLine struct.
std::string UsageText() {
    return "usage: vantu [options]\n"
           "  --frames N        run N frames, then quit\n"
           "  --seconds S       run S seconds of frames, then quit\n"
           "  --data-dir PATH   the data folder\n"
           "  --save-dir PATH   the folder for save files\n"
           "  --remote-config PATH\n"
           "                    the publisher's game configuration (a JSON file) in\n"
           "                    place of the shipped data/remote/GameConfig.json\n"
           "  --seed N          seed of the engine's random source\n"
           "  --level N         play story level N (the save's level is set to it) from\n"
           "                    its start, without match making or card selection\n"
           "  --log-level L     error, warning or info (default info)\n"
           "  --debug           debug mode: the game's own log lines too\n"
           "  --window          show the game in a window (fails when none can open)\n"
           "  --headless        run without a window (the default when there is no display)\n"
           "  --screenshot PATH write the last frame to PATH as a PNG (in the window or\n"
           "                    off-screen); with --frames N, after N frames\n"
           "  --audio A         null (nothing is heard) or sdl (the sound device); default:\n"
           "                    sdl in the window, null headless\n"
           "  --ads OUTCOME     how advertisements end: watched (default), closed or\n"
           "                    unavailable\n"
           "  --store OUTCOME   how store purchases end: success (default), fail, cancel,\n"
           "                    or never-ready (the store never starts)\n"
           "  --language CODE   the device language, e.g. fr or zh_TW (default: from LANG)\n"
           "  --help            this text\n";
}

}  // namespace Vantu::App
