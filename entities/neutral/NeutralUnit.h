#pragma once
#include "entities/neutral/NeutralEntity.h"

#include <engine/core/Ref.h>

class Text;

namespace Vantu::Entities {

/// A neutral crate of units. The side that breaks it gets its units: they
/// come out where the crate stood, on that side, and their deaths pay no
/// energy.
class NeutralUnit : public NeutralEntity {
public:
    using NeutralEntity::OnKilledBy;
    /// Several units land within this distance of the crate, horizontally.
    static constexpr float SPREAD_RADIUS = 0.5f;

    MortalEntityType UnitType() const { return _unitType; }
    int UnitCount() const { return _unitCount; }

    VANTU_DECLARE_FIELDS()

protected:
    void OnKilledBy(MortalEntity* killedBy, ArmyType killedByArmy) override;

    /// Tells the level of the unit kind, so that its pool and navigation
    /// are ready before a side can break the crate, and shows the count.
    void StartUnitType();
    /// The reward switches the collider off; a crate enabled again can be hit again.
    void ResetCollider();

    VANTU_PHASE_METHODS(NeutralUnit, NeutralEntity, StartUnitType, ResetCollider)

private:
    /// The crate's units for `side`, each with no energy worth.
    void ReleaseUnits(ArmyType side, Vector3 cratePosition);
    /// Where one of the crate's units lands.
    Vector3 UnitPosition(Vector3 cratePosition) const;

    MortalEntityType _unitType = MortalEntityType::None;
    int _unitCount = 1;
    bool _playDestroyParticles = true;
    Ref<Text> _unitCountText;
};

}  // namespace Vantu::Entities
