/*
 * Pays out a broken crystal: the killing side gets the energy, and the cloud is only drawn for the
 * player.
 */
#include "entities/neutral/NeutralEnergy.h"

#include "core/app/BattleUI.h"
#include "core/managers/DrawEnergyManager.h"
#include "entities/effects/CombatParticles.h"
#include "entities/effects/PooledPlacement.h"

namespace Vantu::Entities {

void NeutralEnergy::OnKilledBy(MortalEntity* /*killedBy*/, ArmyType killedByArmy) {
    const auto reward = static_cast<float>(_energyReward);
    Managers::DrawEnergyManager::AddEnergy(killedByArmy, reward, false);
    if (killedByArmy == ArmyType::Player) BattleUI::SpawnEnergyCloud(this, reward);
    // By now the base kill steps have put the crystal away, so its live position may be off the
    // field.
    TakePooledAt<CaptureEnergyParticles>(KilledPosition());
}

}  // namespace Vantu::Entities
