// Character: the movement step, destinations and paths on the navigation
// mesh, and facing.
#include "entities/units/Character.h"

#include "core/app/IGameService.h"
#include "core/app/LevelSequence.h"
#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/util/ExtensionMethods.h"
#include "entities/units/MortalEntitySettings.h"
#include "entities/units/StatsManager.h"

#include <engine/core/Transform.h>
#include <engine/math/Mathf.h>
#include <engine/math/Random.h>
#include <engine/navigation/NavMesh.h>
#include <engine/physics/Rigidbody.h>
#include <engine/resources/ProjectSettings.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace Vantu::Entities {

namespace {

constexpr float MIN_DIRECTION_LENGTH = 0.00001f;
// The square of MIN_DIRECTION_LENGTH, so squared lengths are tested against the same limit without
// a root.
constexpr float ZERO_SQR_LENGTH = 1e-10f;

// Avoids dividing by a length near zero: (3, 0, 4) becomes (0.6, 0, 0.8), while a tiny vector
// becomes zero, which callers read as no direction.
Vector3 NormalizedOrZero(Vector3 v) {
    const float length = v.magnitude();
    return length <= MIN_DIRECTION_LENGTH ? Vector3::zero() : v / length;
}

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Without a game service the game counts as still running.
bool IsGameOver() {
    IGameService* game = Services::Game();
    return game != nullptr && game->IsGameOver();
}

}  // namespace

void Character::AwakeNavigation() {
    GameEvents::CharacterForcePathUpdate =
        GameEvents::CharacterForcePathUpdate + HANDLER(this, Character::OnForcePathUpdate);
}

// Just raises a flag. The path is computed in a later movement step, when UpdateTargetPosition
// next has a destination that is not yet reached.
void Character::OnForcePathUpdate() { _forcePathRecalc = true; }

void Character::OnEnablePathInit() {
    _path = NavMeshPath();
    // Defaults go in first, so a unit type without stats data still gets a usable filter.
    _navigationSettings = NavigationAgentSettings();
    if (Managers::StatsManager::HasData(GetMortalEntityType()))
        _navigationSettings = Managers::StatsManager::GetSettings(GetMortalEntityType())->NavigationAgentSettings;
    _navMeshQueryFilter.agentTypeID = _navigationSettings.NavigationId.AgentId;
    // The mask allows a single area: area 3 gives 8. The remainder keeps the shift within the 32
    // bits of the mask.
    _navMeshQueryFilter.areaMask = 1 << (_navigationSettings.NavigationId.AgentArea % 32);
    // With no path to follow, CheckPathRecalc asks for a new one on the first destination.
    _canMove = false;
}

void Character::ResetMovement() {
    VelocityRaw = Vector3::zero();
    InteractionVelocity = Vector3::zero();
    _defaultDirection = Vector3::zero();
    // Keeps the jump from the unit's last place to its new one from counting as distance walked.
    _previousPosition = Position();
    Vector3 random = Random::insideUnitSphere();
    random.y = 0.0f;
    _randomVictoryDirection = NormalizedOrZero(random);
}

void Character::SetMovementDirection(Vector3 direction) {
    if (!IsAlive()) return;
    VelocityRaw = NormalizedOrZero(direction);
}

// Turns by a share of the remaining difference on each call: facing (0, 0, 1) with direction (1,
// 0, 0) and factor 0.3 gives (0.3, 0, 0.7), a turn of about 23 degrees. The height is dropped so
// the unit stays upright, and a zero direction keeps the facing.
void Character::SetFacedToDirection(Vector3 direction, float factor) {
    Transform* own = transform();
    const Vector3 flat(direction.x, 0.0f, direction.z);
    const Vector3 forward = Vector3::Lerp(own->forward(), flat, Mathf::Clamp01(factor));
    // A blend of opposite directions can cancel out: keep the facing then.
    if (forward.sqrMagnitude() > ZERO_SQR_LENGTH) own->SetForward(forward);
}

void Character::SetFacedToEnemy(Vector3 direction) { SetFacedToDirection(direction, FACE_FACTOR); }
void Character::SetFacedToMove(Vector3 direction) { SetFacedToDirection(direction, FACE_FACTOR); }

Vector3 Character::GetCurrentVelocity() { return _currentVelocity; }
void Character::SetVelocity(Vector3 velocity) {
    if (::Rigidbody* body = Rigidbody.Get()) body->SetVelocity(velocity);
}

// Measured from _previousPosition, which the movement step renews after the rotation, so
// UpdateRotation sees the way covered since the last step.
float Character::GetPassedPerUpdateDistance() { return Vector3::Distance(Position(), _previousPosition); }
Vector3 Character::GetPassedPerUpdateDistanceVector() { return Position() - _previousPosition; }
Vector3 Character::GetTargetDelta() const { return _targetPosition - Position(); }

// Read on every movement step: the agent kind itself, not a copy of its
// build settings (which carries its name).
float Character::Offset() {
    // With an agent radius of 0.5 this gives 0.6, which is both the distance at which a corner
    // counts as reached and, times ten, the search radius for snapping to the mesh.
    const ::NavigationAgentSettings* agent = ProjectSettings::FindAgent(0);
    return (agent != nullptr ? agent->radius : NavMeshBuildSettings{}.agentRadius) + PATH_OFFSET;
}

// Compares the direction when the path was taken with the direction now: 1 is on course, and a
// negative value means the corner has been passed.
float Character::CurrentMovePointDot() {
    return Vector3::Dot(_targetMovePointDirection, GetTargetPositionDirection());
}

bool Character::CantMove() { return IsInAttackCycle() || IsStunned() || IsGameOver(); }

// Carries out the direction chosen in the previous step, then chooses the one for the next. The
// attack radius is tested first because GetTargetPositionDirection depends on the cached result.
void Character::FixedUpdateMovements() {
    if (!IsAlive()) return;
    _isTargetInAttackRadius = TargetInAttackRadius();
    UpdateVelocity();
    UpdatePosition();
    UpdateRotation();
    UpdateInteractionVelocity();
    if (::Rigidbody* body = Rigidbody.Get()) PreviousVelocity = body->velocity();
    _previousPosition = Position();
    _cantMove = CantMove();
    if (_cantMove) SetMovementDirection(Vector3::zero());

    const bool hasGlobalTarget = !GlobalTargets.empty() && GlobalTargets.front().Get() != nullptr;
    // Runs even when the unit can't move, so _targetPosition keeps up with the enemy and a unit
    // that is attacking can still turn to it.
    if (MortalEntity* target = CurrentTargetForAttack()) {
        UpdateTargetPosition(target->GetClosestPoint(this));
    } else if (hasGlobalTarget) {
        const Vector3 point = GetGlobalTargetPosition();
        const Vector3 own = transform()->position();
        // Within 1.5 of the goal the unit is given its own position, which UpdateTargetPosition
        // takes as arrived, and so it stops.
        UpdateTargetPosition(Vector3::Distance(own, point) > GLOBAL_TARGET_STOP_DISTANCE ? point : Position());
    }
    if (_cantMove) return;

    const bool hasSomewhereToGo = !NearTargets().empty() || hasGlobalTarget;
    if (_canMove && !_isTargetInAttackRadius && hasSomewhereToGo) {
        SetMovementDirection(GetTargetPositionDirection());
    } else {
        SetMovementDirection(Vector3::zero());
    }
}

void Character::UpdateVelocity() {
    _currentVelocity = VelocityRaw * GetCurrentSpeed();
    // The vertical speed is taken from the body so that gravity keeps working. Direction (1, 0, 0)
    // at speed 3, falling at -2, with knock-back (0, 0, 0.5) gives (3, -2, 0.5).
    if (::Rigidbody* body = Rigidbody.Get()) _currentVelocity.y = body->velocity().y;
    _currentVelocity += InteractionVelocity;
}

void Character::UpdatePosition() {
    ::Rigidbody* body = Rigidbody.Get();
    // A kinematic body is not moved by its velocity, so it is left alone.
    if (body != nullptr && !body->isKinematic()) body->SetVelocity(_currentVelocity);
}

void Character::UpdateRotation() {
    if (!IsAlive()) return;
    if (IsGameOver()) {
        SetFacedToDirection(_randomVictoryDirection, VICTORY_FACE_FACTOR);
        return;
    }
    // A zero default direction means none has been found since the reset; the search repeats each
    // step until there is one.
    if (_defaultDirection.sqrMagnitude() < ZERO_SQR_LENGTH) UpdateDefaultDirection();
    // Near enemies come first. Otherwise the unit turns to its way only if it really moved: at a
    // maximum speed of 3 it must have covered more than 0.03 since the last step, so a blocked
    // unit doesn't keep turning.
    if (!NearTargets().empty()) {
        SetFacedToEnemy(GetTargetPositionDirection());
    } else if (GetPassedPerUpdateDistance() > GetMaxSpeed() / 100.0f && VelocityRaw != Vector3::zero()) {
        SetFacedToMove(VelocityRaw);
    }
}

void Character::UpdateDefaultDirection() {
    ILevelSequence* sequence = LevelSequence::Instance();
    MortalEntity* target = nullptr;
    if (sequence == nullptr || !sequence->TryGetNearTarget(this, target) || target == nullptr) return;
    const Vector3 direction = NormalizedOrZero(target->Position() - Position());
    _defaultDirection = Vector3(direction.x, 0.0f, direction.z);
    transform()->SetForward(_defaultDirection.sqrMagnitude() < ZERO_SQR_LENGTH ? Vector3::forward()
                                                                               : _defaultDirection);
}

Vector3 Character::GetTargetPositionDirection() {
    // On its way the unit heads for the current corner; in attack radius or without a path it
    // looks straight at the target.
    const bool toCorner = !_isTargetInAttackRadius && _canMove;
    const Vector3 destination =
        toCorner ? _movingPoints[static_cast<std::size_t>(_currentMovePointId)] : _targetPosition;
    return NormalizedOrZero(destination - Position());
}

void Character::UpdateTargetPosition(Vector3 target) {
    if (Vector3::Distance(Position(), target) < ARRIVED_DISTANCE) {
        _canMove = false;
        return;
    }
    if (!CheckPathRecalc(target)) return;
    _forcePathRecalc = false;
    // Stored before CalculatePath, which reads its destination from here.
    _targetPosition = target;
    // On failure _canMove stays as it was: a walking unit goes on along its old corners and a
    // standing one keeps standing.
    if (!CalculatePath()) return;
    _canMove = true;
    // Corner 0 is where the path starts, so the unit heads for corner 1. The index never goes
    // further; near that corner a fresh path is computed, and its corner 1 is the next one.
    _currentMovePointId = std::min(1, MOVING_POINTS_COUNT - 1);
    _targetMovePointDirection = GetTargetPositionDirection();
}

bool Character::CheckPathRecalc(Vector3 target) {
    if (_forcePathRecalc || !_canMove) return true;
    if (Vector3::Distance(_targetPosition, target) > PATH_RECALC_MAGNITUDE) return true;
    // A dot below 0.4 means the corner now lies more than about 66 degrees off the first
    // direction, as after a shove or an overshoot.
    if (CurrentMovePointDot() < PATH_RECALC_MIN_DOT) return true;
    const Vector3 corner = _movingPoints[static_cast<std::size_t>(_currentMovePointId)];
    return Vector3::Distance(Position(), corner) < Offset();
}

bool Character::CalculatePath() {
    Vector3 end = _targetPosition;
    const float searchRadius = Offset() * SAMPLE_POSITION_SAVE_MULTIPLIER;
    if (NavMesh::SamplePosition(end, _lastHit, searchRadius, _navMeshQueryFilter)) {
        end = _lastHit.position;
    } else if (_pointCount > 0) {
        end = _movingPoints[static_cast<std::size_t>(_pointCount - 1)];
    }
    ExtensionMethods::CalculatePath(Position(), end, _navMeshQueryFilter, _path);
    // Only an invalid path is refused. A partial one is taken, so the unit gets as close as the
    // mesh allows.
    if (_path.status() == NavMeshPathStatus::PathInvalid) return false;
    // The unit walks to corner 1, so a path of fewer than two corners (or
    // one with a corner that is not finite) would send it to a stale or
    // zero corner: such a path is not taken and the old corners stay.
    std::array<Vector3, MOVING_POINTS_COUNT> corners{};
    // A longer path is cut to its first five corners, which is enough because the unit walks to
    // corner 1 and then asks again.
    const int count = std::min(_path.GetCornersNonAlloc(std::span<Vector3>(corners)), MOVING_POINTS_COUNT);
    if (count < 2 || !std::all_of(corners.begin(), corners.begin() + count, IsFinite)) return false;
    _movingPoints = corners;
    _pointCount = count;
    return true;
}

// Uses its own hit and path, so asking doesn't disturb the path being walked. Unlike
// CalculatePath, it does not accept a partial path.
bool Character::CanReach(Vector3 position) {
    Vector3 end = position;
    NavMeshHit hit;
    if (NavMesh::SamplePosition(end, hit, Offset() * SAMPLE_POSITION_SAVE_MULTIPLIER, _navMeshQueryFilter))
        end = hit.position;
    NavMeshPath path;
    ExtensionMethods::CalculatePath(Position(), end, _navMeshQueryFilter, path);
    return path.status() == NavMeshPathStatus::PathComplete;
}

}  // namespace Vantu::Entities
