#pragma once
#include "core/app/CurrentInstance.h"

namespace Vantu::Entities {
class MortalEntity;
}  // namespace Vantu::Entities

namespace Vantu {

/// The battle screen's world-space clouds, as the battle entities ask for them.
class IBattleUI {
public:
    virtual ~IBattleUI() = default;

    /// A pooled cloud over `entity` showing the energy it gave.
    virtual void SpawnEnergyCloud(Entities::MortalEntity* entity, float energyGain) = 0;
};

/// Where the battle entities ask for the battle screen's clouds. The battle
/// screen is the current instance while it is shown and clears itself when
/// hidden, so nothing is shown over a battle that no screen shows.
// STAND-IN: battle screens
class BattleUI : public CurrentInstance<IBattleUI> {
public:
    /// Smaller gains are not worth a cloud.
    static constexpr float MIN_ENERGY_CLOUD_GAIN = 1.0f;

    /// Nothing for a gain below MIN_ENERGY_CLOUD_GAIN or while no battle screen is shown.
    static void SpawnEnergyCloud(Entities::MortalEntity* entity, float energyGain) {
        IBattleUI* screen = Instance();
        if (screen == nullptr || energyGain < MIN_ENERGY_CLOUD_GAIN) return;
        screen->SpawnEnergyCloud(entity, energyGain);
    }
};

}  // namespace Vantu
