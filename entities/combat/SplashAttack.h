#pragma once
#include "entities/combat/AttackModificator.h"
#include "core/types/EntityTypes.h"

#include <engine/serialization/FieldMacros.h>

#include <vector>

namespace Vantu::Entities {

/// At which stage of an attack a splash spreads.
enum class ModificationApplyType { None = 0, AttackStart = 1, MainTargetAttackHit = 2, AttackHit = 3 };

/// A cone-shaped area hit around an attack's main target. The static cone
/// and radius hits serve the skills and the damage zones as well.
class SplashAttack : public AttackModificator {
public:
    /// The whole opening of the cone, in degrees.
    float Angle = 15.0f;
    /// The splash reaches this share of the host's attack radius.
    float RadiusFactor = 1.0f;
    float SplashDamageFactor = 0.7f;
    ModificationApplyType SplashApplyType = ModificationApplyType::AttackStart;
    bool DisableParticles = false;

    void StartAttackHit(AttackCommand& attackCommand, MortalEntity* enemy) override;
    void ApplyMainTargetAttackHit(AttackCommand& attackCommand, MortalEntity* enemy, Vector3 center) override;

    /// The cone hit: every living near target of the host (the main enemy
    /// only with `hitMainTarget`) within the cone of `angle` degrees about
    /// the line from `center` to the main enemy, and within the host's attack
    /// radius times `radiusFactor` of `center`, takes the host's attack-hit
    /// stage with a new command of `damageFactor`; they are `targets`.
    static void ApplySplash(MortalEntity* host, AttackCommand& attackCommand, MortalEntity* enemy, Vector3 center,
                            bool hitMainTarget, float angle, float radiusFactor, float damageFactor,
                            std::vector<MortalEntity*>& targets);
    /// Every entity of another side within `radius` of the host takes a new
    /// command (host, `damageFactor`) directly, without modificators.
    static void ApplyRadiusDamage(MortalEntity* host, float radius, float damageFactor);
    /// The entities of another side than `hostArmy` whose colliders on the
    /// unit target layers (triggers included) touch the sphere, once per
    /// collider, in query order.
    static std::vector<MortalEntity*> CollectEnitites(Vector3 center, float radius, ArmyType hostArmy);

    VANTU_DECLARE_FIELDS()

private:
    void Splash(AttackCommand& attackCommand, MortalEntity* enemy, Vector3 center);
};

}  // namespace Vantu::Entities
