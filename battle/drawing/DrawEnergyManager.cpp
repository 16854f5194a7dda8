#include "battle/drawing/DrawEnergyManager.h"

#include "core/config/Configs.h"
#include "core/config/battle/GameConfig.h"

namespace Vantu::Managers {

float DrawEnergyManager::GetEnergyRewardMultiplier(ArmyType armyType) {
    auto* config = Configs::Get<::GameConfig>();
    if (config == nullptr) return 0.0f;
    return config->EnergySettings.GetEnergyData(armyType).RewardEnergyMultiplier;
}

}  // namespace Vantu::Managers
