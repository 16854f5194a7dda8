#pragma once
#include "core/types/EntityTypes.h"
#include "entities/mortal/Interactable.h"

#include <engine/serialization/FieldMacros.h>

namespace Vantu::Entities {

class MortalEntity;

/// A zone that damages what it touches: once per character at its arrival,
/// or, when continuous, every repeat delay (everything in contact, or
/// everything of another side within its radius when it hits by splash).
/// The damage has no attacker of its own: each blow is credited to the
/// nearest living tower of another side than the victim's, and a zone with
/// no such tower deals nothing. Placed in levels, and carried by the
/// particles of spells and projectiles, which set its damage and spared side.
class DamageZone : public Interactable {
public:
    void OnInteractionWithCharacter(Character* character) override;

    /// With an entity, hits it; without one, hits everything the zone covers.
    virtual void ApplyDamage(MortalEntity* entity);
    /// Exactly the zone's damage, unless the entity is of the spared side or
    /// no tower can be credited with it.
    virtual void HitEntity(MortalEntity* entity);

    void SetDamage(float damage) { _damage = damage; }
    float GetDamage() const { return _damage; }
    void SetInvincibleArmy(ArmyType armyType) { _invincibleArmy = armyType; }
    ArmyType GetInvincibleArmy() const { return _invincibleArmy; }
    float GetRepeatDelay() const { return _repeatDelay; }
    float GetRadius() const { return _radius; }
    bool IsContinuous() const { return _continuous; }

    VANTU_DECLARE_FIELDS()

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void HitCharactersInContact();

    float _damage = 20.0f;
    bool _continuous = false;
    float _repeatDelay = 0.5f;
    ArmyType _invincibleArmy = ArmyType::Neutral;
    bool _bySplash = false;
    float _radius = 0.0f;
    float _timer = 0.0f;
};

}  // namespace Vantu::Entities
