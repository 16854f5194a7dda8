#pragma once
#include "entities/mortal/AttackBuilding.h"

#include <engine/core/Ref.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>

class MeshRenderer;
class ParticleSystem;

namespace Vantu::Entities {

class BlendshapeAnimator;
class CannonTargetParticle;
class ObjectDestruction;

/// A building that lobs its shots at the spot its target stood on when the
/// attack began: it marks the spot, leaves the blow to its modificators (the
/// projectile lands on the snapped spot even when the target has died
/// meanwhile), and ends the mark when the shot lands. It sees over front-line
/// points that only stop walking, and breaks apart when it dies.
class Cannon : public AttackBuilding {
public:
    void RegisterArmyController(ArmyController* controller) override;
    void StartAttackHit(AttackCommand& command, MortalEntity* enemy) override;
    Vector3 GetTargetPosition() override;
    void ApplyDestinationAttackHit(AttackCommand& command, Vector3 center) override;
    bool IsBlockActionsAllowed(FrontLineGridPoint::BlockActions blockAction) override;
    void SetStunned(bool isStunned) override;
    void Die() override;
    /// For the template's animation events.
    void PlayBlendShapeAttack();

    /// The mark on the spot of the current shot; null when none is shown.
    CannonTargetParticle* TargetMarker() const { return _targetParticles.Get(); }

    VANTU_DECLARE_FIELDS()

protected:
    /// The mortal entity's, then the blend shapes follow the attack clip's speed.
    void ResetAnimation() override;
    void StartAttackCycle(std::shared_ptr<AttackCommand> command, MortalEntity* enemy) override;
    void OnAttackCompleted() override;

private:
    void ShowTargetMarker(Vector3 position);
    void EndTargetMarker();

    Ref<BlendshapeAnimator> _blendshapeAnimator;
    /// The muzzle flash, played after each completed attack.
    Ref<::ParticleSystem> _attackParticle;
    Ref<ObjectDestruction> _objectDestruction;
    Ref<MeshRenderer> _rangeRenderer;
    Ref<MeshRenderer> _rangeOutlineRenderer;
    Ref<CannonTargetParticle> _targetParticles;
    Vector3 _currentTargetPosition;
};

}  // namespace Vantu::Entities
