/*
 * Picks wave sets for a bot that plays two-card combinations and fits the bot's cards to them.
 * Candidates are gathered from the waves config, narrowed by unit availability and wanted units,
 * and one of the rest is drawn at random. The sets are passed around as plain pointers into the
 * config, so they are valid only as long as it is. A null set means that nothing suitable was
 * found.
 */
#include "battle/bots/TwoCardsBotBrain.h"

#include "battle/bots/DrawPositions.h"
#include "battle/bots/SmartBotBrain.h"
#include "battle/config/SmartBotConfig.h"
#include "battle/config/WavesConfig.h"
#include "core/config/Configs.h"
#include "core/managers/InventoryManager.h"
#include "core/util/ExtensionMethods.h"

#include <engine/math/Random.h>

#include <algorithm>
#include <memory>

namespace Vantu {

namespace {

bool Contains(const std::vector<MortalEntityType>& units, MortalEntityType unit) {
    return std::find(units.begin(), units.end(), unit) != units.end();
}

/// Every spawn settings of every two-card option, in order.
std::vector<const SpawnSettings*> AllTwoCardSets() {
    // Empty references are left out here, so the filters that follow can use the pointers without
    // a test.
    std::vector<const SpawnSettings*> sets;
    const WavesConfig* config = Configs::Get<WavesConfig>();
    if (config == nullptr) return sets;
    for (const WavesConfig::WaveOption& option : config->TwoCardWaves.Options) {
        for (const auto& waves : option.Waves) {
            if (const SpawnSettings* settings = waves.Get()) sets.push_back(settings);
        }
    }
    return sets;
}

const SpawnSettings* RandomOf(const std::vector<const SpawnSettings*>& sets) {
    if (sets.empty()) return nullptr;
    // The upper bound is exclusive, so the index stays inside the list.
    return sets[static_cast<std::size_t>(Random::Range(0, static_cast<int>(sets.size())))];
}

// One flag per card, in card order: whether the set uses it. A null set gives a list of false
// values.
std::vector<bool> MatchList(const std::vector<MortalEntityType>& cards, const SpawnSettings* settings) {
    const std::vector<MortalEntityType> units =
        settings != nullptr ? TwoCardsBotBrain::GetUnitsFromWaves(*settings) : std::vector<MortalEntityType>{};
    std::vector<bool> matches;
    matches.reserve(cards.size());
    for (MortalEntityType card : cards) matches.push_back(Contains(units, card));
    return matches;
}

}  // namespace

void TwoCardsBotBrain::InitDrawer() {
    const auto* config = Configs::Get<SmartBot::SmartBotConfig>();
    // The list is tested first because GetCurrentDifficulty throws when there are no levels; a
    // default level is used instead.
    DifficultyLevel = config != nullptr && !config->BotDifficulty.DifficultyLevels.empty()
                          ? config->BotDifficulty.GetCurrentDifficulty()
                          : SmartBot::DifficultyLevel{};
    Drawer().Init(GetArmyType(), std::make_shared<SmartBotDrawPositions>());
}

float TwoCardsBotBrain::GetSpellDelay() { return ExtensionMethods::RandomMinMax(DifficultyLevel.SpellDelayMinMax); }

Vector3 TwoCardsBotBrain::GetSpellSpreading() {
    // The height is cleared after scaling, so the offset spreads sideways only, by at most
    // SpellSpreading.
    return ExtensionMethods::WithY(Random::insideUnitSphere() * DifficultyLevel.SpellSpreading, 0.0f);
}

// Units are listed once each, in order of first appearance; GetBotCards relies on that order when
// it hands out replacements.
std::vector<MortalEntityType> TwoCardsBotBrain::GetUnitsFromWaves(const SpawnSettings& settings) {
    std::vector<MortalEntityType> units;
    for (const WaveSettings& wave : settings.Waves) {
        if (!Contains(units, wave.UnitType)) units.push_back(wave.UnitType);
    }
    return units;
}

// One unavailable unit rules out the whole set. A set without waves has none and is kept.
std::vector<const SpawnSettings*> TwoCardsBotBrain::RemoveUnavailableWaves(std::vector<const SpawnSettings*> settings) {
    std::erase_if(settings, [](const SpawnSettings* set) {
        return set == nullptr || std::any_of(set->Waves.begin(), set->Waves.end(), [](const WaveSettings& wave) {
                   return !Managers::InventoryManager::IsUnitAvailable(wave.UnitType);
               });
    });
    return settings;
}

// Draws among the available sets that use the unit. On false the output pointer is null, whatever
// it held before.
bool TwoCardsBotBrain::TryGetAvailableWavesWithUnit(MortalEntityType unitType, const SpawnSettings*& settings) {
    std::vector<const SpawnSettings*> candidates = AllTwoCardSets();
    std::erase_if(candidates, [unitType](const SpawnSettings* set) {
        return std::none_of(set->Waves.begin(), set->Waves.end(),
                            [unitType](const WaveSettings& wave) { return wave.UnitType == unitType; });
    });
    settings = RandomOf(RemoveUnavailableWaves(std::move(candidates)));
    return settings != nullptr;
}

const SpawnSettings* TwoCardsBotBrain::GetRandomAvailableWaves() {
    return RandomOf(RemoveUnavailableWaves(AllTwoCardSets()));
}

// A set qualifies when it uses all selected units; it may use others too. An empty selection
// accepts all available sets.
const SpawnSettings* TwoCardsBotBrain::GetSpawnSettingsForUnits(const std::vector<MortalEntityType>& selectedUnits) {
    std::vector<const SpawnSettings*> candidates = RemoveUnavailableWaves(AllTwoCardSets());
    std::erase_if(candidates, [&selectedUnits](const SpawnSettings* set) {
        const std::vector<MortalEntityType> units = GetUnitsFromWaves(*set);
        return std::any_of(selectedUnits.begin(), selectedUnits.end(),
                           [&units](MortalEntityType unit) { return !Contains(units, unit); });
    });
    return RandomOf(candidates);
}

// Changes as few cards as it can so that the bot holds all units of one set. With cards A, B and a
// drawn set of A and C, C is missing and B is not used, so the result is A, C with both flags
// true.
std::vector<MortalEntityType> TwoCardsBotBrain::GetBotCards(const std::vector<MortalEntityType>& currentBotCards,
                                                            std::vector<bool>& matchList) {
    std::vector<MortalEntityType> cards = currentBotCards;
    // The list changes as it is walked: each card is read at its index afresh.
    for (std::size_t k = 0; k < cards.size(); ++k) {
        const SpawnSettings* settings = nullptr;
        // A card that no available set uses is passed over, and the next one is tried.
        if (!TryGetAvailableWavesWithUnit(cards[k], settings)) continue;
        const std::vector<MortalEntityType> units = GetUnitsFromWaves(*settings);
        std::vector<MortalEntityType> missing;
        for (MortalEntityType unit : units) {
            if (!Contains(cards, unit)) missing.push_back(unit);
        }
        if (missing.empty()) {
            SmartBot::SmartBotBrain::BotBrainLog("All bot units has match wave for two cards bot!");
            matchList = MatchList(cards, settings);
            return cards;
        }
        // Cards the set does not use give way to missing units. If there are too few such cards,
        // as with the single card A and a set of A and C, the search moves on with the list as it
        // now stands.
        for (MortalEntityType& card : cards) {
            if (Contains(units, card)) continue;
            card = missing.front();
            missing.erase(missing.begin());
            // Returning at the last replacement also keeps front() from being called on an empty
            // list.
            if (missing.empty()) {
                SmartBot::SmartBotBrain::BotBrainLog("Some bot units has match wave for two cards bot!");
                matchList = MatchList(cards, settings);
                return cards;
            }
        }
    }
    SmartBot::SmartBotBrain::BotBrainLog("No one bot units has no match wave for two cards bot!");
    const SpawnSettings* settings = GetRandomAvailableWaves();
    if (settings != nullptr) {
        const std::vector<MortalEntityType> units = GetUnitsFromWaves(*settings);
        // Overwrites from the front up to the shorter length, so the number of cards stays the
        // same and surplus cards are kept.
        for (std::size_t i = 0; i < std::min(cards.size(), units.size()); ++i) cards[i] = units[i];
    }
    // Without any available set nothing matches and the cards stay as they were.
    matchList = MatchList(cards, settings);
    return cards;
}

}  // namespace Vantu
