// The smart bot's choice of a wave: the counter, the special units and the
// cheap wave, with their faults.
#include "battle/bots/SmartBotBrain.h"

#include "battle/bots/UnitsRatioSettings.h"
#include "battle/config/SmartBotConfig.h"
#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/managers/DrawEnergyManager.h"
#include "core/util/ExtensionMethods.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyInfo.h"
#include "entities/framework/army/ArmyManager.h"
#include "entities/units/Character.h"
#include "entities/units/StatsManager.h"

#include <engine/loop/Time.h>
#include <engine/math/Mathf.h>
#include <engine/math/Random.h>
#include <engine/math/Vector2.h>

#include <algorithm>
#include <cfloat>

namespace Vantu::SmartBot {

namespace {

using Entities::ArmyController;
using Entities::ArmyInfo;

/// Below this energy the bot keeps its reserve unless it has waited long enough.
float ImmediatelySpawnWaveEnergy() {
    // Without a loaded config the value comes from a default-built GameConfig, so callers get a
    // usable threshold either way.
    const ::GameConfig* config = Configs::Get<::GameConfig>();
    return static_cast<float>(config != nullptr ? config->BotImmediatelySpawnWaveEnergy
                                                : ::GameConfig{}.BotImmediatelySpawnWaveEnergy);
}

// The controller is lent, not handed over, and the result is null while the side has no entry in
// the manager's map, so callers test it before use.
ArmyController* Army(ArmyType side) {
    const auto& armies = Managers::ArmyManager::Armies();
    const auto found = armies.find(side);
    return found != armies.end() ? found->second.get() : nullptr;
}

const char* ClassName(BotUnitsSettings::BotUnitClass unitClass) {
    return EnumNames::Find(BOT_UNIT_CLASS_NAMES, unitClass);
}

}  // namespace

// Gives the current tally of a side, worked out with the config's matchup ratios and unit classes.
// Without a config both are passed as null. Callers keep the address of the result between
// methods, so what is returned here has to outlive the call.
const ArmyInfo& SmartBotBrain::RefreshArmyInfo(ArmyType side) {
    const SmartBotConfig* config = Config();
    UnitsRatioSettings* ratios = config != nullptr ? config->UnitsRatioSettings.Get() : nullptr;
    const BotUnitsSettings* classes = config != nullptr ? &config->BotUnitsSettings : nullptr;
    ArmyController* army = Army(side);
    if (army == nullptr) {
        // Before the armies exist every side is empty.
        static const ArmyInfo none(ArmyType::Neutral);
        // The static object lives until the program ends, so an address stored from it stays
        // valid.
        return none;
    }
    return army->GetArmyInfo(ratios, classes);
}

// The price of one unit on the bot's own side; callers multiply or divide by the wave size
// themselves.
float SmartBotBrain::CardEnergyCost(MortalEntityType type) const {
    return Managers::StatsManager::GetStats(type, GetArmyType()).EnergyCost;
}

// Makes one decision and sets the wait before the next one on both outcomes. True means a wave was
// settled, even one of no units; false means the bot held back. The order of the branches is the
// priority: counter a stronger player, then a special unit, then a cheap wave.
bool SmartBotBrain::CheckAndSpawnWave(float& delay) {
    if (_allCards.empty()) {
        delay = 1.0f;
        return false;
    }
    // Both tallies are taken before anything is chosen, because the power comparison below and
    // GetTargetClass read them.
    _botArmyInfo = &RefreshArmyInfo(GetArmyType());
    _playerArmyInfo = &RefreshArmyInfo(ArmyType::Player);
    const float botPower = _botArmyInfo->PowerSum();
    const float playerPower = _playerArmyInfo->PowerSum();
    BotBrainLogFormat("Bot power: {0} / Player power: {1}", botPower, playerPower);

    // Rolled before GetTargetClass, which reads the flag to decide between the rarest and the most
    // common class.
    _targetClassFault = IsFault(DifficultyLevel.SpawnClassFaultChance);
    const BotUnitClass targetClass = GetTargetClass();

    WaveSettings wave;
    Vector2 delayRange;
    // The branches that reach the draw set this, and the one that holds back returns first, so the
    // log call at the end has a format.
    const char* drawnFormat = nullptr;
    // The fault roll stands first, so it is spent even when the player is not stronger. Equal
    // powers, such as 0 against 0 at the start, do not count as stronger. After a fault the
    // decision falls through to the special units and the cheap wave.
    if (!IsFault(DifficultyLevel.CounterSpawnFaultChance) && playerPower > botPower) {
        BotBrainLog("Player in powerfull!");
        wave = GetTargetCounterWave();
        delayRange = DifficultyLevel.CounterSpawnDelay;
        drawnFormat = "Drawing {0} {1}";
    } else if (TryDrawCustomRuleUnits(wave)) {
        delayRange = DifficultyLevel.DefaultSpawnDelay;
        drawnFormat = "Drawing custom rule wave {0} {1}";
    } else {
        const float energy = Managers::DrawEnergyManager::GetCurrentEnergy(GetArmyType());
        const float threshold = ImmediatelySpawnWaveEnergy();
        // A long enough pause since the last wave overrides low energy. With a last wave at 10.0 s
        // and a delay of 1.5 s, the bot still holds back at 11.4 s and goes on at 11.5 s.
        const bool waitedEnough = Time::realtimeSinceStartup() - _lastSpawnWaveTime >= _nextIgnoreEnergyDelay;
        // Holding back needs all three: low energy, no quick-spawn mode and a pause that is still
        // too short. One of them failing is enough to go on to the cheap wave.
        if (energy < threshold && !_quickSpawnMode && !waitedEnough) {
            delay = ExtensionMethods::RandomMinMax(DifficultyLevel.InactionDelay);
            return false;
        }
        BotBrainLogFormat(
            "Ignore energy Or Bot is lessfull or counter wave fault! And energy ({0}) is bigger then ({1})", energy,
            threshold);
        wave = GetLowCostWave(targetClass);
        delayRange = DifficultyLevel.DefaultSpawnDelay;
        drawnFormat = "Drawing low cost wave {0} {1}";
    }

    DrawWave(wave);
    delay = ExtensionMethods::RandomMinMax(delayRange);
    BotBrainLogFormat(drawnFormat, wave.UnitsCount, wave.UnitType);
    return true;
}

void SmartBotBrain::DrawWave(const WaveSettings& wave) {
    // A cheap wave out of spare energy can come to no units at all (the side
    // is below its reserve): it still counts as the decision's wave, but the
    // drawer is not asked, so nothing is placed or paid.
    if (wave.UnitsCount <= 0) return;
    Drawer().TryDrawWave(wave, true);
}

// Finds the class the bot has fewest units of, or most of under a class fault. With counts 3, 1, 1
// in key order the normal answer is the second class and the faulty one the first. Needs
// _botArmyInfo to be set already.
SmartBotBrain::BotUnitClass SmartBotBrain::GetTargetClass() {
    const auto& counts = _botArmyInfo->ClassCountPairs();
    const auto& classes = counts.KeysList();
    // The scan starts from the first key, so the tally has to list at least one class.
    BotUnitClass target = classes.front();
    int targetCount = counts[target];
    for (BotUnitClass unitClass : classes) {
        const int count = counts[unitClass];
        // Strictly better only, so a tie keeps the earlier class.
        if (_targetClassFault ? count > targetCount : count < targetCount) {
            target = unitClass;
            targetCount = count;
        }
    }
    BotBrainLogFormat("Bot target class: {0} / Target count: {1} / Target class fault: {2}", ClassName(target),
                      targetCount, _targetClassFault);
    return target;
}

// Scans the player's unit types for the highest power and records the winner as the last
// countered. None comes back when the player has no types listed or when all of them are passed
// over as already countered.
MortalEntityType SmartBotBrain::GetStrongestPlayerUnit(bool checkLastCounteredWave) {
    const ArmyInfo& player = RefreshArmyInfo(ArmyType::Player);
    _playerArmyInfo = &player;
    // The countered fields follow each new maximum of the scan, so a later
    // key compares with what the scan has set so far.
    MortalEntityType result = MortalEntityType::None;
    // Starting at the lowest float lets a type of zero power win when nothing stronger is there.
    float best = -FLT_MAX;
    for (MortalEntityType type : player.UnitPowerPairs().KeysList()) {
        const float power = player.UnitPowerPairs()[type];
        // Written as a negated comparison, so a tie keeps the earlier type and a power that is not
        // a number is skipped too.
        if (!(power > best)) continue;
        const int count = player.UnitCountPairs()[type];
        // A type countered before is passed over until it has grown. If A was countered at 4 units
        // and still has 4, with power 50, a following B with power 30 is chosen; once A has 5
        // units, A is chosen again.
        if (checkLastCounteredWave && type == _lastCounteredType && _lastCounteredCount >= count) continue;
        best = power;
        _lastCounteredType = type;
        _lastCounteredCount = count;
        result = type;
    }
    return result;
}

// Refills one member list and returns a reference to it, so the next call overwrites what an
// earlier caller holds. The list can come out empty; both callers therefore start from the first
// card of the deck.
const std::vector<MortalEntityType>& SmartBotBrain::GetCurrentCards(MortalEntityType mustReachableType) {
    const SmartBotConfig* config = Config();
    _currentWaveCards.clear();
    for (MortalEntityType card : _allCards) {
        // Cards with a custom rule are kept out of the ordinary candidates; TryDrawCustomRuleUnits
        // judges the special units by their own conditions. Without a config this filter drops
        // nothing.
        if (config != nullptr && std::find(config->CustomUnitRules.begin(), config->CustomUnitRules.end(), card) !=
                                     config->CustomUnitRules.end()) {
            continue;
        }
        // Passing None turns the reach test off, as the cheap wave does because it has no target.
        if (mustReachableType != MortalEntityType::None &&
            Managers::StatsManager::IsTargetUnreachable(mustReachableType, card)) {
            continue;
        }
        _currentWaveCards.push_back(card);
    }
    return _currentWaveCards;
}

WaveSettings SmartBotBrain::GetTargetCounterWave() {
    if (_allCards.empty()) return WaveSettings(MortalEntityType::None, 0);
    const MortalEntityType target = GetStrongestPlayerUnit(true);
    const bool fault = IsFault(DifficultyLevel.SpawnUnitTypeFaultChance);
    BotBrainLogFormat("Finding counter wave! Player strongest unit is {0}. Spawn fault = {1}", target, fault);

    const SmartBotConfig* config = Config();
    const UnitsRatioSettings* ratios = config != nullptr ? config->UnitsRatioSettings.Get() : nullptr;
    // Without ratio settings all matchups count as even, so the wave sizes differ by cost alone.
    auto ratioOf = [ratios, target](MortalEntityType card) {
        return ratios != nullptr ? ratios->GetRatio(card, target) : 1.0f;
    };

    const MortalEntityType first = _allCards.front();
    // The start is a single unit of the first card. When that card comes up in the loop its real
    // count replaces the start even at a higher cost, since the same card has priority: a start
    // costing 5 becomes 3 units costing 15, and another card at 12 then wins.
    WaveCompareInfo best{first, ratioOf(first), CardEnergyCost(first), 1};
    const ArmyInfo& bot = RefreshArmyInfo(GetArmyType());
    const ArmyInfo& player = RefreshArmyInfo(ArmyType::Player);
    // Only asked for while the player is the stronger, so its power is above 0.
    const float powerShare = player.PowerSum() > 0.0f ? bot.PowerSum() / player.PowerSum() : 1.0f;
    // The share of the target to answer is the bot's shortfall in power plus a tenth. With powers
    // 60 and 100 it is 1 - 0.6 + 0.1 = 0.5; from a bot share of 0.1 downwards it is held at 1.
    const float m = ExtensionMethods::Clamp01(1.0f - powerShare + 0.1f);
    const float targetCount = static_cast<float>(player.UnitCountPairs()[target]);

    for (MortalEntityType card : GetCurrentCards(target)) {
        WaveCompareInfo candidate;
        candidate.UnitType = card;
        candidate.Ratio = ratioOf(card);
        // A better ratio needs fewer units: share 0.5, 8 targets and ratio 2 give 0.5 * 8 / 2 = 2.
        // The floor of one keeps a small result from rounding down to an empty wave.
        candidate.UnitsCount = std::max(Mathf::RoundToInt(m * targetCount / candidate.Ratio), 1);
        candidate.TotalEnergyCost = CardEnergyCost(card) * static_cast<float>(candidate.UnitsCount);
        const bool priority = candidate.IsPriorityOver(best);
        // Under a unit fault each candidate replaces the one before, so the last card of the
        // filtered list is the answer, whatever it costs.
        if (priority || fault) {
            BotBrainLogFormat(priority ? "{0} {1} changed by {2} {3} because" "unit is priority over"
                                       : "{0} {1} changed by {2} {3} because" "spawn fault and unit less priority",
                              best.UnitType, best.UnitsCount, candidate.UnitType, candidate.UnitsCount);
            best.Set(candidate);
        } else {
            BotBrainLogFormat("{0} {1} not changed by {2} {3}", best.UnitType, best.UnitsCount, candidate.UnitType,
                              candidate.UnitsCount);
        }
    }
    return GetWaveSettings(best.UnitType, best.UnitsCount);
}

// Takes the cheapest card of the wanted class and buys as many as the spare energy covers. If no
// card has that class, the first card of the deck is used.
WaveSettings SmartBotBrain::GetLowCostWave(BotUnitClass targetClass) {
    if (_allCards.empty()) return WaveSettings(MortalEntityType::None, 0);
    const SmartBotConfig* config = Config();
    MortalEntityType type = _allCards.front();
    float lowest = FLT_MAX;
    for (MortalEntityType card : GetCurrentCards(MortalEntityType::None)) {
        // Without a config all cards pass as Melee, so another target class matches none of them.
        const BotUnitClass unitClass =
            config != nullptr ? config->BotUnitsSettings.GetBotUnitClass(card) : BotUnitClass::Melee;
        if (unitClass != targetClass) continue;
        const float cost = CardEnergyCost(card);
        if (cost < lowest) {
            type = card;
            lowest = cost;
        }
    }
    const float energy = Managers::DrawEnergyManager::GetCurrentEnergy(ArmyType::Enemy);
    // Spare energy is what lies above the reserve, up to the level's cap. Energy 90, reserve 50
    // and cap 30 give min(40, 30) = 30. After a long wait or in quick-spawn mode energy may be
    // below the reserve, and the result is then negative.
    const float spare = std::min(energy - ImmediatelySpawnWaveEnergy(), DifficultyLevel.MaxEnergyUseByDefaultWave);
    // The price is looked up again because lowest still holds its huge start value when no card
    // matched. Rounding goes to the nearest count: 30 / 8 = 3.75 buys 4 units, slightly over the
    // cap, and -10 / 8 gives -1, which DrawWave drops.
    return GetWaveSettings(type, Mathf::RoundToInt(spare / CardEnergyCost(type)));
}

// The waves chosen by the three branches pass through here, so a size fault can hit each of them.
// The faulty size is smaller than the right one, for example 1 to 3 instead of 4.
WaveSettings SmartBotBrain::GetWaveSettings(MortalEntityType type, int count) {
    // A wave of one unit or none has no wrong size in [1, count) to take.
    if (IsFault(DifficultyLevel.SpawnCountFaultChance) && count > 1) {
        count = Random::Range(1, count);
        BotBrainLogFormat("Returning wrong spawn count {0}", count);
    } else {
        BotBrainLogFormat("Returning normal spawn count {0}", count);
    }
    return WaveSettings(type, count);
}

// Fills in the wave but leaves the drawing to the caller. Deck order is the priority, since the
// first card whose rule allows it ends the search; on false the wave is left untouched.
bool SmartBotBrain::TryDrawCustomRuleUnits(WaveSettings& wave) {
    BotBrainLog("Check custom rule units");
    for (MortalEntityType card : _allCards) {
        int count = 0;
        if (CanSpawnCustomUnit(card, count)) {
            wave = GetWaveSettings(card, count);
            return true;
        }
    }
    return false;
}

// Special units come one at a time, so a size fault cannot shrink them. Other card types are
// refused with a count of 0.
bool SmartBotBrain::CanSpawnCustomUnit(MortalEntityType type, int& count) {
    bool allowed = false;
    if (type == MortalEntityType::Cleric) allowed = CanSpawnCleric();
    if (type == MortalEntityType::Bread) allowed = CanSpawnBread();
    count = allowed ? 1 : 0;
    return allowed;
}

// All four conditions must hold. With the default rule, 5 player units costing 45 in all have a
// mean of 9, within the limit of 10, so a first cleric is allowed at whatever energy; a second
// needs 80 energy and a third is refused.
bool SmartBotBrain::CanSpawnCleric() {
    const ClericSpawnRule& rule = DifficultyLevel.ClericSpawnRule;
    int playerUnits = 0;
    float playerEnergy = 0.0f;
    if (const ArmyController* player = Army(ArmyType::Player)) {
        for (const Ref<Entities::Character>& entry : player->AllCharacters()) {
            const Entities::Character* character = entry.Get();
            // Empty entries are left out of both the count and the cost, so they do not pull the
            // mean down.
            if (character == nullptr) continue;
            ++playerUnits;
            playerEnergy += character->EntityData.CurrentStats.EnergyCost;
        }
    }
    const int clerics = RefreshArmyInfo(GetArmyType()).UnitCountPairs()[MortalEntityType::Cleric];
    const float energy = Managers::DrawEnergyManager::GetCurrentEnergy(GetArmyType());
    const bool correctCount = clerics == 0 || clerics < rule.MaxOnLevelCount;
    const bool correctEnergy =
        clerics == 0 || energy >= static_cast<float>(rule.MinEnergyForSpawnIfClericMoreThenOne);
    // Without player characters there is no mean cost to compare: no cleric.
    const bool correctAverage = playerUnits > 0 && playerEnergy / static_cast<float>(playerUnits) <=
                                                       static_cast<float>(rule.MaxPlayerEnergyByUnitUsed);
    const bool correctUnits = playerUnits >= rule.MinPlayerUnitsCount;
    BotBrainLogFormat(
        "Trying Draw Cleric:\nCorrectCout: {0}\nCorrect energy:{1}\nCorrectPlayerAverageUsedEnergy{2}\nCorrectPlayerUnits{3}",
        correctCount, correctEnergy, correctAverage, correctUnits);
    return correctCount && correctEnergy && correctAverage && correctUnits;
}

// Unlike the cleric, the first bread has to meet the energy limit as well. With the default rule
// it takes no bread on the field and at least 100 energy.
bool SmartBotBrain::CanSpawnBread() {
    const BreadSpawnRule& rule = DifficultyLevel.BreadSpawnRule;
    const int breads = RefreshArmyInfo(GetArmyType()).UnitCountPairs()[MortalEntityType::Bread];
    const float energy = Managers::DrawEnergyManager::GetCurrentEnergy(GetArmyType());
    const bool correctCount = breads < rule.MaxOnLevelCount;
    const bool correctEnergy = energy >= static_cast<float>(rule.MinEnergyForSpawn);
    BotBrainLogFormat("Trying Draw Bread:\nCorrectCout: {0}\nCorrect energy:{1}", correctCount, correctEnergy);
    return correctCount && correctEnergy;
}

}  // namespace Vantu::SmartBot
