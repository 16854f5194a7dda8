#pragma once
#include "entities/combat/spells/SpellEntity.h"

#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/serialization/FieldMacros.h>

namespace Vantu::Entities {

class Projectile;

/// Ice falling on an area for a while: `_hitCounts` hit passes spread evenly
/// over `_spellDuration` seconds, each an attack of the spell on itself
/// (its projectile falls, its destination attack hits around the point)
/// without hit feedback. The rain routine ends the spell RETURN_DELAY
/// seconds after the last pass; the destination hits of the passes never do.
class IceRainSpell : public SpellEntity {
public:
    static constexpr float RETURN_DELAY = 2.0f;

    void ApplySpell(Vector3 position) override;
    /// Nothing: the rain routine returns the spell when it is over.
    void Return() override {}

    float SpellDuration() const { return _spellDuration; }
    float HitCounts() const { return _hitCounts; }

    VANTU_DECLARE_FIELDS()

private:
    Routine RainRoutine();

    float _spellDuration = 5.0f;
    float _hitCounts = 5.0f;
    /// The rain's projectile template (what the projectile attack launches).
    Ref<Projectile> _spellIceRain;
    RoutineHandle _rain;
};

}  // namespace Vantu::Entities
