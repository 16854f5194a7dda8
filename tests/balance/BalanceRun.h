#pragma once
// Headless battles of one level played by the scripted sensible player, for
// the balance report. Every battle is a game of its own: a fresh world, the
// data mounted, an empty save folder, the game booted (a few milliseconds)
// and the level started as `--level` does, with the engine's random source
// seeded with the battle's seed first. So a battle depends on its seed alone
// and any battle of a report can be replayed by itself; the frames are of a
// fixed length, never the clock's.

#include <functional>
#include <string>

namespace Vantu::Balance {

struct BalanceSettings {
    /// The story level played (from 1); in PvP the player's story level.
    int level = 1;
    bool pvp = false;
    /// Seconds per frame: the physics' own fixed step by default, so every
    /// frame runs exactly one physics step at normal speed.
    float frameStep = 0.05f;
    /// The adaptive difficulty index each battle starts at (clamped to the
    /// record's range). Negative: on a story level the index of a new player
    /// who has won every battle before it (one step a level), in PvP the
    /// record's start index.
    int difficultyIndex = -1;
    /// The index moves from battle to battle with the results (victory up,
    /// defeat down), as it does for a player; otherwise every battle starts
    /// at the same index.
    bool adaptive = false;
    /// The upgrade level of every unit card of the player; 0 keeps a new
    /// save's. A PvP opponent's cards follow the castle the player is at,
    /// so a fair PvP battle gives the player cards of that castle's level.
    int unitLevel = 0;
};

struct BattleOutcome {
    int seed = 0;
    /// The battle scene played.
    std::string scene;
    /// A result was declared before the frame limit.
    bool ended = false;
    bool victory = false;
    /// Game seconds from the start of the battle to its result.
    float seconds = 0.0f;
    /// The adaptive difficulty index the battle was played at.
    int difficultyIndex = 0;
    int strokes = 0;
    int casts = 0;
    int enemyUnits = 0;
    int enemySpells = 0;
};

class BalanceRun {
public:
    /// Battles on the data under `dataRoot`, saving under `saveRoot` (emptied before each battle).
    BalanceRun(BalanceSettings settings, std::string dataRoot, std::string saveRoot);

    /// One battle from its start to its result, seeded with `seed`; the
    /// world is reset first. Not `ended` when the game did not start.
    BattleOutcome PlayBattle(int seed);

    const BalanceSettings& Settings() const { return _settings; }
    /// The adaptive index the next battle starts at in adaptive mode.
    int CarriedDifficultyIndex() const { return _carriedIndex; }

private:
    bool BootGame(int seed);
    void Listen();
    void PutSaveAtStart();
    /// Steps frames until `done`, for at most the start's allowance; whether it is done.
    bool StepUntil(const std::function<bool()>& done) const;
    bool EnterPvPQueue();
    bool StartLevel();
    void Play(BattleOutcome& outcome);

    BalanceSettings _settings;
    std::string _dataRoot;
    std::string _saveRoot;
    int _carriedIndex = -1;
    int _startedGames = 0;
    int _enemyUnits = 0;
    int _enemySpells = 0;
};

}  // namespace Vantu::Balance
