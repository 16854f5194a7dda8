#pragma once
#include "entities/neutral/NeutralEntity.h"

namespace Vantu::Entities {

/// A neutral crystal that gives draw energy to the side that breaks it,
/// never past that side's maximum. Some kinds (the catapult, the bread)
/// never go for it.
class NeutralEnergy : public NeutralEntity {
public:
    using NeutralEntity::OnKilledBy;
    static constexpr int DEFAULT_ENERGY_REWARD = 10;

    int EnergyReward() const { return _energyReward; }

    VANTU_FIELDS(NeutralEntity, _energyReward)

protected:
    /// The energy for the blow's side; a cloud shows it when that is the
    /// player's, and the capture effect plays where the crystal stood.
    void OnKilledBy(MortalEntity* killedBy, ArmyType killedByArmy) override;

private:
    int _energyReward = DEFAULT_ENERGY_REWARD;
};

}  // namespace Vantu::Entities
