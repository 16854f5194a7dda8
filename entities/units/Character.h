#pragma once
#include "core/services/navigation/NavigationAgentSettings.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/math/Vector3.h>
#include <engine/navigation/NavMeshHit.h>
#include <engine/navigation/NavMeshPath.h>
#include <engine/navigation/NavMeshQueryFilter.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class Collider;
class Rigidbody;
struct Collision;

namespace Vantu {
class Entity;
}

namespace Vantu::Entities {

class CharacterAnimator;
class Interactable;
class RagdollBone;

/// The base of every walking and flying unit: a mortal entity with a rigid
/// body that walks along navigation-mesh paths to its attack target or, with
/// nothing near, to its global target; faces its enemy or its way; takes
/// knock-back; starts and ends interactions through its contacts (totems,
/// interactable zones); and dies into its ragdoll, then sinks into the ground
/// and goes back to its pool.
///
/// One concern per source file: CharacterMovement.cpp (movement step,
/// destinations, paths, facing), CharacterTargets.cpp (global targets,
/// reach, target change), CharacterPhysics.cpp (physics switch, ground
/// check, knock-back), CharacterContacts.cpp (contacts and interactions),
/// CharacterDeath.cpp (ragdoll, death, sinking), Character.cpp (animation
/// hooks, rage, portals, speed).
class Character : public MortalEntity {
public:
    static constexpr float PATH_OFFSET = 0.1f;
    static constexpr float PATH_RECALC_MAGNITUDE = 0.1f;
    static constexpr float SAMPLE_POSITION_SAVE_MULTIPLIER = 10.0f;
    static constexpr float PATH_RECALC_MIN_DOT = 0.4f;
    static constexpr float CHANGE_TARGET_SPEED_DIVIDER = 5.0f;
    static constexpr int MOVING_POINTS_COUNT = 5;
    /// A unit farther than this from its global target's closest point walks to it.
    static constexpr float GLOBAL_TARGET_STOP_DISTANCE = 1.5f;
    /// Nearer than this to its destination a unit has arrived.
    static constexpr float ARRIVED_DISTANCE = 0.1f;
    static constexpr float FACE_FACTOR = 0.3f;
    static constexpr float VICTORY_FACE_FACTOR = 0.05f;
    /// Vertical speeds that take a grounded unit off the ground, and land an airborne one.
    static constexpr float GROUNDED_THRESHOLD = 2.2f;
    static constexpr float AIRBORNE_THRESHOLD = 0.07f;
    /// Below this height an airborne unit has left the field for good.
    static constexpr float FALL_DEATH_HEIGHT = -10.0f;
    static constexpr float AFTER_SPAWN_DELAY = 0.35f;
    static constexpr float KNOCK_BACK_VERTICAL_FACTOR = 0.008f;
    static constexpr float KNOCK_BACK_MASS_FACTOR = 0.1f;
    static constexpr float KNOCK_BACK_DECAY_GROUNDED = 0.1f;
    static constexpr float KNOCK_BACK_DECAY_AIRBORNE = 0.02f;
    static constexpr float SINK_DELAY = 1.5f;
    static constexpr float SINK_DEPTH = 0.8f;
    static constexpr float SINK_DURATION = 1.0f;
    static constexpr float RAGE_SCALE = 1.3f;
    static constexpr float PORTAL_TWEEN_DURATION = 0.25f;

    Character();
    ~Character() override;

    // ---- Fields the unit kinds, spells and effects read ----
    /// The entity's animator when it is a character animator.
    Ref<Entities::CharacterAnimator> CharacterAnimator;
    /// At most one entry: where to go when nothing is near.
    std::vector<Ref<MortalEntity>> GlobalTargets;
    Ref<::Collider> PreviousCollision;
    /// The unit direction of movement, or zero.
    Vector3 VelocityRaw;
    /// The body's velocity at the end of the previous step.
    Vector3 PreviousVelocity;
    /// Knock-back velocity; it decays every step.
    Vector3 InteractionVelocity;
    Ref<::Rigidbody> Rigidbody;
    std::vector<Ref<RagdollBone>> RagdollBones;
    /// Factor on the maximum speed; 1 after a reset.
    float CurrentSpeedFactor = 1.0f;

    // ---- Mortal entity overrides ----
    void RegisterArmyController(ArmyController* controller) override;
    void UpdateAttackTime() override;
    /// The hit frame of the animator's reference attack clip at its current
    /// speed; 0 when the animator has no reference clip (after a special
    /// attack); at the clips' usual rate for a unit without an animator.
    float GetHitDelay() override;
    void Die() override;
    void OnMounted(MountPoint* point) override;
    void OnDismounted() override;
    void SetStunned(bool isStunned) override;
    bool CanReach(MortalEntity* entity) override;

    // ---- Animation and portals ----
    virtual float GetAnimationMoveSpeed();
    virtual void PlayPortalEntryTweenAnimation(std::function<void()> animationFinished);
    virtual void PlayPortalExitTweenAnimation(std::function<void()> animationFinished);
    void SetAttackAnimatorTrigger(bool isSpecial);
    void SetAnimatorState(bool state);

    // ---- Global targets ----
    virtual void OnTakeFromPoolInitGlobalFinder();
    virtual void ResetGlobalTargets();
    virtual void SubscribeToFindGlobalTargets();
    virtual void UnsubscribeToFindGlobalTargets();
    virtual void FindGlobalTargets();
    virtual Vector3 GetGlobalTargetPosition();
    void ClearGlobalTargets();

    // ---- Interactions ----
    virtual void ResetInteraction();
    virtual void OnInteraction(::Collider* collider);
    virtual void OnEndInteraction(::Collider* collider);
    virtual void EndAllStartedInteractions();
    virtual void InteractionWithElement(Entity* element, ::Collider* collider);
    virtual void EndInteractionWithElement(Entity* element, ::Collider* collider);
    virtual void OnInteractionWithCharacter(Character* character);
    virtual void OnInteractionWithInteractable(Interactable* interactable);
    virtual void OnEndInteractionWithInteractable(Interactable* interactable);
    /// The entities of contacts begun and not yet ended (one may stand twice).
    const std::vector<Ref<Entity>>& StartedInteractions() const { return _startedInteractions; }

    // ---- Death ----
    /// Sinks the dead unit into the ground, then returns it to its pool.
    virtual void MoveToUndergound();

    // ---- Movement ----
    virtual void ResetMovement();
    virtual Vector3 GetCurrentVelocity();
    virtual float GetPassedPerUpdateDistance();
    virtual Vector3 GetPassedPerUpdateDistanceVector();
    /// Knock-back from attacks, projectiles and spells.
    virtual void ApplyInteractionVelocity(Vector3 velocity);
    virtual float GetInterationVelocityMultiplier();
    virtual void SetMovementDirection(Vector3 direction);
    virtual void SetFacedToDirection(Vector3 direction, float factor);
    virtual void SetFacedToEnemy(Vector3 direction);
    virtual void SetFacedToMove(Vector3 direction);
    virtual void UpdateVelocity();
    virtual void UpdatePosition();
    virtual void UpdateRotation();
    virtual void UpdateInteractionVelocity();
    virtual bool TargetInAttackRadius();
    virtual bool CantMove();
    /// The movement step, once per fixed step while alive.
    virtual void FixedUpdateMovements();
    /// Whether a complete path leads from here to the point (snapped to the mesh).
    virtual bool CanReach(Vector3 position);
    Vector3 TransformDelta() { return GetPassedPerUpdateDistanceVector(); }
    Vector3 GetTargetDelta() const;
    /// The agent radius of agent kind 0 plus PATH_OFFSET.
    static float Offset();
    float CurrentMovePointDot();

    // ---- Physics ----
    virtual void AwakePhysics();
    virtual void ResetPhysics();
    /// Every contact of the body (part null) or of a character part (its collider).
    virtual void OnCollisionEnterAll(const Collision& collision, ::Collider* part);
    virtual void OnCollisionExitAll(const Collision& collision, ::Collider* part);
    virtual void OnTriggerEnterAll(::Collider* other, ::Collider* part);
    virtual void OnTriggerExitAll(::Collider* other, ::Collider* part);
    virtual void ResetCollider();
    /// Dynamic with its collider on, or kinematic with it off.
    virtual void SetPhysicState(bool state);
    virtual void SetVelocity(Vector3 velocity);
    virtual bool IsPhysical();
    bool IsGrounded() const { return _isGrounded; }
    ::Collider* GetCollider() const { return Collider(); }

    // ---- Ragdoll ----
    virtual void AwakeRagdoll();
    virtual void ResetRagdoll();
    virtual void CollectBones();
    virtual void SetRagdollState(bool state, bool reset);
    virtual void SetRagdollStateToBone(RagdollBone* bone, bool state, bool reset);
    virtual void SetVelocityToBones(Vector3 velocity);

    // ---- Rage and speed ----
    /// Rage shows in the side's rage material; off, the side's own.
    void SetRage(bool rage);
    bool IsRage() const { return _isRage; }
    virtual void ResetRage();
    virtual void ResetSpeed();
    virtual float GetCurrentSpeed();
    virtual float GetCurrentSpeedFactor();
    virtual float GetMaxSpeed();

    // ---- Read by tests and tools ----
    bool CanMoveOnPath() const { return _canMove; }
    int PointCount() const { return _pointCount; }
    const std::array<Vector3, MOVING_POINTS_COUNT>& MovingPoints() const { return _movingPoints; }
    int CurrentMovePointId() const { return _currentMovePointId; }
    Vector3 TargetPosition() const { return _targetPosition; }
    const NavMeshQueryFilter& QueryFilter() const { return _navMeshQueryFilter; }

protected:
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnTriggerEnter(::Collider* other) override;
    void OnTriggerExit(::Collider* other) override;

    void AwakeAnimations() override;
    void ResetAnimation() override;
    void OnTakeFromPoolParts() override;
    bool CheckImmediatelyChangeTarget() override;
    void StartAttackCycle(std::shared_ptr<AttackCommand> command, MortalEntity* enemy) override;

    virtual void AwakeNavigation();
    virtual void OnEnablePathInit();
    /// The ground check after the movement step.
    virtual void FixedUpdateGround();

    /// Aims the unit at `target`, computing a new path when needed.
    void UpdateTargetPosition(Vector3 target);
    Vector3 GetTargetPositionDirection();
    bool CheckPathRecalc(Vector3 target);
    /// Snaps the destination onto the mesh and fills the corners; false when no path leads there.
    bool CalculatePath();
    void UpdateDefaultDirection();
    virtual Routine FindGlobalTargetsDelayed();
    virtual Routine SinkRoutine();

    VANTU_PHASE_METHODS(Character, MortalEntity, AwakeAnimations, AwakeNavigation, AwakePhysics, AwakeRagdoll,
                        OnEnablePathInit, ResetAnimation, UpdateAnimations, ResetGlobalTargets, ResetInteraction, ResetMovement,
                        ResetPhysics, ResetRagdoll, ResetRage, ResetSpeed, SubscribeToFindGlobalTargets,
                        UnsubscribeToFindGlobalTargets, OnTakeFromPoolInitGlobalFinder, OnTakeFromPoolParts,
                        FixedUpdateMovements, FixedUpdateGround)

    RoutineHandle _findGlobalTargetsCoroutine;
    Ref<Entity> _lastCollisionStayEntity;
    Ref<Entity> _lastInteractionEntity;
    std::vector<Ref<Entity>> _startedInteractions;
    Vector3 _currentVelocity;
    Vector3 _previousPosition;
    Vector3 _defaultDirection;
    Vector3 _randomVictoryDirection;
    bool _cantMove = false;
    bool _isTargetInAttackRadius = false;
    bool _canMove = false;
    bool _forcePathRecalc = false;
    int _pointCount = 0;
    Vector3 _targetPosition;
    std::array<Vector3, MOVING_POINTS_COUNT> _movingPoints{};
    NavMeshHit _lastHit;
    NavMeshPath _path;
    NavMeshQueryFilter _navMeshQueryFilter;
    int _currentMovePointId = 0;
    Vector3 _targetMovePointDirection;
    NavigationAgentSettings _navigationSettings;
    bool _isGrounded = true;
    std::optional<EntityTimer> _afterSpawnDelay;
    bool _isRage = false;

private:
    void OnForcePathUpdate();
    void OnRecalculateGlobalTargets();
    void ApplyTotem(Entity* element, bool entered);
    /// The side's unit material, or its rage material while raging.
    void ApplySideMaterial();
    /// Scales the visual root from its scale to nothing (`shrink`) or from nothing up to it.
    void PlayPortalScaleTween(bool shrink, Ease ease, std::function<void()> animationFinished);
    RoutineHandle _sinkRoutine;
    TweenPtr _portalTween;
};

}  // namespace Vantu::Entities
