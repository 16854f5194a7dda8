// The sides' energy accounts: limits and factors, gains with their modifiers
// and overflow, spending. The game start, the frame, the split schedules and
// the kill rewards are in DrawEnergyManagerFlow.cpp.
#include "core/managers/DrawEnergyManager.h"

#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/managers/LevelsManager.h"
#include "core/util/ArrayExtension.h"

#include <engine/core/StaticSlot.h>

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

namespace Vantu::Managers {

namespace {

// The enemy's factor by the player's story level: the first levels face a
// weaker enemy.
constexpr float EARLY_LEVELS_ENEMY_FACTOR = 0.3f;
constexpr float MIDDLE_LEVELS_ENEMY_FACTOR = 0.7f;
constexpr int MIDDLE_LEVELS_FROM = 3;
constexpr int FULL_ENEMY_FROM = 5;

// Ordered by side so nothing depends on hashing.
StaticSlot<std::map<ArmyType, float>> g_multipliers("DrawEnergyManager.multipliers");
StaticSlot<std::map<ArmyType, std::vector<EnergyModifier>>> g_modifiers("DrawEnergyManager.modifiers");
// The balances of a world without a game config (a bare test world).
StaticSlot<std::map<ArmyType, Configs::EnergyData>> g_unconfigured("DrawEnergyManager.unconfigured");

GameConfig* Config() { return Configs::Get<::GameConfig>(); }

// The side's account: its record in the game config, looked up at each use
// so that a replaced config is never written through a stale reference.
// Sides without an entry of their own share the default record.
Configs::EnergyData& Account(ArmyType armyType) {
    if (GameConfig* config = Config()) return config->EnergySettings.GetEnergyData(armyType);
    return (*g_unconfigured)[armyType];
}

float Multiplier(ArmyType armyType) {
    auto found = g_multipliers->find(armyType);
    return found == g_multipliers->end() ? 1.0f : found->second;
}

// Without a game service (a bare world) there is no story level to scale by.
float EnemyLevelFactor() {
    IGameService* game = Services::Game();
    if (game == nullptr) return 1.0f;
    const int level = game->Level();
    if (level < MIDDLE_LEVELS_FROM) return EARLY_LEVELS_ENEMY_FACTOR;
    if (level < FULL_ENEMY_FROM) return MIDDLE_LEVELS_ENEMY_FACTOR;
    return 1.0f;
}

float ApplyModifiers(ArmyType armyType, float count) {
    auto found = g_modifiers->find(armyType);
    if (found == g_modifiers->end()) return count;
    for (const EnergyModifier& modifier : found->second) count = modifier.Apply(count);
    return count;
}

// A maximum below 0 (a negative factor) holds nothing.
float ClampToMaximum(float energy, ArmyType armyType) {
    return std::clamp(energy, 0.0f, std::max(0.0f, DrawEnergyManager::GetMaxEnergy(armyType)));
}

void DrawEnemyMultiplier(const GameConfig& config) {
    const auto& entries = config.BotRandomEnergyDatas;
    // No list: the enemy plays with its plain energy.
    if (entries.empty()) {
        (*g_multipliers)[ArmyType::Enemy] = 1.0f;
        return;
    }
    std::vector<float> chances;
    chances.reserve(entries.size());
    for (const auto& entry : entries) chances.push_back(entry.Chance);
    const int index = ArrayExtension::GetRandomIndexByArrayChances(chances);
    (*g_multipliers)[ArmyType::Enemy] = entries[static_cast<std::size_t>(index)].EnergyFactor;
}

}  // namespace

StaticSlot<Delegate<ArmyType, float>> DrawEnergyManager::OnEnergyAdded("DrawEnergyManager.OnEnergyAdded");
StaticSlot<Delegate<ArmyType, float>> DrawEnergyManager::OnEnergyRemoved("DrawEnergyManager.OnEnergyRemoved");

void DrawEnergyManager::Setup() {
    // The accounts are the config's own records, read afresh at every use:
    // only the enemy's factor is drawn anew.
    if (GameConfig* config = Config()) DrawEnemyMultiplier(*config);
}

float DrawEnergyManager::GetEnergyFactor(ArmyType armyType) {
    const float multiplier = Multiplier(armyType);
    return armyType == ArmyType::Enemy ? multiplier * EnemyLevelFactor() : multiplier;
}

float DrawEnergyManager::GetMaxEnergy(ArmyType armyType) {
    if (Config() == nullptr) return std::numeric_limits<float>::max();
    return Account(armyType).MaxEnergyLevel * GetEnergyFactor(armyType);
}

float DrawEnergyManager::GetStartEnergy(ArmyType armyType) {
    return Account(armyType).StartEnergyLevel * GetEnergyFactor(armyType);
}

float DrawEnergyManager::GetCurrentEnergy(ArmyType armyType) {
    const Configs::EnergyData& account = Account(armyType);
    return account.CurrentEnergy + account.OverflowEnergy;
}

float DrawEnergyManager::GetEnergyRegenSpeed(ArmyType armyType) { return Account(armyType).EnergyRegenSpeed; }

float DrawEnergyManager::GetEnergyRewardMultiplier(ArmyType armyType) {
    if (Config() == nullptr) return 0.0f;
    return Account(armyType).RewardEnergyMultiplier;
}

void DrawEnergyManager::AddEnergy(ArmyType armyType, float count, bool allowOverflow) {
    count = ApplyModifiers(armyType, count);
    Configs::EnergyData& account = Account(armyType);
    if (allowOverflow) {
        const float excess = GetCurrentEnergy(armyType) + count - GetMaxEnergy(armyType);
        if (excess > 0.0f) account.OverflowEnergy = excess;
    }
    account.CurrentEnergy = ClampToMaximum(account.CurrentEnergy + count, armyType);
    OnEnergyAdded->Invoke(armyType, count);
}

void DrawEnergyManager::RemoveEnergy(ArmyType armyType, float count) {
    // The enemy of a defence level draws its waves for free.
    if (armyType != ArmyType::Player && LevelsManager::IsDefenseLevel()) count = 0.0f;
    Configs::EnergyData& account = Account(armyType);
    account.OverflowEnergy -= count;
    if (account.OverflowEnergy < 0.0f) {
        // The overflow did not cover it: the rest comes from the current
        // energy, which stops at 0.
        account.CurrentEnergy = ClampToMaximum(account.CurrentEnergy + account.OverflowEnergy, armyType);
        account.OverflowEnergy = 0.0f;
    }
    OnEnergyRemoved->Invoke(armyType, count);
}

void DrawEnergyManager::SetMultiplier(ArmyType armyType, float multiplier) {
    (*g_multipliers)[armyType] = multiplier;
}

void DrawEnergyManager::AddModifier(ArmyType armyType, EnergyModifier modifier) {
    (*g_modifiers)[armyType].push_back(modifier);
}

void DrawEnergyManager::RemoveModifier(ArmyType armyType, EnergyModifier modifier) {
    auto found = g_modifiers->find(armyType);
    if (found == g_modifiers->end()) return;
    std::vector<EnergyModifier>& list = found->second;
    auto first = std::find(list.begin(), list.end(), modifier);
    if (first != list.end()) list.erase(first);
}

void DrawEnergyManager::SetCurrentEnergy(ArmyType armyType, float currentEnergy, float overflowEnergy) {
    Configs::EnergyData& account = Account(armyType);
    account.CurrentEnergy = currentEnergy;
    account.OverflowEnergy = overflowEnergy;
}

}  // namespace Vantu::Managers
