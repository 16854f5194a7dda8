/*
 * Creates the bot brain for a battle and remembers it and its type, tells which logic type is in
 * force, and answers which cards a bot will play and which unit suits a target. Brains are made
 * through a table from bot type to a function that adds the matching component to a new scene
 * object. Card prediction reads the units from the wave settings unless an override is set. For
 * the unit choice, GetOrderedEffectivenessUnits sorts the candidates and GetEffectiveUnit picks
 * from such a list by an effectiveness percentage.
 */
#include "core/managers/BotsManager.h"

#include "battle/bots/ClassicModeBotBrain.h"
#include "battle/bots/JourneyModeBotBrain.h"
#include "battle/bots/SmartBotBrain.h"
#include "battle/bots/SpawnSettings.h"
#include "battle/bots/TwoCardsBotBrain.h"
#include "battle/bots/UnitsRatioSettings.h"
#include "battle/config/SmartBotConfig.h"
#include "battle/config/WavesConfig.h"
#include "battle/flow/LevelData.h"
#include "core/config/Configs.h"
#include "core/managers/DifficultyManager.h"
#include "core/managers/InventoryManager.h"
#include "core/managers/LevelsManager.h"
#include "entities/units/StatsManager.h"

#include <engine/core/GameObject.h>
#include <engine/core/Ref.h>
#include <engine/core/StaticSlot.h>
#include <engine/math/Mathf.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Vantu::Managers {

namespace {

// No value means predict from the waves; an empty list is still an override and predicts no cards.
StaticSlot<std::optional<std::vector<MortalEntityType>>> g_predictedOverride("BotsManager.predictedOverride");
StaticSlot<Ref<BotBrain>> g_currentBotBrain("BotsManager.currentBotBrain");
StaticSlot<BotsManager::BotType> g_currentBotType("BotsManager.currentBotType", BotsManager::BotType::ClassicModeBot);

// Indexed by the numeric value of BotType, so the names must stay in the enum's order.
constexpr std::array<const char*, 4> BOT_TYPE_NAMES{"ClassicModeBot", "SmartBot", "JourneyModeBot", "TwoCardsBot"};

// Gives every brain class the same function signature, so that the table below can hold them side
// by side.
template <class T>
BotBrain* AddBrain(GameObject* object) {
    return object->AddComponent<T>();
}

// A new bot type needs an entry here, or GetBotClassByType throws for it.
const std::map<BotsManager::BotType, BotsManager::BotBrainClass>& BotBrains() {
    static const std::map<BotsManager::BotType, BotsManager::BotBrainClass> brains{
        {BotsManager::BotType::ClassicModeBot, &AddBrain<ClassicModeBotBrain>},
        {BotsManager::BotType::SmartBot, &AddBrain<SmartBotBrain>},
        {BotsManager::BotType::JourneyModeBot, &AddBrain<JourneyModeBotBrain>},
        {BotsManager::BotType::TwoCardsBot, &AddBrain<TwoCardsBotBrain>},
    };
    return brains;
}

std::string KindText(BotsManager::BotType botType) {
    const auto index = static_cast<std::size_t>(botType);
    // An unnamed type shows as its number, so the exception text still tells which value was asked
    // for.
    return index < BOT_TYPE_NAMES.size() ? BOT_TYPE_NAMES[index] : std::to_string(static_cast<int>(botType));
}

const UnitsRatioSettings* RatioSettings() {
    const auto* config = Configs::Get<SmartBot::SmartBotConfig>();
    return config != nullptr ? config->UnitsRatioSettings.Get() : nullptr;
}

float EnergyCost(MortalEntityType unit) {
    // HasData is asked before the settings are dereferenced; a unit without data counts as free.
    return StatsManager::HasData(unit) ? StatsManager::GetSettings(unit)->Stats.EnergyCost : 0.0f;
}

bool Contains(const std::vector<MortalEntityType>& units, MortalEntityType unit) {
    return std::find(units.begin(), units.end(), unit) != units.end();
}

}  // namespace

const char* ToString(BotsManager::BotType botType) {
    const auto index = static_cast<std::size_t>(botType);
    return index < BOT_TYPE_NAMES.size() ? BOT_TYPE_NAMES[index] : "Unknown";
}

// Brains.

BotsManager::BotBrainClass BotsManager::GetBotClassByType(BotType botType) {
    const auto found = BotBrains().find(botType);
    if (found == BotBrains().end()) throw std::out_of_range("bot " + KindText(botType) + " does't icluded");
    return found->second;
}

BotBrain* BotsManager::CreateBotBrain(BotType botType) {
    // Looked up first, so an unknown type throws before a scene object is made or the current
    // brain and type change.
    const BotBrainClass brainClass = GetBotClassByType(botType);
    BotBrain* brain = brainClass(GameObject::Create(ToString(botType)));
    g_currentBotType = botType;
    g_currentBotBrain = Ref<BotBrain>(brain);
    return brain;
}

// Null until a brain has been created, and again once that brain no longer exists.
BotBrain* BotsManager::GetCurrentBotBrain() { return g_currentBotBrain->Get(); }

BotsManager::BotType BotsManager::GetCurrentBotType() { return *g_currentBotType; }

BotLogicType BotsManager::GetCurrentBotLogicType() {
    const LevelData* level = LevelsManager::IsDefaultLevel() ? LevelsManager::GetCurrentLevelData(false) : nullptr;
    // A hard default level uses its own logic type only while the bot's power is above the user's,
    // and Easy otherwise. Other levels take the type from the current difficulty.
    if (level != nullptr && level->DifficultyData.IsHardLevel) {
        return InventoryManager::IsBotPowerGreaterThanUser() ? level->BotSettings.BotLogicType : BotLogicType::Easy;
    }
    return DifficultyManager::GetCurrentDifficultyData().BotLogicType;
}

// The cards the bot will play.

std::vector<MortalEntityType> BotsManager::PredictSmartBotCards() {
    // The override wins on PvP and story levels alike.
    if (*g_predictedOverride) return **g_predictedOverride;
    return LevelsManager::IsPvPLevel() ? PredictDefaultBotCards() : PredictStoryBotCards();
}

std::vector<MortalEntityType> BotsManager::PredictDefaultBotCards() {
    const WavesConfig* config = Configs::Get<WavesConfig>();
    return config != nullptr ? TakeCardsFromWaves(config->GetCurrentLevelSpawnSettings().Get())
                             : std::vector<MortalEntityType>{};
}

std::vector<MortalEntityType> BotsManager::PredictStoryBotCards() {
    const LevelData* level = LevelsManager::GetCurrentLevelData(false);
    // A story level without spawn settings of its own falls back to the shared waves config.
    if (level == nullptr || level->SpawnSettings.empty()) return PredictDefaultBotCards();
    return TakeCardsFromWaves(level->SpawnSettings.Get());
}

std::vector<MortalEntityType> BotsManager::TakeCardsFromWaves(const SpawnSettings* spawnSettings) {
    std::vector<MortalEntityType> cards;
    if (spawnSettings == nullptr) return cards;
    for (const WaveSettings& wave : spawnSettings->Waves) {
        // Keeps the order of first appearance: waves of A, B, A give A, B.
        if (!Contains(cards, wave.UnitType)) cards.push_back(wave.UnitType);
    }
    return cards;
}

// Card choice by effectiveness.

std::vector<MortalEntityType>& BotsManager::RemoveCustomUnits(std::vector<MortalEntityType>& units) {
    const auto* config = Configs::Get<SmartBot::SmartBotConfig>();
    if (config == nullptr) return units;
    // Edits the caller's list in place; the returned reference is that same list.
    std::erase_if(units, [config](MortalEntityType unit) { return Contains(config->CustomUnitRules, unit); });
    return units;
}

std::vector<MortalEntityType> BotsManager::GetOrderedEffectivenessUnits(const std::vector<MortalEntityType>& units,
                                                                        MortalEntityType target,
                                                                        bool removeCustomUnits) {
    // Works on a copy, so removing custom units does not touch the caller's list.
    std::vector<MortalEntityType> ordered = units;
    if (removeCustomUnits) RemoveCustomUnits(ordered);
    const UnitsRatioSettings* ratios = RatioSettings();
    std::vector<std::pair<float, MortalEntityType>> keyed;
    keyed.reserve(ordered.size());
    for (MortalEntityType unit : ordered) {
        const float ratio = ratios != nullptr ? ratios->GetRatio(target, unit) : 1.0f;
        // The key is ratio * (1 + cost), and lower sorts first: ratio 2 at cost 3 gives 8 and
        // comes before ratio 1.5 at cost 5, which gives 9. Without ratio settings the order is by
        // energy cost alone.
        keyed.emplace_back(ratio + ratio * EnergyCost(unit), unit);
    }
    // Stable, so units with equal keys stay in the order they were passed in.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) ordered[i] = keyed[i].second;
    return ordered;
}

// Turns effectiveness into a starting index: 100 starts at the first unit, 0 at the last. With
// five units and 50, 0.5 * 4 starts at index 2. Values outside 0 to 100 are clamped to the ends.
MortalEntityType BotsManager::GetEffectiveUnit(const std::vector<MortalEntityType>& currentList, float effectiveness,
                                               const std::vector<MortalEntityType>& orderedUnits) {
    if (orderedUnits.empty()) return MortalEntityType::None;
    const int last = static_cast<int>(orderedUnits.size()) - 1;
    // Halves go to the even index.
    const int start =
        std::clamp(Mathf::RoundToInt((100.0f - effectiveness) / 100.0f * static_cast<float>(last)), 0, last);
    const auto unitAt = [&orderedUnits](int i) { return orderedUnits[static_cast<std::size_t>(i)]; };
    // Looks for a unit not yet in `currentList`, first towards the end of the order. From index 2
    // of five it tries 2, 3, 4, and the next loop then tries 2, 1, 0.
    for (int i = start; i <= last; ++i) {
        if (!Contains(currentList, unitAt(i))) return unitAt(i);
    }
    for (int i = start; i >= 0; --i) {
        if (!Contains(currentList, unitAt(i))) return unitAt(i);
    }
    // Reached when every unit is already in `currentList`, so the result can repeat one of them.
    return orderedUnits.back();
}

void BotsManager::SetPredictedSmartBotCards(std::vector<MortalEntityType> cards) {
    // Sets the override even for an empty list, and no function here removes it again.
    g_predictedOverride = std::move(cards);
}

}  // namespace Vantu::Managers
