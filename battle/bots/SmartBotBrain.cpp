/*
 * Drives the adaptive bot's battle loop: check the energy, try to draw a wave, wait, and let the
 * drawer finish before deciding again. Event handlers do not act on the loop directly; they set
 * flags or change the difficulty level, which the loop and its waits read at their next step. Two
 * background routines, started after the initial delay, step the difficulty and the battle speed
 * meanwhile. InitDrawer must come before the battle sequence, as it loads the level and the deck
 * that the decisions use.
 */
#include "battle/bots/SmartBotBrain.h"

#include "battle/config/SmartBotConfig.h"
#include "core/config/Configs.h"
#include "battle/bots/DrawPositions.h"
#include "core/events/GameEvents.h"
#include "core/managers/BotsManager.h"
#include "core/managers/DifficultyManager.h"
#include "core/managers/DrawEnergyManager.h"
#include "core/util/Debug.h"
#include "core/util/ExtensionMethods.h"

#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/loop/Waits.h>
#include <engine/math/Random.h>

#include <algorithm>
#include <memory>
#include <string>

namespace Vantu::SmartBot {

namespace {

constexpr std::string_view LOG_PREFIX = "<b><color=#FFFF00>Smart Bot:</color></b> ";
/// Seconds between checks while the side's energy is below the wave minimum.
constexpr float SMALL_DELAY = 1.0f;
/// The level timer's last seconds, in which the bot stops waiting.
constexpr int QUICK_SPAWN_SECONDS = 3;
/// How far an offer of spells to the player eases the bot.
constexpr int OFFER_DIFFICULTY_STEPS = 2;

}  // namespace

// ---- Set-up and events ----------------------------------------------------

const SmartBotConfig* SmartBotBrain::Config() { return Configs::Get<SmartBotConfig>(); }

// Without a config or any levels the record's defaults are returned, so callers need no null
// check.
SmartBot::DifficultyLevel SmartBotBrain::CurrentDifficultyLevel() {
    const SmartBotConfig* config = Config();
    if (config == nullptr || config->BotDifficulty.DifficultyLevels.empty()) return {};
    return config->BotDifficulty.GetCurrentDifficulty();
}

void SmartBotBrain::InitDrawer() {
    DifficultyLevel = CurrentDifficultyLevel();
    auto positions = std::make_shared<SmartBotDrawPositions>();
    Drawer().Init(ArmyType::Enemy, positions);

    _allCards.clear();
    if (const SpawnSettings* settings = DrawerInfo.GetSpawnSettings()) {
        for (const WaveSettings& wave : settings->Waves) {
            // Keeps the first appearance of each type: waves of A, B, A give the deck A, B.
            // Without spawn settings the deck stays empty.
            if (std::find(_allCards.begin(), _allCards.end(), wave.UnitType) == _allCards.end()) {
                _allCards.push_back(wave.UnitType);
            }
        }
    }
}

void SmartBotBrain::Subscribe() {
    BotBrain::Subscribe();
    GameEvents::OnPlayerDrawnWave = GameEvents::OnPlayerDrawnWave + HANDLER(this, SmartBotBrain::PlayerDrawnWave);
    GameEvents::OnSpellsRewardedByOffer =
        GameEvents::OnSpellsRewardedByOffer + HANDLER(this, SmartBotBrain::SpellsRewardedByOffer);
}

void SmartBotBrain::Unsubscribe() {
    BotBrain::Unsubscribe();
    GameEvents::OnPlayerDrawnWave = GameEvents::OnPlayerDrawnWave - HANDLER(this, SmartBotBrain::PlayerDrawnWave);
    GameEvents::OnSpellsRewardedByOffer =
        GameEvents::OnSpellsRewardedByOffer - HANDLER(this, SmartBotBrain::SpellsRewardedByOffer);
}

void SmartBotBrain::PlayerDrawnWave(WaveDrawCallback* callback) {
    (void)callback;
    _breakDelay = true;
}

void SmartBotBrain::SpellsRewardedByOffer() {
    // At this logic type the offer does not ease the bot.
    if (Managers::BotsManager::GetCurrentBotLogicType() == BotLogicType::Insane) return;
    ChangeDifficulty(OFFER_DIFFICULTY_STEPS, true);
}

void SmartBotBrain::OnLevelTimerTick(int time) {
    if (time > QUICK_SPAWN_SECONDS) return;
    // Two flags for two cases: this one ends a wait already running, the other sets the waits
    // after later waves to zero.
    _breakDelay = true;
    _quickSpawnMode = true;
}

// ---- Energy, faults, difficulty, spells -------------------------------------

bool SmartBotBrain::HasEnergy() {
    const float energy = Managers::DrawEnergyManager::GetCurrentEnergy(GetArmyType());
    // One affordable card is enough, and energy equal to its cost counts. An empty deck gives
    // false.
    return std::any_of(_allCards.begin(), _allCards.end(),
                       [this, energy](MortalEntityType card) { return energy >= CardEnergyCost(card); });
}

bool SmartBotBrain::CheckBrainSmallDelay() const {
    // Strictly below, so energy equal to the minimum lets the bot decide.
    return Managers::DrawEnergyManager::GetCurrentEnergy(GetArmyType()) < DifficultyLevel.MinEnergyForSpawnWave;
}

// A chance of 0 never faults; 0.25 does so in about a quarter of the draws.
bool SmartBotBrain::IsFault(float chance) { return Random::value() < chance; }

void SmartBotBrain::ChangeDifficulty(int times, bool decrease) {
    const BotLogicType oldType = DifficultyLevel.BotType;
    for (int i = 0; i < times; ++i) {
        if (decrease) {
            Managers::DifficultyManager::DecreaseDifficulty();
        } else {
            Managers::DifficultyManager::IncreaseDifficulty();
        }
    }
    // The level is a copy, so it must be read again after the steps; the old type was saved above
    // for the log line. The event is raised even if the type stayed the same.
    DifficultyLevel = CurrentDifficultyLevel();
    Raise(GameEvents::OnSmartBotDifficultyChange);
    BotBrainLog(std::string("!!! Bot logic difficulty changed from ") + ToString(oldType) + " to " +
                ToString(DifficultyLevel.BotType) + " !!!");
}

float SmartBotBrain::GetSpellDelay() { return ExtensionMethods::RandomMinMax(DifficultyLevel.SpellDelayMinMax); }

Vector3 SmartBotBrain::GetSpellSpreading() {
    // Flattened to the ground plane, so the spell strays sideways but not in height.
    return ExtensionMethods::WithY(Random::insideUnitSphere() * DifficultyLevel.SpellSpreading, 0.0f);
}

bool SmartBotBrain::IsLogEnabled() { return ENABLE_LOG && Debug::IsDebugMode(); }

void SmartBotBrain::BotBrainLog(std::string_view text) {
    if (!IsLogEnabled()) return;
    Debug::Log(std::string(LOG_PREFIX) + std::string(text));
}

// ---- Routines ---------------------------------------------------------------

Routine SmartBotBrain::BattleSequenceCoroutine() {
    const SpawnSettings* settings = DrawerInfo.GetSpawnSettings();
    const float initialDelay = settings != nullptr ? settings->InitialDelay : 0.0f;
    co_await WaitForSeconds{initialDelay};
    // Started after the initial delay, so both schedules count from the end of it.
    StartRoutine(DecreaseDifficultyCoroutine());
    StartRoutine(IncreaseBattleSpeedCoroutine());

    while (!BrakeBrain && HasAliveTowers()) {
        float delay = SMALL_DELAY;
        // With too little energy the decision is skipped and delay keeps its one second; otherwise
        // CheckAndSpawnWave supplies the wait.
        const bool drawn = !CheckBrainSmallDelay() && CheckAndSpawnWave(delay);
        if (drawn) {
            _lastSpawnWaveTime = Time::realtimeSinceStartup();
            _nextIgnoreEnergyDelay = ExtensionMethods::RandomMinMax(DifficultyLevel.IgnoreMinEnergyForSpawnDelay);
            // Forgets player waves from before this point, so that only one drawn during the
            // coming wait can cut it short.
            _breakDelay = false;
            if (_quickSpawnMode) delay = 0.0f;
            BotBrainLogFormat("Bot wait for {0}s", delay);
            co_await BreakableWait(delay);
        } else {
            BotBrainLogFormat("Bot can't spawn wave, waiting {0}", delay);
            // This wait cannot be broken: a player's wave does not bring the next attempt forward.
            co_await WaitForSeconds{delay};
        }
        // The drawer places a wave over several frames; the next decision
        // must see the units it placed.
        if (Drawer().InSpawnSequence()) {
            WaitWhile drawing([this] { return Drawer().InSpawnSequence(); });
            co_await drawing;
        }
    }
}

// The body runs before the delay is tested, so even a delay of 0 gives up a frame when no break is
// pending, which keeps the battle loop from spinning.
Routine SmartBotBrain::BreakableWait(float delay) {
    do {
        if (_breakDelay) {
            if (!IsFault(DifficultyLevel.SpawnCountFaultChance)) {
                BotBrainLog("Bot delay is bracked!");
                break;
            }
            // On a fault the bot overlooks the player's wave. Dropping the flag means one draw per
            // signal, not one per frame, and the wait goes on until another signal.
            _breakDelay = false;
        }
        delay -= Time::deltaTime();
        co_await NextFrame{};
    } while (delay > 0.0f);

    // The flag is still set after a break, or was set in the last frame of the wait. With a delay
    // of 5 s, a player's wave at 2 s and a reaction of 0.5 s, the wait ends at about 2.5 s.
    // Clearing it only after the reaction merges further signals into this one.
    if (_breakDelay) {
        BotBrainLog("Bot wait for reaction after break");
        const float reaction = ExtensionMethods::RandomMinMax(DifficultyLevel.ReactionDelay);
        co_await WaitForSeconds{reaction};
        _breakDelay = false;
    }
}

Routine SmartBotBrain::DecreaseDifficultyCoroutine() {
    co_await NextFrame{};
    while (true) {
        // Fetched anew each round; the routine ends once there are no levels to step through.
        const SmartBotConfig* config = Config();
        if (config == nullptr || config->BotDifficulty.DifficultyLevels.empty()) co_return;
        bool decrease = true;
        const float delay = config->BotDifficulty.GetCurrentDecreaseDifficultyDelay(decrease);
        co_await WaitForSeconds{delay};
        ChangeDifficulty(1, decrease);
        // Gives up a frame each round, even when the schedule's delay is 0.
        co_await NextFrame{};
    }
}

Routine SmartBotBrain::IncreaseBattleSpeedCoroutine() {
    while (true) {
        const float nextDelay = Managers::DifficultyManager::GetCurrentBattleSpeedVariant().NextDelay;
        // A variant without a positive delay is the end of the schedule. Delays of 30, 20 and 0
        // give steps at about 30 s and 50 s, then the routine stops.
        if (nextDelay <= 0.0f) co_return;
        co_await NextFrame{};
        co_await WaitForSeconds{nextDelay};
        Managers::DifficultyManager::IncreaseBattleSpeedIndex();
        // Read again after the step, so the log shows the new multipliers.
        const auto variant = Managers::DifficultyManager::GetCurrentBattleSpeedVariant();
        BotBrainLogFormat("!!! Battle speed changed! New hp mult = {0} / New speed mult = {1} !!!",
                          variant.UnitsHealthMultiplier, variant.UnitsSpeedMultiplier);
    }
}

}  // namespace Vantu::SmartBot
