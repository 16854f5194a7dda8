/*
 * Drives one shot from aim to landing around a single stored spot. Starting a cycle snaps the
 * target, saves its position and puts a marker there; while the cycle runs, that saved spot is the
 * aim. The hit is handed to the modificators, and the marker ends at landing, on death, or at a
 * hit with no target. Each override runs the base behaviour first, except the hit, the aim and the
 * block test, which decide for themselves.
 */
#include "entities/mortal/Cannon.h"

#include "core/app/Services.h"
#include "core/services/pools/IPoolService.h"
#include "entities/combat/AttackModificator.h"
#include "entities/effects/CombatParticles.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmySettings.h"
#include "entities/mortal/AttackEntityAnimator.h"
#include "entities/units/BlendshapeAnimator.h"
#include "entities/units/ObjectDestruction.h"

#include <engine/core/Transform.h>
#include <engine/particles/ParticleSystem.h>
#include <engine/render/Renderer.h>
#include <engine/serialization/FieldVisitor.h>

#include <limits>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(Cannon, AttackBuilding, _blendshapeAnimator, _attackParticle, _objectDestruction, _rangeRenderer,
                    _rangeOutlineRenderer)

void Cannon::ResetAnimation() {
    AttackBuilding::ResetAnimation();
    BlendshapeAnimator* blendshapes = _blendshapeAnimator.Get();
    AttackEntityAnimator* animator = Animator();
    if (blendshapes != nullptr && animator != nullptr) {
        // The attack clip's speed multiplier is passed on as a divider, so the blend shapes must
        // be given it again whenever the animation is reset.
        blendshapes->SetSpeedDivider(animator->AttackAnimationSpeedMultiplier);
    }
}

void Cannon::RegisterArmyController(ArmyController* controller) {
    AttackBuilding::RegisterArmyController(controller);
    if (ObjectDestruction* destruction = _objectDestruction.Get()) destruction->ResetObject();
    ArmySettings* settings = controller != nullptr ? controller->GetArmySettings() : nullptr;
    // Without settings the range renderers keep the materials they have; the destruction has
    // already been reset by then.
    if (settings == nullptr) return;
    if (MeshRenderer* range = _rangeRenderer.Get()) range->SetSharedMaterialPath(settings->CannonRangeMaterial.path());
    if (MeshRenderer* outline = _rangeOutlineRenderer.Get()) {
        outline->SetSharedMaterialPath(settings->CannonOutlineMaterial.path());
    }
}

void Cannon::StartAttackCycle(std::shared_ptr<AttackCommand> command, MortalEntity* enemy) {
    AttackBuilding::StartAttackCycle(std::move(command), enemy);
    // The snap must come before the position is read, because the saved spot serves both the
    // marker and the aim. `enemy` must not be null here, unlike in StartAttackHit.
    enemy->SnapPosition(this);
    _currentTargetPosition = enemy->Position();
    ShowTargetMarker(_currentTargetPosition);
    PlayBlendShapeAttack();
}

void Cannon::StartAttackHit(AttackCommand& command, MortalEntity* enemy) {
    if (enemy == nullptr) {
        // No modificator runs on this path, so the marker is ended here instead of at the landing.
        EndTargetMarker();
        return;
    }
    // The projectile carries the blow to the snapped spot: it flies whether
    // the target still lives or not, and no modificator is asked whether it
    // is available.
    RunModificatorStage(Mods(), ModificatorFilter::All,
                        [&](AttackModificator& modificator) { modificator.StartAttackHit(command, enemy); });
}

Vector3 Cannon::GetTargetPosition() {
    // During a cycle the aim stays on the saved spot even if the target walks away.
    return IsInAttackCycle() ? _currentTargetPosition : AttackBuilding::GetTargetPosition();
}

void Cannon::ApplyDestinationAttackHit(AttackCommand& command, Vector3 center) {
    AttackBuilding::ApplyDestinationAttackHit(command, center);
    EndTargetMarker();
}

void Cannon::OnAttackCompleted() {
    AttackBuilding::OnAttackCompleted();
    if (::ParticleSystem* flash = _attackParticle.Get()) flash->Play();
}

bool Cannon::IsBlockActionsAllowed(FrontLineGridPoint::BlockActions blockAction) {
    return blockAction == FrontLineGridPoint::BlockActions::Walk;
}

void Cannon::SetStunned(bool isStunned) {
    AttackBuilding::SetStunned(isStunned);
    if (!isStunned) return;
    if (BlendshapeAnimator* blendshapes = _blendshapeAnimator.Get()) blendshapes->Stop();
}

void Cannon::Die() {
    AttackBuilding::Die();
    if (ObjectDestruction* destruction = _objectDestruction.Get()) destruction->Destroy();
    EndTargetMarker();
}

void Cannon::PlayBlendShapeAttack() {
    if (BlendshapeAnimator* blendshapes = _blendshapeAnimator.Get()) blendshapes->Play();
}

void Cannon::ShowTargetMarker(Vector3 position) {
    // A marker whose shot never landed (no target was left at the hit)
    // would otherwise stay on the field for good.
    EndTargetMarker();
    IPoolService* pools = Services::Pools();
    if (pools == nullptr) return;
    ArmyType side = ArmyType::Neutral;
    // The result is not checked: `side` starts as Neutral so that the marker has a value to use
    // when no army is found.
    TryGetArmyType(side);
    _targetParticles = pools->TakeElement<CannonTargetParticle>([position, side](CannonTargetParticle* marker) {
        marker->transform()->SetPosition(position);
        marker->SetArmy(side);
    });
    // The largest float keeps the marker up however long the shot takes; EndTargetMarker is what
    // takes it down.
    if (CannonTargetParticle* marker = _targetParticles.Get()) marker->SetLifeTime(std::numeric_limits<float>::max());
}

void Cannon::EndTargetMarker() {
    if (CannonTargetParticle* marker = _targetParticles.Get()) marker->SetLifeTime(0.0f);
    // Dropping the reference makes a repeated call harmless, as when the cannon dies after its
    // shot has landed.
    _targetParticles = nullptr;
}

}  // namespace Vantu::Entities
