#pragma once
#include "entities/navigation/CarveSettings.h"
#include "entities/navigation/MoveSettings.h"

#include <engine/core/Behaviour.h>
#include <engine/core/Delegate.h>
#include <engine/core/Ref.h>
#include <engine/math/Vector3.h>

#include <vector>

class NavMeshObstacle;
class Transform;

namespace Vantu::Entities {

/// Walks its object along navigation-mesh paths by moving the transform
/// itself (no rigid body), to a point or after a target transform. It
/// carries a carving obstacle on its child "Obstacle" so that other paths
/// go round it, and starts its own paths just outside that obstacle.
/// Updated every frame, or every fixed step with UpdateInFixedUpdate.
/// Stands apart from the battle units, which move by their own movement.
class NavigationAgentBase : public Behaviour {
public:
    static constexpr float PATH_OFFSET = 0.01f;
    static constexpr float SAMPLE_POSITION_SAVE_MULTIPLIER = 1.5f;

    /// Raised when the agent arrives.
    Delegate<> OnGotPosition;

    /// Heads for `target` (locked: followed while walking; allwaysFollow:
    /// also after arriving, once it moves away). Whether a path was found.
    bool GoTo(Transform* target, bool lockToTarget, bool allwaysFollow);
    bool GoTo(const Vector3& target);

    /// The carving radius, the path offset and the radius of agent kind 0.
    float Offset() const;
    /// Farther (on the ground plane) from the locked target than the stop distance and the offset.
    bool NotNearLockedTarget() const;

    /// One step of the walk (what Update or FixedUpdate run).
    void UpdateAgent(float dt);

    /// Creates the child "Obstacle" with its obstacle when it is missing and
    /// gives it the carve settings. Run on Awake; again after a change of them.
    void OnValidate();

    bool IsMoving = false;
    const std::vector<Vector3>& points() const { return _points; }
    float currentSpeed() const { return _currentSpeed; }
    const Vector3& targetPosition() const { return _targetPosition; }
    CarveSettings& carveSettings() { return _carveSettings; }
    MoveSettings& moveSettings() { return _moveSettings; }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Move(float dt);
    bool CalculatePath();
    bool SampleOnMesh(const Vector3& point, float offset, Vector3& onMesh) const;

    CarveSettings _carveSettings;
    MoveSettings _moveSettings;
    Vector3 _targetPosition;
    std::vector<Vector3> _points;
    Ref<Transform> _lockedTarget;
    bool _allwaysFollow = false;
    float _currentSpeed = 0.0f;
    Ref<NavMeshObstacle> _navMeshObstacle;
};

}  // namespace Vantu::Entities
