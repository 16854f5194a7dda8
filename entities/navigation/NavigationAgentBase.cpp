/*
 * Steers an agent over the nav mesh towards a fixed point or a locked target. GoTo stores the goal
 * and has CalculatePath fill _points; UpdateAgent, run from either Update or FixedUpdate, then
 * compares the two ends of that path to choose between moving on and arriving. Move turns and
 * advances the agent, then recalculates the path from the new position. The agent carves a hole in
 * the mesh around itself, so paths start Offset() away from it.
 */
#include "entities/navigation/NavigationAgentBase.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/math/Mathf.h>
#include <engine/math/Quaternion.h>
#include <engine/navigation/NavMesh.h>
#include <engine/navigation/NavMeshObstacle.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>

namespace Vantu::Entities {

namespace {
constexpr int PATH_TRIES = 3;
const char* const OBSTACLE_CHILD = "Obstacle";
}  // namespace

// A null target sets no lock and paths to the goal stored before. When no path is found IsMoving
// turns false, but _points keeps the old path.
bool NavigationAgentBase::GoTo(Transform* target, bool lockToTarget, bool allwaysFollow) {
    _lockedTarget = lockToTarget ? Ref<Transform>(target) : Ref<Transform>();
    _allwaysFollow = lockToTarget && allwaysFollow;
    if (target != nullptr) _targetPosition = target->position();
    IsMoving = CalculatePath();
    return IsMoving;
}

bool NavigationAgentBase::GoTo(const Vector3& target) {
    // Without dropping the lock, the next UpdateAgent would replace this goal with the locked
    // target's position.
    _lockedTarget = Ref<Transform>();
    _allwaysFollow = false;
    _targetPosition = target;
    IsMoving = CalculatePath();
    return IsMoving;
}

float NavigationAgentBase::Offset() const {
    return _carveSettings.Radius + PATH_OFFSET + NavMesh::GetSettingsByID(0).agentRadius;
}

bool NavigationAgentBase::NotNearLockedTarget() const {
    Transform* target = _lockedTarget.Get();
    if (target == nullptr) return false;
    Vector3 offset = target->position() - transform()->position();
    offset.y = 0.0f;
    // The path starts Offset() ahead of the agent, so it can arrive while still that much further
    // than _stopDistance from the target. Leaving the offset out could restart the walk right
    // after an arrival.
    return offset.magnitude() > _moveSettings._stopDistance + Offset();
}

void NavigationAgentBase::UpdateAgent(float dt) {
    // The straight line between the path's ends, not the length along its corners. Fewer than two
    // points give 0, which counts as arrived for any positive stop distance.
    const float remaining = _points.size() >= 2 ? Vector3::Distance(_points.front(), _points.back()) : 0.0f;
    if (IsMoving) {
        if (remaining >= _moveSettings._stopDistance) {
            // Follows a moving target by taking its position anew each step. If that finds no
            // path, IsMoving is already false when Move runs, so the speed falls towards 0 along
            // the old path.
            if (Transform* target = _lockedTarget.Get()) GoTo(target, true, _allwaysFollow);
            Move(dt);
        } else {
            IsMoving = false;
            _currentSpeed = 0.0f;
            // Raised after the state is cleared, so a handler can call GoTo and its new walk is
            // kept.
            OnGotPosition.Invoke();
        }
    }
    // Also tries again after a failed path, as long as the followed target is out of reach.
    if (!IsMoving && _allwaysFollow && _lockedTarget.Get() != nullptr && NotNearLockedTarget()) {
        GoTo(_lockedTarget.Get(), true, true);
    }
}

void NavigationAgentBase::Move(float dt) {
    if (_points.size() < 2) return;
    Transform* t = transform();
    // Point 0 is the path's start, so point 1 is the first corner to head for.
    const Vector3 d = (_points[1] - t->position()).normalized();
    const Vector3 blended = Vector3::Lerp(t->forward(), Vector3(d.x, 0.0f, d.z), std::clamp(_moveSettings._rotateSpeed * dt, 0.0f, 1.0f));
    t->SetForward(blended);
    const Vector3 f = t->forward();
    // Forward is kept level, so on flat ground a minimum dot of 0.5 lets the agent walk when it
    // faces within 60 degrees of the corner.
    const bool aligned = Vector3::Dot(d, f) > _moveSettings._minMoveDot;
    const float targetSpeed = IsMoving && aligned ? _moveSettings._speed : 0.0f;
    // Closes a share of the gap each step: with acceleration 2, dt 0.02 and a target speed of 5,
    // the speed goes from 0 to 0.2.
    _currentSpeed = Mathf::Lerp(_currentSpeed, targetSpeed, std::clamp(_moveSettings._acceleration * dt, 0.0f, 1.0f));
    if (!aligned) return;  // it only turns
    // Horizontal movement follows the facing, while height follows the slope towards the corner.
    t->SetPosition(t->position() + Vector3(f.x * _currentSpeed * dt, d.y * _currentSpeed * dt, f.z * _currentSpeed * dt));
    CalculatePath();
}

bool NavigationAgentBase::SampleOnMesh(const Vector3& point, float offset, Vector3& onMesh) const {
    NavMeshHit hit;
    // On failure onMesh is left untouched, so the caller has to provide its own fallback.
    if (!NavMesh::SamplePosition(point, hit, offset * SAMPLE_POSITION_SAVE_MULTIPLIER, NavMesh::AllAreas)) return false;
    onMesh = hit.position;
    return true;
}

bool NavigationAgentBase::CalculatePath() {
    const Vector3 position = transform()->position();
    const float offset = Offset();
    Vector3 probe = (_targetPosition - position).normalized();
    for (int attempt = 0; attempt < PATH_TRIES; ++attempt) {
        Vector3 end;
        // A goal off the mesh falls back to the end of the last path, or to the raw goal when
        // there is none.
        if (!SampleOnMesh(_targetPosition, offset, end)) end = !_points.empty() ? _points.back() : _targetPosition;
        // Starting outside the agent's own carved hole: from inside it no path leads anywhere.
        Vector3 start;
        if (SampleOnMesh(position + probe * offset, offset, start)) {
            NavMeshPath path;
            // A path that is not invalid has its corners.
            if (NavMesh::CalculatePath(start, end, NavMesh::AllAreas, path)) {
                _points = path.corners();
                return true;
            }
        }
        // The next try starts to the right of this one; the third, behind the agent.
        probe = Quaternion::LookRotation(probe) * Vector3::right();
    }
    return false;
}

void NavigationAgentBase::OnValidate() {
    Transform* child = transform()->Find(OBSTACLE_CHILD);
    if (child == nullptr) {
        child = GameObject::Create(OBSTACLE_CHILD, transform())->transform();
        // Creating the child also resets the carve settings to their defaults, which changes the
        // radius used by Offset().
        _carveSettings = CarveSettings{};
    }
    NavMeshObstacle* obstacle = child->gameObject()->GetComponent<NavMeshObstacle>();
    if (obstacle == nullptr) obstacle = child->gameObject()->AddComponent<NavMeshObstacle>();
    obstacle->shape = NavMeshObstacleShape::Capsule;
    obstacle->center = _carveSettings.Center;
    obstacle->height = _carveSettings.Height;
    obstacle->radius = _carveSettings.Radius;
    obstacle->carving = _carveSettings.Carving;
    // The hole moves along with the agent rather than appearing only once it stands still.
    obstacle->carveOnlyStationary = false;
    child->SetLocalPosition(Vector3::zero());
    child->SetLocalRotation(Quaternion::identity());
    child->SetLocalScale(Vector3::one());
    _navMeshObstacle = Ref<NavMeshObstacle>(obstacle);
}

void NavigationAgentBase::VisitFields(FieldVisitor& visitor) {
    Behaviour::VisitFields(visitor);
    Visit(visitor, "_carveSettings", _carveSettings);
    Visit(visitor, "_moveSettings", _moveSettings);
}

void NavigationAgentBase::Awake() {
    OnValidate();
    // Names the hook that has no work: the settings choose one of Update and FixedUpdate to drive
    // UpdateAgent.
    SetIdleFrameHooks(_moveSettings.UpdateInFixedUpdate ? UPDATE_HOOK : FIXED_UPDATE_HOOK);
}

void NavigationAgentBase::Update() {
    if (!_moveSettings.UpdateInFixedUpdate) UpdateAgent(Time::deltaTime());
}

void NavigationAgentBase::FixedUpdate() {
    if (_moveSettings.UpdateInFixedUpdate) UpdateAgent(Time::deltaTime());
}

}  // namespace Vantu::Entities
