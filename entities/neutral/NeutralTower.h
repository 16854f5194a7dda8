#pragma once
#include "entities/neutral/NeutralEntity.h"

#include <engine/core/Ref.h>

namespace Vantu::Entities {

class Tower;

/// A neutral object holding a dormant tower among its children. The side
/// that breaks the object gets the tower: it steps out, wakes at full health
/// on that side and fights for it, but yields no bricks.
class NeutralTower : public NeutralEntity {
public:
    using NeutralEntity::OnKilledBy;
    /// The dormant tower; null once it has been handed to a side.
    Tower* HeldTower() const { return _tower.Get(); }

    VANTU_DECLARE_FIELDS()

protected:
    void OnKilledBy(MortalEntity* killedBy, ArmyType killedByArmy) override;

    /// Finds the tower among the children and switches it off, so it sleeps
    /// inside the object until a side takes it.
    void AwakeTower();

    VANTU_PHASE_METHODS(NeutralTower, NeutralEntity, AwakeTower)

private:
    Ref<Tower> _tower;
};

}  // namespace Vantu::Entities
