#include "core/managers/DrawEnergyManager.h"

#include "core/config/Configs.h"
#include "core/config/GameConfig.h"

#include <engine/core/StaticSlot.h>

#include <algorithm>
#include <limits>
#include <map>

namespace Vantu::Managers {

namespace {

struct SideEnergy {
    float current = 0.0f;
    float overflow = 0.0f;
};

// Ordered by side so nothing depends on hashing.
StaticSlot<std::map<ArmyType, SideEnergy>> g_energy("DrawEnergyManager");

float MaxEnergyOf(ArmyType armyType) {
    auto* config = Configs::Get<::GameConfig>();
    if (config == nullptr) return std::numeric_limits<float>::max();
    return config->EnergySettings.GetEnergyData(armyType).MaxEnergyLevel;
}
}  // namespace

StaticSlot<Delegate<ArmyType, float>> DrawEnergyManager::OnEnergyAdded("DrawEnergyManager.OnEnergyAdded");
StaticSlot<Delegate<ArmyType, float>> DrawEnergyManager::OnEnergyRemoved("DrawEnergyManager.OnEnergyRemoved");

void DrawEnergyManager::RemoveEnergy(ArmyType armyType, float count) {
    SideEnergy& energy = (*g_energy)[armyType];
    energy.overflow -= count;
    if (energy.overflow < 0.0f) {
        energy.current = std::clamp(energy.current + energy.overflow, 0.0f, std::max(0.0f, MaxEnergyOf(armyType)));
        energy.overflow = 0.0f;
    }
    OnEnergyRemoved->Invoke(armyType, count);
}

float DrawEnergyManager::GetMaxEnergy(ArmyType armyType) { return MaxEnergyOf(armyType); }

float DrawEnergyManager::GetEnergyRewardMultiplier(ArmyType armyType) {
    auto* config = Configs::Get<::GameConfig>();
    if (config == nullptr) return 0.0f;
    return config->EnergySettings.GetEnergyData(armyType).RewardEnergyMultiplier;
}

float DrawEnergyManager::GetCurrentEnergy(ArmyType armyType) {
    auto found = g_energy->find(armyType);
    if (found == g_energy->end()) return 0.0f;
    return found->second.current + found->second.overflow;
}

void DrawEnergyManager::SetCurrentEnergy(ArmyType armyType, float currentEnergy, float overflowEnergy) {
    (*g_energy)[armyType] = SideEnergy{currentEnergy, overflowEnergy};
}

void DrawEnergyManager::AddEnergy(ArmyType armyType, float count, bool allowOverflow) {
    SideEnergy& energy = (*g_energy)[armyType];
    const float maximum = std::max(0.0f, MaxEnergyOf(armyType));
    const float total = energy.current + count;
    if (allowOverflow && total > maximum) energy.overflow += total - maximum;
    energy.current = std::clamp(total, 0.0f, maximum);
    OnEnergyAdded->Invoke(armyType, count);
}

}  // namespace Vantu::Managers
