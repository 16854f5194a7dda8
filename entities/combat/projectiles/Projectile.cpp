/*
 * Flies a pooled shot along a timed arc and resolves its attack on arrival. FlyToTarget records
 * shooter, command and aim, derives the flight time and starts a routine that moves the shot each
 * frame and ends in HitTarget, which picks who resolves the blow and then disposes of the copy.
 * Shooter and target are references paired with a use index, so an entity reused by its pool in
 * mid-flight is not taken for the one known at launch.
 */
#include "entities/combat/projectiles/Projectile.h"

#include "entities/combat/AttackCommand.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmySettings.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/units/ArmyTypeSwitcher.h"
#include "entities/units/Character.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/loop/Waits.h>
#include <engine/math/Mathf.h>
#include <engine/math/Random.h>
#include <engine/render/Renderer.h>
#include <engine/render/TrailRenderer.h>
#include <engine/serialization/FieldVisitor.h>

#include <utility>

namespace Vantu::Entities {

namespace {

/// The share of the way at which a shot arrives.
constexpr float ARRIVAL_LERP = 0.95f;
/// Moves shorter than this give no facing.
constexpr float MIN_FACING_MOVE = 1e-5f;
/// A target is aimed at this much above its origin (or its visual root).
constexpr Vector3 TARGET_AIM_LIFT{0.0f, 0.5f, 0.0f};

}  // namespace

VANTU_DEFINE_FIELDS(Projectile, Element, Speed, FlyHeight)

void Projectile::Awake() {
    Element::Awake();
    _meshRenderer = GetComponentInChildren<MeshRenderer>(true);
    _trails.clear();
    for (TrailRenderer* trail : GetComponentsInChildren<TrailRenderer>(true)) _trails.emplace_back(trail);
    _armyTypeSwitchers.clear();
    for (ArmyTypeSwitcher* switcher : GetComponentsInChildren<ArmyTypeSwitcher>(true))
        _armyTypeSwitchers.emplace_back(switcher);
}

void Projectile::OnTakeFromPool() {
    Element::OnTakeFromPool();
    // A fresh use follows nobody: a flight to a point must never home on the
    // entity the previous use of this copy was following.
    SetTarget(nullptr);
}

// --- Identity of the shooter and the target ---------------------------------

MortalEntity* Projectile::Target() const {
    MortalEntity* target = _target.Get();
    if (target == nullptr || target->UseIndex() != _targetUse || !target->IsAlive()) return nullptr;
    return target;
}

void Projectile::SetTarget(MortalEntity* target) {
    _target = target;
    _targetUse = target != nullptr ? target->UseIndex() : 0;
}

bool Projectile::IsOwnerInSameUse() const {
    MortalEntity* owner = _owner.Get();
    // Unlike Target, this does not ask whether the entity is alive: a dead shooter still in its
    // use resolves the hit.
    return owner != nullptr && owner->UseIndex() == _ownerUse;
}

// --- Launch -----------------------------------------------------------------

void Projectile::ClearTrails() {
    for (const Ref<TrailRenderer>& trail : _trails) {
        if (TrailRenderer* alive = trail.Get()) alive->Clear();
    }
}

void Projectile::FlyToTarget(MortalEntity* owner, std::shared_ptr<AttackCommand> attackCommand, MortalEntity* target) {
    SetTarget(target);
    // Cleared before the aim is read, because GetTargetPosition adds it and an earlier shot at a
    // tower may have left one.
    _offset = Vector3::zero();
    FlyToTarget(owner, std::move(attackCommand), GetTargetPosition());
}

void Projectile::FlyToTarget(MortalEntity* owner, std::shared_ptr<AttackCommand> attackCommand,
                             Vector3 targetPosition) {
    ClearTrails();
    _targetPosition = targetPosition;
    _offset = Vector3::zero();
    _attackCommand = std::move(attackCommand);
    _owner = owner;
    _ownerUse = owner != nullptr ? owner->UseIndex() : 0;
    const Vector3 position = transform()->position();
    _lastPosition = position;
    const Vector3 toPoint = targetPosition - position;
    if (toPoint.sqrMagnitude() > MIN_FACING_MOVE * MIN_FACING_MOVE) transform()->SetForward(toPoint);
    // The base versions of both calls read _owner, so they must follow its assignment.
    ApplySkin();
    ApplyArmySwitchers();
    // At Speed 3 a point 6 units away takes 2 seconds. A speed of zero or less gives 0, which the
    // flight treats as immediate arrival.
    _flyTime = Speed > 0.0f ? toPoint.magnitude() / Speed : 0.0f;
    MortalEntity* aimed = Target();
    // Scatter joins the aim only after the flight time is set, so the shot homes on a point 1.5
    // units from the usual one.
    if (aimed != nullptr && aimed->GetMortalEntityType() == MortalEntityType::Tower)
        _offset = Random::onUnitSphere() * TOWER_SCATTER;
    // A relaunch in mid-flight would otherwise leave two routines moving the same shot.
    StopRoutine(_flight);
    _flight = StartRoutine(FlyCoroutine());
}

void Projectile::ApplySkin() {
    MeshRenderer* renderer = _meshRenderer.Get();
    MortalEntity* owner = _owner.Get();
    if (renderer == nullptr || owner == nullptr) return;
    ArmyController* controller = owner->GetArmyController();
    const ArmySettings* settings = controller != nullptr ? controller->GetArmySettings() : nullptr;
    if (settings != nullptr) renderer->SetSharedMaterialPath(settings->ArmyMaterial.path());
}

void Projectile::ApplyArmySwitchers() {
    MortalEntity* owner = _owner.Get();
    ArmyType side = ArmyType::Neutral;
    if (owner == nullptr || !owner->TryGetArmyType(side)) return;
    for (const Ref<ArmyTypeSwitcher>& switcher : _armyTypeSwitchers) {
        if (ArmyTypeSwitcher* alive = switcher.Get()) alive->Init(side);
    }
}

// --- Flight -----------------------------------------------------------------

Routine Projectile::FlyCoroutine() {
    _startPosition = transform()->position();
    float t = 0.0f;
    // The flight ends at 95 percent of its time: a 2-second flight arrives after about 1.9
    // seconds.
    while (t < ARRIVAL_LERP) {
        // A shot launched where it aims arrives at once.
        t += _flyTime > 0.0f ? Time::deltaTime() / _flyTime : 1.0f;
        const Vector3 position = GetCurrentPosition(t);
        transform()->SetPosition(position);
        const Vector3 move = position - _lastPosition;
        if (move.sqrMagnitude() > MIN_FACING_MOVE * MIN_FACING_MOVE) transform()->SetForward(move);
        FlyPositionUpdated(position);
        _lastPosition = position;
        co_await NextFrame{};
    }
    // The base hit ends in Dispose, which stops this very routine, so nothing placed after this
    // call could count on running.
    HitTarget();
}

Vector3 Projectile::GetCurrentPosition(float lerp01) {
    // The aim is read afresh on each call while the start stays fixed, which is how the shot homes
    // on a moving target.
    const Vector3 aim = GetTargetPosition();
    const float height = FlyHeight * _flyTime;
    const float s = Mathf::Clamp(lerp01, 0.0f, ARRIVAL_LERP);
    Vector3 position = _startPosition + (aim - _startPosition) * s;
    // The lift is zero at the start and peaks at height halfway. With FlyHeight 1 and a 2-second
    // flight the peak is 2, and 0.38 is still left at the 0.95 cap.
    position.y += 4.0f * height * s - 4.0f * height * s * s;
    return position;
}

Vector3 Projectile::GetTargetPosition() {
    MortalEntity* target = Target();
    // A target that no longer qualifies is forgotten for good, so the shot cannot take up
    // following it again.
    if (target == nullptr && _target.Get() != nullptr) SetTarget(nullptr);
    if (target != nullptr) {
        Vector3 origin = target->Position();
        if (dynamic_cast<Character*>(target) != nullptr) {
            if (Transform* visual = target->VisualRoot()) origin = visual->position();
        }
        // Stored as the last aim point, which the ground fallback below uses once the target is
        // lost.
        _targetPosition = origin + TARGET_AIM_LIFT + _offset;
        return _targetPosition;
    }
    Vector3 ground = _targetPosition;
    // Launches at a point pass here too: (4, 2, 7) is flown to as (4, 0, 7), while _targetPosition
    // keeps its height for the destination hit.
    ground.y = 0.0f;
    return ground;
}

// --- Arrival ----------------------------------------------------------------

void Projectile::HitTarget() {
    AttackCommand* command = _attackCommand.get();
    MortalEntity* target = Target();
    const bool ownerResolves = IsOwnerInSameUse();
    if (command != nullptr && target != nullptr) {
        if (ownerResolves) {
            _owner.Get()->ApplyMainTargetAttackHit(*command, target, CenterTowardOwner(_targetPosition));
        } else {
            // The shooter has left the use it fired in: the blow lands on its own.
            target->Hit(*command);
        }
    } else if (command != nullptr && ownerResolves) {
        // Reached by flights to a point and by shots whose target was lost. With the shooter gone
        // as well, no blow is dealt.
        _owner.Get()->ApplyDestinationAttackHit(*command, _targetPosition);
    }
    Dispose();
}

Vector3 Projectile::CenterTowardOwner(Vector3 point) const {
    MortalEntity* owner = _owner.Get();
    if (owner == nullptr) return point;
    const Vector3 toOwner = owner->Position() - point;
    if (toOwner.sqrMagnitude() <= MIN_FACING_MOVE * MIN_FACING_MOVE) return point;
    // For a point at (5, 0, 0) and a shooter at the origin this gives (4, 0, 0).
    return point + toOwner.normalized();
}

void Projectile::Dispose() {
    // Stopped before the return, so an old flight cannot move a copy that is back in the pool.
    StopRoutine(_flight);
    ReturnToPool();
}

}  // namespace Vantu::Entities
