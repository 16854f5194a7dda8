#pragma once
#include "entities/neutral/NullEntity.h"

#include <engine/serialization/FieldMacros.h>

namespace Vantu::Entities {

/// The base of the neutral objects either side can destroy to capture
/// something: an energy crystal, a dormant tower, a crate of units. It lives
/// on the Neutral side, starting at full health each time it is enabled; the
/// blow that kills it puts it away and hands its prize to the side that
/// dealt the blow. It has no attack of its own.
class NeutralEntity : public NullEntity {
public:
    static constexpr float DEFAULT_START_HIT_POINTS = 100.0f;

    bool IsAlive() const override { return BaseIsAlive(); }

    /// Puts the object away (a placed one is only deactivated, keeping its
    /// place), announces the kill, pays the prize to the blow's side, then
    /// runs the mortal entity's kill steps.
    void OnKilledBy(AttackCommand& attackCommand) override;

    float StartHitPoints() const { return _startHitPoints; }
    /// Where the entity stood when it was killed: a pooled one is parked
    /// off the field once it is put away, before its prize is paid.
    Vector3 KilledPosition() const { return _killedPosition; }

    VANTU_FIELDS(NullEntity, _startHitPoints)

protected:
    /// The prize of the kill. `killedByArmy` is the side the blow was dealt
    /// for: a pooled attacker may have come back for the other side since,
    /// so its own side now is no guide.
    virtual void OnKilledBy(MortalEntity* killedBy, ArmyType killedByArmy) = 0;

    /// The enable steps, then the Neutral side, then full health.
    void OnEnable() override;

private:
    void RegisterNeutralArmy();

    float _startHitPoints = DEFAULT_START_HIT_POINTS;
    Vector3 _killedPosition;
};

}  // namespace Vantu::Entities
