#pragma once
#include "battle/bots/BotBrain.h"
#include "battle/bots/BotUnitsSettings.h"
#include "battle/bots/SmartBotDifficultyLevel.h"
#include "battle/bots/SmartBotWaveCompareInfo.h"
#include "battle/bots/SpawnSettings.h"
#include "core/types/EntityTypes.h"

#include <engine/loop/Routine.h>
#include <engine/math/Vector3.h>
#include <engine/text/Format.h>

#include <string_view>
#include <vector>

namespace Vantu {
class WaveDrawCallback;
}  // namespace Vantu

namespace Vantu::Entities {
class ArmyInfo;
}  // namespace Vantu::Entities

namespace Vantu::SmartBot {

class SmartBotConfig;

/// The adaptive opponent. It watches both armies: when the player is the
/// stronger it counters the player's strongest unit type with the card that
/// does it for the least energy; otherwise it plays its special units by
/// their own rules or cheap waves of the class it lacks. Faults drawn per
/// decision from the difficulty level of the current bot logic type keep it
/// beatable; a wave drawn by the player cuts its wait short after a
/// reaction time; two background routines step its in-battle difficulty
/// and the battle speed. The battle sequence creates and initialises it.
class SmartBotBrain : public BotBrain {
public:
    using BotUnitClass = BotUnitsSettings::BotUnitClass;
    using WaveCompareInfo = SmartBot::WaveCompareInfo;

    /// Decision logging, written only in debug mode.
    static constexpr bool ENABLE_LOG = true;

    /// The difficulty level in use.
    SmartBot::DifficultyLevel DifficultyLevel;

    /// The difficulty level, the drawer with the bot's draw strategy for the
    /// enemy side, and the deck from the spawn settings' waves.
    void InitDrawer() override;
    void Subscribe() override;
    void Unsubscribe() override;
    /// Whether the side's energy pays for some card of the deck.
    bool HasEnergy() override;
    float GetSpellDelay() override;
    Vector3 GetSpellSpreading() override;

    /// The side's energy is below the level's minimum for a wave.
    bool CheckBrainSmallDelay() const;
    /// A draw against `chance` (in [0, 1]).
    static bool IsFault(float chance);
    /// `times` in-battle steps down (`decrease`) or up, then the level of the
    /// logic type now in force; every brain re-deals its spell uses.
    void ChangeDifficulty(int times, bool decrease);

    /// Writes a decision line, in debug mode only.
    static void BotBrainLog(std::string_view text);
    template <class... Args>
    static void BotBrainLogFormat(std::string_view format, const Args&... args) {
        if (IsLogEnabled()) BotBrainLog(::Format(format, args...));
    }
    static bool IsLogEnabled();

    // ---- Decisions (each reads the armies' summaries of this frame) ----

    /// Decides and draws one wave: true with the wait after it, or false with
    /// the wait before the next decision.
    bool CheckAndSpawnWave(float& delay);
    /// The player's unit type of the greatest summed power. With
    /// `checkLastCounteredWave` the group countered last is passed over
    /// while it has not grown since.
    MortalEntityType GetStrongestPlayerUnit(bool checkLastCounteredWave);
    /// The deck without the special units and, unless `mustReachableType` is
    /// None, without the cards that type cannot reach. One reused list.
    const std::vector<MortalEntityType>& GetCurrentCards(MortalEntityType mustReachableType);
    /// The card and count that answer the player's strongest unit for the least energy.
    WaveSettings GetTargetCounterWave();
    /// The cheapest card of the class, as many as the spare energy buys.
    WaveSettings GetLowCostWave(BotUnitClass targetClass);
    /// The wave, its count made wrong (in [1, count)) by the count fault.
    WaveSettings GetWaveSettings(MortalEntityType type, int count);
    /// The first special card of the deck its rule allows now.
    bool TryDrawCustomRuleUnits(WaveSettings& wave);
    /// Whether the rule of a special unit allows one now (`count` 1).
    bool CanSpawnCustomUnit(MortalEntityType type, int& count);

    /// The deck: the distinct unit types of the waves, in wave order.
    const std::vector<MortalEntityType>& AllCards() const { return _allCards; }
    /// Set in the level's last seconds: no waiting after a wave.
    bool QuickSpawnMode() const { return _quickSpawnMode; }
    MortalEntityType LastCounteredType() const { return _lastCounteredType; }
    int LastCounteredCount() const { return _lastCounteredCount; }

protected:
    /// In the level's last 3 s the bot stops waiting.
    void OnLevelTimerTick(int time) override;
    Routine BattleSequenceCoroutine() override;
    /// Steps the in-battle difficulty by the schedule, for as long as the object lives.
    virtual Routine DecreaseDifficultyCoroutine();
    /// Steps the battle speed by its variants' delays until the last variant.
    virtual Routine IncreaseBattleSpeedCoroutine();

private:
    /// The wait after a wave; a wave of the player's may cut it short.
    Routine BreakableWait(float delay);
    void PlayerDrawnWave(WaveDrawCallback* callback);
    void SpellsRewardedByOffer();

    /// The bot's tuning; null without one.
    static const SmartBotConfig* Config();
    /// The level of the logic type in force; the record's defaults without a config.
    static SmartBot::DifficultyLevel CurrentDifficultyLevel();

    const Entities::ArmyInfo& RefreshArmyInfo(ArmyType side);
    BotUnitClass GetTargetClass();
    float CardEnergyCost(MortalEntityType type) const;
    bool CanSpawnCleric();
    bool CanSpawnBread();
    void DrawWave(const WaveSettings& wave);

    std::vector<MortalEntityType> _allCards;
    std::vector<MortalEntityType> _currentWaveCards;
    bool _breakDelay = false;
    float _lastSpawnWaveTime = 0.0f;
    float _nextIgnoreEnergyDelay = 0.0f;
    bool _quickSpawnMode = false;
    // The controllers own the summaries and live for the whole run.
    const Entities::ArmyInfo* _botArmyInfo = nullptr;
    const Entities::ArmyInfo* _playerArmyInfo = nullptr;
    bool _targetClassFault = false;
    MortalEntityType _lastCounteredType = MortalEntityType::None;
    int _lastCounteredCount = 0;
};

}  // namespace Vantu::SmartBot

namespace Vantu {
using SmartBot::SmartBotBrain;
}  // namespace Vantu
