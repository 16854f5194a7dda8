#pragma once
#include "core/entity/Entity.h"

#include <engine/core/Ref.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>

#include <memory>

namespace Vantu::Entities {

class AttackCommand;
class EntityParticle;
class EntityTimer;
class MortalEntity;

/// Plays a battle entity's own hit, stun and shield effects. It sits among
/// the entity's children and hears the entity (found in its parents when
/// created) being hit, stunned and shielded. Hit effects play at most once
/// per HitDelay, and never in the first HitDelay after the entity is enabled.
class EntityParticlesContainer : public Entity {
public:
    // No per-frame hook: a battle holds hundreds of these.
    EntityParticlesContainer() { SetIdleFrameHooks(ALL_FRAME_HOOKS); }
    MortalEntity* GetHost() const { return Host.Get(); }

    virtual void OnHostStunned(float time);
    virtual void OnHostHited(Vector3 hitPosition, AttackCommand* attackCommand);
    virtual void OnShieldStateChanged(bool state);
    /// The hit effect in the host side's hit colour (when UseArmyColor),
    /// with no automatic stop.
    virtual void PlayHitParticles();

    VANTU_DECLARE_FIELDS()

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Ref<MortalEntity> Host;
    Ref<EntityParticle> HitParticles;
    Ref<EntityParticle> StunParticles;
    Ref<EntityParticle> ShieldParticles;
    bool UseHitPosition = true;
    bool UseArmyColor = true;
    float HitDelay = 0.5f;
    std::shared_ptr<EntityTimer> _hitDelay;
};

}  // namespace Vantu::Entities
