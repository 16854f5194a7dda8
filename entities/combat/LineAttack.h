#pragma once
#include "entities/combat/AttackModificator.h"

#include <engine/serialization/FieldMacros.h>

namespace Vantu::Entities {

/// A beam along the modificator's forward direction: at the start of each
/// attack every near target of the host inside the beam (ahead, within the
/// host's attack radius, within BeamRadius of the line) takes the attack at
/// SplashDamageFactor. The beam victims share the attack's command, so the
/// factor stays for the rest of the attack; with HitMainTarget the main
/// target is struck first as well.
class LineAttack : public AttackModificator {
public:
    float BeamRadius = 1.0f;
    float SplashDamageFactor = 0.7f;
    bool HitMainTarget = true;

    void StartAttackHit(AttackCommand& attackCommand, MortalEntity* enemy) override;
    /// Whether `entity` stands in the beam of a host whose attack radius is `attackRadius`.
    bool IsInBeam(MortalEntity* entity, float attackRadius) const;

    VANTU_DECLARE_FIELDS()
};

}  // namespace Vantu::Entities
