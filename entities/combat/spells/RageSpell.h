#pragma once
#include "entities/combat/spells/SpellEntity.h"

#include "core/services/tweens/Tween.h"
#include "entities/units/MortalEntityStatsModifier.h"

#include <engine/serialization/FieldMacros.h>

#include <memory>
#include <vector>

namespace Vantu::Entities {

/// Enrages the caster's whole side for DURATION seconds: every character
/// it has at the cast hits harder, moves faster and attacks more often (three
/// multiplying stat modifiers of this spell's own), and shows its rage look.
/// When the time is up, or at once when castle looting starts, every
/// character of the side loses this spell's modifiers and the rage look, and
/// the spell returns. The point it is cast at is not used.
class RageSpell : public SpellEntity {
public:
    static constexpr float DURATION = 5.0f;

    void ApplySpell(Vector3 position) override;
    /// Ends the rage and returns the spell.
    void DisableSpell();
    /// Cast and not ended yet.
    bool IsActive() const { return _isActive; }
    /// Damage, speed and attack speed, in that order (built at creation).
    const std::vector<std::shared_ptr<MortalEntityStatsModifier>>& Modifiers() const { return _modifiers; }

    VANTU_DECLARE_FIELDS()

protected:
    void AwakeRage();
    /// A spell put away while active (its pool cleared) still ends its rage.
    void OnReturnToPoolRage();
    void OnDestroy() override;

    VANTU_PHASE_METHODS(RageSpell, SpellEntity, AwakeRage, OnReturnToPoolRage)

private:
    void OnCastleLootingStarted();
    /// The modifiers off and the look off on every character of the side now.
    void EndRage();

    float _damageFactor = 2.0f;
    float _speedFactor = 2.0f;
    float _attackSpeedFactor = 0.5f;
    std::vector<std::shared_ptr<MortalEntityStatsModifier>> _modifiers;
    TweenPtr _disableTween;
    bool _isActive = false;
};

}  // namespace Vantu::Entities
