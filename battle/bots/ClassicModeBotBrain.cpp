/*
 * Runs a bot that plays a list of waves as a loop of coroutines. Each cycle copies the current
 * wave, draws it with retries while energy is short, waits out what is left of the cooldown and
 * then picks the next wave. The steps talk through member fields: DrawCycleWaves leaves the
 * drawer's last answer and the time spent, Reload turns that time into a wait, and NextWave reads
 * the answer. The level timer can end the wait from outside.
 */
#include "battle/bots/ClassicModeBotBrain.h"

#include "battle/bots/DrawPositions.h"
#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/managers/DrawEnergyManager.h"
#include "core/managers/LevelsManager.h"
#include "entities/units/StatsManager.h"

#include <engine/loop/Time.h>
#include <engine/loop/Waits.h>
#include <engine/math/Random.h>

#include <algorithm>
#include <memory>

namespace Vantu {

namespace {

// The game config's defaults, for a world without one.
constexpr Vector2 DEFAULT_SPELL_DELAY{0.0f, 4.0f};
constexpr float DEFAULT_SPELL_SPREADING = 1.0f;

}  // namespace

bool ClassicModeBotBrain::HasEnergy() {
    const SpawnSettings* settings = DrawerInfo.GetSpawnSettings();
    // Without a wave nothing waits for energy.
    if (settings == nullptr || _currentWaveIndex >= static_cast<int>(settings->Waves.size())) return true;
    const MortalEntityType unit = settings->Waves[static_cast<std::size_t>(_currentWaveIndex)].UnitType;
    return Managers::DrawEnergyManager::GetCurrentEnergy(GetArmyType()) >=
           Managers::StatsManager::GetStats(unit, GetArmyType()).EnergyCost;
}

void ClassicModeBotBrain::InitDrawer() { Drawer().Init(GetArmyType(), std::make_shared<SmartBotDrawPositions>()); }

float ClassicModeBotBrain::GetSpellDelay() {
    const GameConfig* config = Configs::Get<GameConfig>();
    const Vector2 range = config != nullptr ? config->DefaultBotSpellDelayMinMax : DEFAULT_SPELL_DELAY;
    return Random::Range(range.x, range.y);
}

Vector3 ClassicModeBotBrain::GetSpellSpreading() {
    const GameConfig* config = Configs::Get<GameConfig>();
    const float spread = config != nullptr ? config->DefaultBotSpellSpreading : DEFAULT_SPELL_SPREADING;
    // The sphere is flattened after scaling, so the offset on the ground is at most `spread` long.
    Vector3 spreading = Random::insideUnitSphere() * spread;
    spreading.y = 0.0f;
    return spreading;
}

void ClassicModeBotBrain::OnLevelTimerTick(int time) {
    // Awaiting a stopped routine resumes the waiter: the battle routine goes on.
    if (time <= STOP_RELOAD_TIME && _reloadCoroutine) StopRoutine(_reloadCoroutine);
}

float ClassicModeBotBrain::Now() { return Time::realtimeSinceStartup(); }

Routine ClassicModeBotBrain::BattleSequenceCoroutine() {
    SpawnSettings* settings = DrawerInfo.GetSpawnSettings();
    if (settings == nullptr || settings->Waves.empty()) co_return;
    co_await WaitForSeconds{settings->InitialDelay};
    while (!BrakeBrain && HasAliveTowers()) {
        StartCycle(*settings);
        co_await DrawCycleWaves();
        co_await Reload();
        NextWave(*settings);
    }
}

// Copies the wave, because DrawCycleWaves may overwrite _currentWave with an undrawn rest and the
// settings must stay whole. The cooldown is also taken here, so that rest cannot change it.
void ClassicModeBotBrain::StartCycle(const SpawnSettings& settings) {
    _currentWave = settings.Waves[static_cast<std::size_t>(_currentWaveIndex)];
    _currentCycleSpawnTime = 0.0f;
    _lastWaveSpawnTime = 0.0f;
    _isFirstWave = true;
    _reloadTime = _currentWave.WaveCooldown;
}

Routine ClassicModeBotBrain::DrawCycleWaves() {
    while (true) {
        _lastWaveSpawnTime = Now();
        _lastAnswer = Drawer().TryDrawWave(_currentWave, true);
        WaitWhile drawing([this] { return Drawer().InSpawnSequence(); });
        co_await drawing;
        // The field held the start time until here and holds the elapsed time from now on.
        _lastWaveSpawnTime = Now() - _lastWaveSpawnTime;
        const bool energyShort = _lastAnswer.BreakReason == SpawnBreakReason::NotEnoughEnergy;
        if (energyShort) _currentWave = WaveSettings(_currentWave.UnitType, _lastAnswer.NotSpawnedUnitsCount);
        // The first drawing of a cycle is free; finishing the wave costs cycle time.
        if (!_isFirstWave) _currentCycleSpawnTime += _lastWaveSpawnTime;
        // With a cooldown of 5 s, retries adding up to 5.2 s end the cycle even if units are still
        // undrawn.
        if (_currentCycleSpawnTime > _reloadTime) co_return;
        _isFirstWave = false;
        if (!energyShort) co_return;
    }
}

Routine ClassicModeBotBrain::Reload() {
    // A cooldown of 5 s with 2 s spent on retries leaves 3 s to wait; an overrun gives zero, not a
    // negative wait.
    _reloadTime = std::max(_reloadTime - _currentCycleSpawnTime, 0.0f);
    if (Managers::LevelsManager::GetLevelDuration() > 1.0f &&
        Managers::LevelsManager::GetLevelRemainingTime() <= NO_RELOAD_TIME) {
        _reloadTime = 0.0f;
    }
    // Kept in a member so that OnLevelTimerTick can stop this wait while the battle routine is
    // suspended on it.
    _reloadCoroutine = StartRoutine(ReloadCoroutine(_reloadTime));
    RoutineHandle reload = _reloadCoroutine;
    co_await reload;
}

Routine ClassicModeBotBrain::ReloadCoroutine(float seconds) { co_await WaitForSeconds{seconds}; }

void ClassicModeBotBrain::NextWave(const SpawnSettings& settings) {
    // Nothing drawn: the same wave is tried again.
    if (_lastAnswer.CallbackType == SpawnCallbackType::UnitsNotSpawned) return;
    const int count = static_cast<int>(settings.Waves.size());
    // With 5 waves and RepeatLastWaves 2, running past index 4 goes back to index 3; a repeat
    // count above 5 goes back to 0.
    if (++_currentWaveIndex >= count) _currentWaveIndex = std::max(count - settings.RepeatLastWaves, 0);
}

}  // namespace Vantu
