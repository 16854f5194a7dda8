#pragma once
#include "entities/combat/AttackModificator.h"
#include "core/types/EntityTypes.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

#include <array>
#include <vector>

class Collider;

namespace Vantu::Entities {

/// Hits everything around the point an attack lands on (a catapult's ball,
/// a spell's impact): at most COLLIDERS_COUNT colliders of the unit target
/// layers are looked at, each entity the host may hit takes the attack-hit
/// stage of all the host's modificators and then the blow.
class DestinationAttack : public AttackModificator {
public:
    static constexpr int COLLIDERS_COUNT = 40;

    float Radius = 1.5f;

    void Init(MortalEntity* mortalEntity) override;
    void ApplyDestinationAttackHit(AttackCommand& attackCommand, Vector3 center) override;

    /// Replaces the types spared by the hit; DefaultExcludeDamage restores
    /// the template's list.
    void OverrideExcludeDamage(const std::vector<MortalEntityType>& types) { _excludeDamageForTypes = types; }
    void DefaultExcludeDamage() { _excludeDamageForTypes = _defaultDamageExcludeTypes; }
    const std::vector<MortalEntityType>& ExcludedTypes() const { return _excludeDamageForTypes; }

    VANTU_DECLARE_FIELDS()

private:
    std::vector<MortalEntityType> _excludeDamageForTypes;
    std::vector<MortalEntityType> _defaultDamageExcludeTypes;
    std::array<::Collider*, COLLIDERS_COUNT> _colliders{};
    /// The entities of the latest hit, reused from hit to hit.
    std::vector<Ref<MortalEntity>> _enemies;
    Vector3 _hitDestination;
    bool _defaultsTaken = false;
};

}  // namespace Vantu::Entities
