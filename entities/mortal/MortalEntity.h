#pragma once
#include "core/types/FrontLineGridPoint.h"
#include "core/types/EntityTypes.h"
#include "entities/framework/EntityPartial.h"
#include "entities/framework/EntityTimer.h"
#include "entities/units/MortalEntityData.h"

#include "core/services/tweens/Tween.h"

#include <engine/core/Delegate.h>
#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/math/Color.h>
#include <engine/math/Quaternion.h>
#include <engine/math/Vector3.h>
#include <engine/render/MaterialPropertyBlock.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

class Collider;
class Renderer;
class Transform;

namespace Vantu::Entities {

class ArmyController;
class EntitySetuper;
class AttackCommand;
class AttackModificator;
class EntitySkill;
class ActiveEntitySkill;
class PassiveEntitySkill;
class NearPointsHelper;
class TargetsSorting;
class MortalEntityPart;
class MountPoint;
class MortalEntityAnimator;
class ParticlePoolable;

namespace Bars {
class HealthBar;
class EnergyBar;
class TimerBar;
}  // namespace Bars

/// The base of every battle entity with health and a side: units,
/// buildings, towers, obstacles, spells and neutral targets. It owns the
/// entity's stats data, its side and its life (damage, heals, shield,
/// stun, death), and runs the attack cycle and the target search through
/// its phase methods, and seats riders on its mount points. It shows itself
/// through its bars, the damage and death colours of its renderers, the
/// pooled effects it plays and its visual root; skills are hooks here that
/// their own subsystems fill in; the parts on its children are told of its
/// creation and of every new use.
///
/// The class is one concern per source file: MortalEntity.cpp (identity,
/// side, stats, pool), MortalEntityLife.cpp (hits, death, shield, stun),
/// MortalEntityAttack.cpp (attack cycle, energy, skills),
/// MortalEntityTargets.cpp (search, choice, aggressors, surround points),
/// MortalEntityPresentation.cpp (bars, colour feedback, effects, visual
/// root, parts),
/// MortalEntityMounting.cpp (seats on this entity and riding on others).
class MortalEntity : public EntityPartial {
    // What searches, blows and target checks read of an entity, together
    // ahead of everything else: thousands of entities are visited a few
    // fields each per frame, so these share a few cache lines.
    ArmyController* _armyController = nullptr;
    MortalEntityType _mortalEntityType = MortalEntityType::None;
    MortalEntityType _mortalEntitySubType = MortalEntityType::None;
    int _useIndex = 0;
    int _targetingWeight = 0;
    bool _isNeutralEntity = false;
    bool _isStunned = false;
    bool _isInAttackCycle = false;
    bool _isReachable = true;
    bool _hasSurroundPoints = false;  // fixed at Awake, as the helper's points are

protected:
    // A field a derived kind reads or changes.
    bool _immediatelyChangeTarget = false;

private:
    Ref<::Collider> _collider;
    Transform* _transform = nullptr;
    Ref<MortalEntity> _currentTargetForAttack;
    std::vector<MortalEntity*> _nearTargets;
    // The ids beside the list: an entry may be destroyed before the next search.
    std::vector<InstanceId> _nearTargetIds;
    std::vector<Ref<MortalEntity>> _agredUnits;

public:
    static constexpr float BUBBLE_SHIELD_DURATION = 5.0f;
    static constexpr float TARGET_FIND_DELAY = 0.25f;
    static constexpr float TARGET_REFIND_DELAY = 1.0f;
    /// A search sees at most this many colliders.
    static constexpr int OVERLAP_COLLIDERS_COUNT = 80;

    MortalEntity();
    ~MortalEntity() override;

    // ---- Army and identity ----
    /// Current and basic stats, hit points, shield, alive flag.
    MortalEntityData EntityData;

    MortalEntityType GetMortalEntityType() const { return _mortalEntityType; }
    MortalEntityType GetMortalEntitySubType() const { return _mortalEntitySubType; }
    /// Placed in the level rather than drawn or spawned.
    bool IsStandaloneEntity() const;
    void ForceSetIsStandalone() { _forceStandalone = true; }

    /// Stores the side, joins its lists, makes the bars, announces it.
    virtual void RegisterArmyController(ArmyController* controller);
    ArmyController* GetArmyController() const { return _armyController; }
    /// The side of the registered controller; false when not registered.
    bool TryGetArmyType(ArmyType& armyType) const;
    bool IsSameArmy(const MortalEntity* target) const;
    /// A NeutralEntity of any kind (known from the creation step on).
    bool IsNeutralEntity() const { return _isNeutralEntity; }

    Vector3 Position() const;
    ::Collider* Collider() const { return _collider.Get(); }

    /// Counts the pool uses of this object: a command or a routine started
    /// in one use can tell that its entity has since come back for another.
    int UseIndex() const { return _useIndex; }

    // ---- Stats ----
    /// Scales speed and health by the battle-speed variant, then fills EntityData.
    virtual void InitStats(const MortalEntityStats& stats);
    /// Replays the enable hook: phase OnEnable, then phase Reset.
    virtual void ResetEntity();
    virtual bool IsAlive() const;
    float GetDamage() const;
    float GetDamageBase() const;
    float GetDamageBaseModified() const;
    float GetDamageMultiplier(MortalEntityType targetType) const;

    // ---- Life ----
    /// The way attacks reach an entity.
    virtual void Hit(AttackCommand& attackCommand);
    /// Raw damage (negative heals).
    virtual void Hit(float damage);
    virtual void Die();
    virtual void OnKilledBy(AttackCommand& attackCommand);

    // ---- Bubble shield ----
    /// A negative duration means BUBBLE_SHIELD_DURATION.
    virtual void ApplyBubbleShield(float duration);
    virtual void ResetBubbleShield();

    // ---- Stun ----
    virtual void Stun(float time);
    virtual void SetStunned(bool isStunned);
    bool IsStunned() const { return _isStunned; }

    // ---- Attack, energy, skills ----
    virtual void UpdateAttackTime();
    virtual void UpdateHitDelay();
    /// Seconds from the start of an attack to its hit.
    virtual float GetHitDelay() = 0;
    virtual void StartAttackHit(AttackCommand& command, MortalEntity* enemy);
    virtual void ApplyMainTargetAttackHit(AttackCommand& command, MortalEntity* enemy, Vector3 center);
    virtual void ApplyDestinationAttackHit(AttackCommand& command, Vector3 center);
    virtual bool CanProcessAttackHit(MortalEntity* entity);
    virtual void ApplyAttackHit(AttackCommand& command, MortalEntity* enemy, Vector3 center);
    virtual bool IsAttackAvailable();
    bool IsInAttackCycle() const { return _isInAttackCycle; }
    bool OverridedAttackSequence() const { return _overridedAttackSequence; }
    const std::vector<AttackModificator*>& Mods() const { return _mods; }
    float HitDelay() const { return _hitDelay; }
    EntityTimer* AttackTimer() { return _attackTimer ? &*_attackTimer : nullptr; }

    void UpdateEnergy(float amount);
    void AddEnergyByAttack();
    void AddEnergyByHit(float damage);
    float GetCurrentEnergy() const { return _currentEnergy; }
    float GetMaxEnergy() const;
    float GetEnergyProgress() const;
    /// Weak: a skill's child object may be destroyed before its owner.
    const std::vector<Ref<EntitySkill>>& GetAllSkills() const { return _allSkills; }
    bool HasActiveSkills() const { return _hasActiveSkills; }
    bool ShowEnergy() const;
    virtual bool TryUseSkill(AttackCommand& command, MortalEntity* target);

    // ---- Targets ----
    MortalEntity* CurrentTargetForAttack() const { return _currentTargetForAttack.Get(); }
    const std::vector<MortalEntity*>& NearTargets() const { return _nearTargets; }
    /// The near target at `index`, or null when its object was destroyed
    /// since the search (its pool went with a scene).
    MortalEntity* ExistingNearTarget(std::size_t index) const;
    /// Weak: an aggressor may be gone before it leaves the list.
    const std::vector<Ref<MortalEntity>>& AgredUnits() const { return _agredUnits; }
    void ChangeTarget(MortalEntity* newTarget);
    void ResetCurrentTarget();
    void AddAgredEntity(MortalEntity* entity);
    void RemoveAgredEntity(MortalEntity* entity);
    void ClearAgredUnits();

    virtual void FindTargets();
    virtual bool IsTargetVisible(MortalEntity* target);
    /// Whether this entity acts through a front-line point that blocks.
    virtual bool IsBlockActionsAllowed(FrontLineGridPoint::BlockActions blockAction);
    virtual MortalEntity* GetTargetForAttack();
    virtual void SetIsReachable(bool isReachable);
    virtual bool IsReachable() const;
    void SetTargetingWeight(int weight) { _targetingWeight = weight; }
    int GetTargetingWeight() const { return _targetingWeight; }
    virtual bool IsTargetPriority(const MortalEntity* target) const;
    virtual bool ProcceedFoundedTarget(MortalEntity* target);
    virtual bool CanReach(MortalEntity* entity);
    /// Whether the level is a journey level. A target search asks it for
    /// every candidate, so during one the first answer is kept to its end.
    static bool IsJourneyLevelOfSearch();
    virtual Vector3 GetTargetPosition();
    virtual bool IsTargetFindAvailable();
    virtual int GetSurroundCastPointsCount() const { return 0; }
    /// Keeps the current target unless the candidate may replace it.
    bool CanChangeTarget(MortalEntity* newTarget) const;

    /// The first mortal entity on a collider's object, remembered on the collider.
    static MortalEntity* EntityOfCollider(::Collider* collider);
    /// The entity has a collider, enabled, on an active object.
    bool CanGetClosestPoint() const;
    /// For an attacker: the surround point reserved for it, or the closest
    /// point of the collider when the entity has no surround points.
    Vector3 GetClosestPoint(MortalEntity* sender);
    /// The closest point of the collider to `position` (hit points).
    Vector3 GetClosestPoint(Vector3 position) const;
    void SnapPosition(MortalEntity* sender);
    Vector3 GetSnapPosition(MortalEntity* sender, bool clear);
    NearPointsHelper* PointsHelper() const { return _pointsHelper.get(); }

    // ---- Presentation: bars ----
    static constexpr const char* MATERIAL_DAMAGE_LERP_FLOAT = "_DamageLerp";
    static constexpr const char* MATERIAL_DIE_LERP_FLOAT = "_DieLerp";
    static constexpr const char* BASE_COLOR_FLOAT = "_BaseColor";

    /// Takes the health bar of the entity's side and kind, and the energy
    /// bar when the entity shows its energy.
    virtual void CreateBars();
    /// A pooled bar of `barClass` as the health bar; none when that class is no health bar.
    void CreateHealthBar(std::type_index barClass);
    void CreateEnergyBar(std::type_index barClass);
    /// A pooled timer bar whose progress falls from 1 to 0 over `time` seconds.
    void CreateTimerBar(float time);
    /// Gives every bar still held back to its pool.
    virtual void HideBars();
    /// Binds the bars again, so that they re-read changed stats.
    void UpdateBars();
    Bars::HealthBar* GetHealthBar() const;
    Bars::EnergyBar* GetEnergyBar() const;
    Bars::TimerBar* GetTimerBar() const;
    Vector3 GetHealthBarPosition() const { return _barOffset; }
    Vector3 GetEnergyBarPosition() const { return Vector3(0.0f, 1.8f, 0.0f); }
    Vector3 GetBarPosition() const { return Vector3(0.0f, 1.8f, 0.0f); }

    // ---- Presentation: colour feedback ----
    /// The damage flash, restarted by every hit.
    virtual void HitFeedback();
    virtual void OnKilledByFeedback();
    void SetBaseColor(const Color& color);
    void SetDefaultColor();
    Color DefaultColor() const { return _defaultColor; }
    const MaterialPropertyBlock& MainPropertyBlock() const { return _mainPropertyBlock; }

    // ---- Presentation: effects ----
    /// A pooled effect of class T at the entity's position plus `offset`
    /// (local to the entity when `connect`). A tracked effect (not
    /// `standalone`) already playing on this entity is reset instead.
    template <class T>
    T* PlayParticles(Vector3 offset = Vector3(), bool connect = false, bool standalone = false) {
        return dynamic_cast<T*>(PlayParticles(std::type_index(typeid(T)), offset, connect, standalone));
    }
    ParticlePoolable* PlayParticles(std::type_index effectClass, Vector3 offset, bool connect, bool standalone);
    template <class T>
    void StopParticle() {
        StopParticle(std::type_index(typeid(T)));
    }
    void StopParticle(std::type_index effectClass);
    /// The tracked effect of that class playing on this entity, if any.
    ParticlePoolable* PlayingParticle(std::type_index effectClass) const;
    /// The side's spawn effect; none for a standalone entity.
    void PlaySpawnParticles();
    void PlayPowerUpGatesParticle();
    void PlayAcidParticles();
    /// The heal effect, attached to the entity (offset is local); every heal shows its own.
    virtual void PlayHealEffect(Vector3 offset);

    // ---- Presentation: visual root ----
    virtual Transform* GetVisualParent();
    Transform* VisualParent() const { return _visualParent; }
    /// The visual root found when the entity woke, else looked up now.
    Transform* VisualRoot() { return _visualParent != nullptr ? _visualParent : GetVisualParent(); }
    Vector3 GetVisualPosition() const;
    Vector3 DefaultScale() const { return _defaultScale; }
    float ScaleMultiplier() const { return _scaleMultiplier; }
    /// Scales the visual root to DefaultScale × `factor`, at once or eased over SCALE_TWEEN_DURATION.
    void SetScaleFactor(float factor, bool animated);
    void SetDefaultScale(bool animated) { SetScaleFactor(1.0f, animated); }
    static constexpr float SCALE_TWEEN_DURATION = 0.6f;
    static constexpr const char* VISUAL_CHILD_NAME = "Visual";
    /// Sets the shared material (an asset path) of every renderer of the entity.
    virtual void ApplyMainMaterial(const std::string& materialPath);
    const std::vector<Ref<Renderer>>& MeshRenderers() const { return _meshRenderers; }

    // ---- Parts ----
    /// The parts found in `entity`'s children (inactive ones too), each
    /// handed this entity as its owner, in order.
    virtual void InitPartsAt(MortalEntity* entity);
    virtual void ExecuteOnParts(const std::function<void(MortalEntityPart*)>& callback);
    /// Tells every part of the owner's death; the death steps leave it to the kinds.
    virtual void OnDiedParts();
    const std::vector<Ref<MortalEntityPart>>& Parts() const { return _parts; }

    // ---- Mounting ----
    /// The first of the entity's seats that takes `riderType`: true with it, else false and null.
    bool CanBeMountedBy(MortalEntityType riderType, MountPoint*& mountPoint) const;
    bool TryMountBy(MortalEntity* rider);
    /// Seats `rider` on `point`, whatever the seat accepts: the seat takes
    /// the rider, then the rider's OnMounted(point).
    void ForceMount(MortalEntity* rider, MountPoint* point);
    bool IsMounted() const { return _isMounted; }
    /// Now riding on `point`: a child of the seat at its origin (its world
    /// position is not kept).
    virtual void OnMounted(MountPoint* point);
    /// Leaves its seat: back at the scene root at unit scale.
    virtual void OnDismounted();
    void Dismount() { OnDismounted(); }

    // ---- Pool ----
    int GetPoolStartElementsCount() const override { return 30; }
    bool IsManualFill() const override { return true; }
    bool IsParkedWhenPooled() const override { return true; }
    void OnTakeFromPool() override;
    void OnReturnedToPool() override;

    VANTU_DECLARE_FIELDS()

    // ---- Notifications ----
    Delegate<Vector3, AttackCommand*> OnHited;
    Delegate<float, MortalEntity*> OnDamageReceivedFrom;
    Delegate<MortalEntity*, MortalEntity*> OnKilledByEntity;
    Delegate<Vector3, MortalEntity*> OnHitedBy;
    Delegate<> OnStatsInited;
    Delegate<> OnAttackStarted;
    Delegate<MortalEntity*> OnTakenFromPoolEvent;
    Delegate<MortalEntity*> OnReturnedToPoolEvent;
    Delegate<bool> OnShieldStateChanged;
    Delegate<float> OnStunned;

protected:
    void Awake() override;

    // Animations
public:
    /// The entity's animator component; looked up again when none is kept.
    MortalEntityAnimator* GetMortalEntityAnimator();

protected:
    virtual void AwakeAnimations();
    virtual void ResetAnimation();
    virtual void OnTakeFromPoolSpawnAnimation();
    /// Not in the phase list here: a kind that animates lists it in its own
    /// phase methods, and drops it when it has no animator component.
    virtual void UpdateAnimations();
    Ref<MortalEntityAnimator> _mortalEntityAnimator;
    // Army
    virtual void OnReturnToPoolArmy() {}
    // Attack
    void AwakeMods();
    virtual void ResetAttackModule();
    virtual void OnTakeFromPoolAttackInit();
    virtual void ResetAttackDelay();
    virtual void OnAttackCompleted();
    /// With `immediately` false the routine current one frame later is stopped.
    virtual void StopHitCoroutine(bool immediately);
    virtual void StartAttackCycle(std::shared_ptr<AttackCommand> command, MortalEntity* enemy);
    virtual void UpdateAttack();
    void Attack();
    // Bars
    virtual void OnReturnToPoolBars();
    // Bubble shield
    virtual void AwakeBubble() {}
    virtual void ResetBubble();
    // Core
    virtual void AwaketSetup();
    // Feedback
    virtual void AwakeFeedback();
    virtual void ResetFeedback();
    // Mounting
    virtual void AwakeMounting();
    virtual void ResetMounting();
    virtual void OnDiedMounting();
    // Parts
    virtual void AwakeParts();
    virtual void OnTakeFromPoolParts();
    // Skills
    virtual void AwakeSkills();
    virtual void OnEnableSkills();
    virtual void OnSkillUsed() {}
    // Stun
    virtual void ResetStun();
    // Targets
    virtual void AwakeTargetPositions();
    /// Called per frame only for an entity with surround points (the others
    /// drop it after Awake, an override with it).
    virtual void UpdateTargetPositions();
    virtual void AwakeTargets();
    virtual void ResetTargets();
    virtual void OnDisableTargets();
    virtual void UpdateTargets();
    virtual bool CheckImmediatelyChangeTarget();
    virtual std::unique_ptr<TargetsSorting> GetTargetsSortingAlgorithm();
    /// Whether the search sees this entity's own side (a healer looks for
    /// wounded allies); others leave their side out of the overlap.
    virtual bool SearchesOwnSide() const { return false; }
    // Visual
    virtual void AwakeVisual();
    virtual void ResetVisual();
    virtual void OnReturnToPoolClearVFX();

    VANTU_PHASE_METHODS(MortalEntity, EntityPartial, AwakeAnimations, AwakeMods, AwakeBubble, AwaketSetup,
                        AwakeFeedback, AwakeMounting, AwakeParts, AwakeSkills, AwakeTargetPositions, AwakeTargets,
                        AwakeVisual, ResetAnimation, ResetAttackModule, ResetBubble, ResetFeedback, ResetMounting,
                        ResetStun, ResetTargets, ResetVisual, OnEnableSkills, OnDisableTargets,
                        OnTakeFromPoolSpawnAnimation, OnTakeFromPoolAttackInit, OnTakeFromPoolParts,
                        OnReturnToPoolArmy, OnReturnToPoolBars, OnReturnToPoolClearVFX, UpdateTargetPositions)

    // A field a derived kind reads or changes.
    float _hitDelay = 0.0f;

private:
    Routine HitRoutine(std::shared_ptr<AttackCommand> command, Ref<MortalEntity> enemy, int enemyUse);
    Routine StopHitNextFrame();
    void ChangeTargetCheck();
    void TryShowTargetBubble(MortalEntity* previous, MortalEntity* next);
    float SearchRadius() const;
    /// The query group of this entity's army side (0: none): searches leave
    /// out the colliders of their own side, which they could never target.
    int SideQueryGroup() const;
    void ApplySideQueryGroup();
    void ClearNearTargets();

    // Army and identity
    Ref<EntitySetuper> _entitySetuper;
    bool _forceStandalone = false;

    // Parts
    std::vector<Ref<MortalEntityPart>> _parts;

    // Presentation
    Routine DamageColorRoutine();
    Routine WatchParticlesRoutine();
    void ApplyPropertyBlock();
    void UnassignBars();
    void CollectRenderers();

    Ref<Bars::HealthBar> _healthBar;
    Ref<Bars::EnergyBar> _energyBar;
    Ref<Bars::TimerBar> _timerBar;
    Vector3 _barOffset{0.0f, 2.0f, 0.0f};
    MaterialPropertyBlock _mainPropertyBlock;
    bool _hasBaseColor = false;
    Color _defaultColor = Color::white();
    RoutineHandle _colorDamageCoroutine;
    // The use the effect was in when this entity took it: once it has gone
    // back and another entity took it, it is no longer this entity's.
    struct TrackedEffect {
        std::type_index type;
        Ref<ParticlePoolable> effect;
        int use = 0;
        ParticlePoolable* Playing() const;
    };
    std::vector<TrackedEffect> _playingParticles;
    RoutineHandle _watchParticles;
    std::vector<Ref<Renderer>> _meshRenderers;
    bool _listedRenderers = false;
    Transform* _visualParent = nullptr;
    Vector3 _defaultScale = Vector3::one();
    float _scaleMultiplier = 1.0f;
    Vector3 _visualStartPosition;
    Quaternion _visualStartRotation;
    TweenPtr _scaleTween;

    // Mounting
    std::vector<Ref<MountPoint>> _mountPoints;
    bool _isMounted = false;

    // Bubble shield
    TweenPtr _bubbleTween;

    // Stun
    bool _stunnedFirstly = false;
    // The timers are held in place (made when first started, made again
    // for each new run) rather than apart on the heap: every unit has them.
    std::optional<EntityTimer> _stunTimer;

    // Attack, energy, skills
    RoutineHandle _hitDelayCoroutine;
    RoutineHandle _stopHitCoroutine;
    std::optional<EntityTimer> _attackTimer;
    std::vector<AttackModificator*> _mods;
    bool _overridedAttackSequence = false;
    float _currentEnergy = 0.0f;
    std::vector<Ref<EntitySkill>> _allSkills;
    std::vector<Ref<ActiveEntitySkill>> _activeSkills;
    std::vector<Ref<PassiveEntitySkill>> _passiveSkills;
    bool _hasActiveSkills = false;

    // Targets
    // By sender, in the order snapped; an attacker or two at a time.
    std::vector<std::pair<InstanceId, Vector3>> _snappedPositions;
    std::unique_ptr<NearPointsHelper> _pointsHelper;
    std::unique_ptr<TargetsSorting> _targetsSorting;
    std::optional<EntityTimer> _targetsFindTimer;
    std::optional<EntityTimer> _changeTargetTimer;
    // Counts the search timer's makings, so a search can tell it was made
    // again while it ran (the new one sits where the old one was).
    int _targetsFindTimerMade = 0;
};

}  // namespace Vantu::Entities
