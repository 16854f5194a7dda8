#pragma once
#include "battle/bots/BotBrain.h"
#include "battle/bots/SpawnSettings.h"
#include "battle/bots/UnitsDrawer.h"

#include <engine/loop/Routine.h>

namespace Vantu {

/// The scripted bot: it plays the waves of its drawer's spawn settings in
/// order, one wave a cycle, each cycle lasting at least the wave's cooldown,
/// and goes back `RepeatLastWaves` waves when the list runs out. A wave it
/// cannot pay for in full is finished as energy comes, every frame, on the
/// cycle's time. Made by the battle sequence through the bots manager.
class ClassicModeBotBrain : public BotBrain {
public:
    /// The side pays for one unit of the current wave (true without waves).
    bool HasEnergy() override;
    /// The drawer with the brains' draw strategy.
    void InitDrawer() override;
    /// The game's default range, in seconds.
    float GetSpellDelay() override;
    /// Within the game's default spread, on the ground.
    Vector3 GetSpellSpreading() override;

    int CurrentWaveIndex() const { return _currentWaveIndex; }

protected:
    /// In the last 3 s a pending reload is cut short: the next wave comes at once.
    void OnLevelTimerTick(int time) override;
    Routine BattleSequenceCoroutine() override;

private:
    /// Seconds left at which a pending reload is cut short.
    static constexpr int STOP_RELOAD_TIME = 3;
    /// Seconds left from which a timed level has no reload at all.
    static constexpr int NO_RELOAD_TIME = 4;

    /// The engine's real time since start-up, which the time scale leaves alone.
    static float Now();
    void StartCycle(const SpawnSettings& settings);
    /// The wave, then its rest while energy lacks and the cooldown lasts.
    Routine DrawCycleWaves();
    Routine Reload();
    Routine ReloadCoroutine(float seconds);
    void NextWave(const SpawnSettings& settings);

    int _currentWaveIndex = 0;
    WaveSettings _currentWave;
    float _currentCycleSpawnTime = 0.0f;
    float _lastWaveSpawnTime = 0.0f;
    float _reloadTime = 0.0f;
    bool _isFirstWave = true;
    SpawnCallback _lastAnswer;
    RoutineHandle _reloadCoroutine;
};

}  // namespace Vantu
