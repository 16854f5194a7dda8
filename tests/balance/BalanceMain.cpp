// The balance report: plays a number of headless battles of one level with
// the scripted sensible player and prints the win rate, the mean battle
// length and the time the battles took. Battle i is seeded with first-seed
// + i, so a report repeats. Not part of the test suite: scripts/balance
// builds and runs it from the release tree.
//
//   vantu_balance --level 3                      story level 3, 200 battles
//   vantu_balance --level 20 --pvp               a PvP battle of a level-20 player
//   vantu_balance --level 1 --adaptive           the difficulty moves with the results
//   options: --battles N, --first-seed S, --frame-step SECONDS,
//            --difficulty-index K, --unit-level L (the player's cards), --data-dir DIR,
//            --verbose (one line a battle)

#include "tests/balance/BalanceRun.h"

#include <engine/core/LogCapture.h>
#include <engine/loop/World.h>
#include <engine/platform/FakeWallClock.h>
#include <engine/platform/WallClock.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include <unistd.h>

#ifndef VANTU_SOURCE_DIR
// Without a definition from the build, the data folder is looked up as ./data, relative to the
// working directory.
#define VANTU_SOURCE_DIR "."
#endif

namespace {

using Vantu::Balance::BalanceRun;
using Vantu::Balance::BalanceSettings;
using Vantu::Balance::BattleOutcome;

struct Options {
    BalanceSettings settings;
    int battles = 200;
    int firstSeed = 0;
    std::string dataDir = std::string(VANTU_SOURCE_DIR) + "/data";
    bool verbose = false;
};

/// Counts the errors the battles logged and shows the first few.
class ErrorCount {
public:
    // Clearing the log after counting keeps the next call from counting the same entries again.
    // The count runs on over the whole report, so the limit on printed messages is five in total,
    // not five a battle.
    void Take(LogCapture& log) {
        for (const LogEntry& entry : log.errors()) {
            if (++count <= 5) std::cerr << "error: " << entry.message << "\n";
        }
        log.Clear();
    }
    int count = 0;
};

// Returns false after printing a message when the arguments can't be used. Switches are handled
// first and take no value; every other option consumes the argument after it.
bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--pvp") {
            options.settings.pvp = true;
            continue;
        }
        if (arg == "--adaptive") {
            options.settings.adaptive = true;
            continue;
        }
        if (arg == "--verbose") {
            options.verbose = true;
            continue;
        }
        // A last argument that is not a switch ends here, whether it is misspelt or lacks its
        // value. An unknown option followed by something else is reported further down.
        if (i + 1 >= argc) {
            std::cerr << "vantu_balance: unknown option or missing value: " << arg << "\n";
            return false;
        }
        // Advancing i here makes the loop go on with the next option. The value is taken as it
        // stands, so a negative number is not mistaken for an option.
        const std::string value = argv[++i];
        if (arg == "--level") options.settings.level = std::atoi(value.c_str());
        else if (arg == "--battles") options.battles = std::atoi(value.c_str());
        else if (arg == "--first-seed") options.firstSeed = std::atoi(value.c_str());
        else if (arg == "--frame-step") options.settings.frameStep = static_cast<float>(std::atof(value.c_str()));
        else if (arg == "--difficulty-index") options.settings.difficultyIndex = std::atoi(value.c_str());
        else if (arg == "--unit-level") options.settings.unitLevel = std::atoi(value.c_str());
        else if (arg == "--data-dir") options.dataDir = value;
        else {
            std::cerr << "vantu_balance: unknown option " << arg << "\n";
            return false;
        }
    }
    // atoi gives 0 for text that is no number, so "--level abc" is refused here. The negated
    // comparison also refuses a frame step that is not a number, which "<= 0" would let through.
    if (options.settings.level < 1 || options.battles < 1 || !(options.settings.frameStep > 0.0f)) {
        std::cerr << "vantu_balance: the level and the number of battles start at 1, the frame step is positive\n";
        return false;
    }
    return true;
}

// Keeps running sums only; the means and the deviation are worked out from them at the end, so no
// outcome has to be stored.
struct Summary {
    int played = 0;
    int victories = 0;
    int unfinished = 0;
    double seconds = 0.0;
    double squaredSeconds = 0.0;
    double victorySeconds = 0.0;
    double enemyUnits = 0.0;
    double enemySpells = 0.0;
    double strokes = 0.0;
    double casts = 0.0;
    double difficulty = 0.0;

    void Add(const BattleOutcome& outcome) {
        ++played;
        if (!outcome.ended) ++unfinished;
        if (outcome.victory) {
            ++victories;
            victorySeconds += outcome.seconds;
        }
        seconds += outcome.seconds;
        // The cast makes the square a double, which keeps precision in the sum the deviation is
        // taken from.
        squaredSeconds += static_cast<double>(outcome.seconds) * outcome.seconds;
        enemyUnits += outcome.enemyUnits;
        enemySpells += outcome.enemySpells;
        strokes += outcome.strokes;
        casts += outcome.casts;
        difficulty += outcome.difficultyIndex;
    }
};

// Gives 0 for an empty group, such as the mean length of victories when there were none.
double Mean(double total, int count) { return count > 0 ? total / count : 0.0; }

void PrintBattle(const BattleOutcome& outcome) {
    // The unfinished case is tested first, so a battle that did not end is never printed as a
    // victory or a defeat.
    std::printf("battle seed %d in %s: %s after %.1f s at difficulty %d (enemy units %d, spells %d; strokes %d, casts %d)\n",
                outcome.seed, outcome.scene.c_str(), !outcome.ended ? "unfinished" : outcome.victory ? "victory" : "defeat", outcome.seconds,
                outcome.difficultyIndex, outcome.enemyUnits, outcome.enemySpells, outcome.strokes, outcome.casts);
}

void PrintSummary(const Options& options, const std::string& scene, const Summary& s, double wall, double cpu,
                  int errors) {
    // Everything that is not a victory falls in this group, so unfinished battles without a
    // victory weigh in the mean length of defeats.
    const int defeats = s.played - s.victories;
    // The last seed is inclusive: 200 battles from seed 10 are shown as 10..209.
    std::printf("level %d%s in %s: %d battles, seeds %d..%d, frame step %.4f s%s", options.settings.level,
                options.settings.pvp ? " (PvP)" : " (story)", scene.c_str(), s.played, options.firstSeed,
                options.firstSeed + s.played - 1, options.settings.frameStep,
                options.settings.adaptive ? ", adaptive difficulty" : "");
    if (options.settings.unitLevel > 0) std::printf(", player's cards at level %d", options.settings.unitLevel);
    std::printf("\n");
    std::printf("win rate %.1f %% (%d of %d), unfinished %d\n", 100.0 * Mean(s.victories, s.played), s.victories,
                s.played, s.unfinished);
    const double mean = Mean(s.seconds, s.played);
    // The deviation is the root of the mean square less the squared mean. Battles of 60 and 80 s
    // have mean 70 and mean square 5000, so 5000 - 4900 = 100 gives 10 s. Rounding can push the
    // difference just below zero when the lengths are equal; the max keeps the root from becoming
    // NaN.
    const double spread = std::sqrt(std::max(Mean(s.squaredSeconds, s.played) - mean * mean, 0.0));
    std::printf("mean battle length %.1f s, standard deviation %.1f s (victories %.1f s, defeats %.1f s)\n", mean,
                spread, Mean(s.victorySeconds, s.victories), Mean(s.seconds - s.victorySeconds, defeats));
    std::printf("per battle: enemy units %.1f, enemy spells %.2f, player strokes %.1f, player casts %.2f, "
                "difficulty index %.2f\n",
                Mean(s.enemyUnits, s.played), Mean(s.enemySpells, s.played), Mean(s.strokes, s.played),
                Mean(s.casts, s.played), Mean(s.difficulty, s.played));
    std::printf("%d battles took %.1f s (%.1f s of processor time), %d errors logged\n", s.played, wall, cpu, errors);
}

}  // namespace

// Exits with 2 for unusable arguments or a missing data folder, 1 when a battle was left
// unfinished and 0 otherwise. Logged errors are reported but do not change the exit code.
int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) return 2;
    if (!std::filesystem::is_directory(options.dataDir)) {
        std::cerr << "vantu_balance: no data folder at '" << options.dataDir << "'\n";
        return 2;
    }

    // A capture, so that it stays installed through the world resets between battles.
    LogCapture log;
    ErrorCount errors;
    FakeWallClock clock(1767225600);  // 2026-01-01: the same calendar every run
    // The source is a pointer to a local object, so it is set before the first battle and taken
    // away again before main returns.
    WallClock::SetSource(&clock);
    // The process id in the name keeps reports running side by side from sharing one saves folder.
    const std::filesystem::path saves =
        std::filesystem::temp_directory_path() / ("vantu-balance-" + std::to_string(::getpid()));

    const auto wallStart = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    BalanceRun run(options.settings, options.dataDir, saves.string());
    Summary summary;
    std::string scene;
    for (int i = 0; i < options.battles; ++i) {
        const BattleOutcome outcome = run.PlayBattle(options.firstSeed + i);
        if (scene.empty()) scene = outcome.scene;
        // Once the scenes differ the label stays "several scenes", since later scene names differ
        // from it too.
        if (scene != outcome.scene) scene = "several scenes";
        summary.Add(outcome);
        // Taken after each battle, so its errors appear on the error stream as the report goes
        // along.
        errors.Take(log);
        if (options.verbose) PrintBattle(outcome);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // std::clock counts processor time used by the process, so it can differ from the elapsed time
    // above.
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    // The reset comes after both times are read and so is not part of them. Errors logged while
    // the world is torn down are still counted by the Take that follows.
    World::Reset();
    errors.Take(log);
    PrintSummary(options, scene, summary, wall, cpu, errors.count);

    WallClock::SetSource(nullptr);
    std::error_code ignored;
    // The overload with an error code does not throw when the folder can't be removed, so a failed
    // clean-up leaves the exit code as it is.
    std::filesystem::remove_all(saves, ignored);
    return summary.unfinished == 0 ? 0 : 1;
}
