#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Vantu::App {

/// A headless run steps the world in frames of this length.
constexpr double HEADLESS_FRAME_SECONDS = 1.0 / 60.0;

/// Where the game is shown: in the window when a display is available (Auto),
/// or forced either way.
enum class DisplayMode { Auto, Window, Headless };

/// The executable's options, parsed from argv.
struct CommandLine {
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::string dataDir;
    std::string saveDir;
    /// A game-configuration file for the local publisher SDK, in place of the shipped defaults.
    std::string remoteConfig;
    std::optional<int> seed;
    /// A story level to play at once (from 1).
    std::optional<int> level;
    std::string logLevel = "info";
    /// "null" (nothing heard) or "sdl" (the desktop's sound device); empty
    /// when not given: sdl in the window, null headless.
    std::string audio;
    /// How the local advertisements end: "watched", "closed" (early, no reward) or "unavailable".
    std::string ads = "watched";
    /// How the local store's purchases end: "success", "fail", "cancel" or "never-ready".
    std::string store = "success";
    /// A language code ("fr", "zh_TW") in place of the environment's; "" keeps it.
    std::string language;
    DisplayMode display = DisplayMode::Auto;
    /// Where to write the last frame as a PNG; empty for none.
    std::string screenshot;
    bool debug = false;
    bool help = false;
};

struct ParseResult {
    bool ok = false;
    CommandLine options;
    std::string error;  // set when !ok
};

/// Parses the arguments after the program name. Unknown options, missing or
/// malformed values are errors; nothing is guessed.
ParseResult ParseCommandLine(const std::vector<std::string>& args);

/// The usage text printed by --help and after an error.
std::string UsageText();

}  // namespace Vantu::App
