#pragma once
#include "entities/mortal/MortalEntity.h"

namespace Vantu::Entities {

/// The group of every building: towers, cannons, obstacles, chests and
/// spawn buildings.
class Building : public MortalEntity {
public:
    /// Buildings without an attack clip have no hit delay.
    float GetHitDelay() override { return -1.0f; }
    /// The mortal entity's registration, then the side's unit material.
    void RegisterArmyController(ArmyController* controller) override;
};

}  // namespace Vantu::Entities
