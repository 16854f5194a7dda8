#pragma once
#include "entities/mortal/Building.h"

#include <engine/math/AnimationCurve.h>

#include <string>

class Animation;
class GameObject;

namespace Vantu::Entities {

class BlendshapeAnimator;

class ArmySettings;

/// A side's tower: the objective of a battle. It neither attacks nor
/// searches for targets; attackers stand around it on its ten surround
/// points. Its health comes from the player's league and the strength of
/// its side's deck. When its health is spent it is invaded and leaves its
/// side; then it is destroyed, or, as the enemy's last tower outside the
/// tutorial levels, stays standing in loot mode until the game is over, or,
/// when capturable, joins its own side again at full health. It may carry
/// castle defenders on its mount points.
///
/// Tower.cpp: registration, health, hits, invasion, loot mode, destruction
/// and game over; TowerVisual.cpp: the side's look and the hit squash;
/// TowerDefenders.cpp: the castle defenders on its seats.
class Tower : public Building {
public:
    static constexpr const char* TOWER_LOOTING_ANIMATION_ID = "TowerLooting";
    static constexpr const char* TOWER_INVADING_ANIMATION_ID = "TowerInvade";
    /// The health factors of the first two levels, which teach the game.
    static constexpr float FIRST_LEVEL_HEALTH_FACTOR = 0.5f;
    static constexpr float SECOND_LEVEL_HEALTH_FACTOR = 0.75f;
    /// The push given to every character when a side loses its last tower.
    static constexpr float PUSH_AWAY_FORCE = 200.0f;
    static constexpr float PUSH_AWAY_UP_FORCE = 20.0f;

    /// Told on every invasion with the invading side's controller.
    Delegate<ArmyController*> OnInvadeByArmy;
    /// Told when the tower is destroyed.
    Delegate<> OnDestroyed;
    /// The side the tower was last registered with.
    Vantu::ArmyType ArmyType = Vantu::ArmyType::Neutral;
    /// Set when a neutral tower hands this tower to a side: it yields no bricks.
    bool BlockEarnBricks = false;

    void Subscribe() override;
    void Unsubscribe() override;

    /// Health from the league and the side's power, the side's look, the
    /// side's lists, then the castle defenders.
    void RegisterArmyController(ArmyController* controller) override;
    /// A tower's stats come from its registration alone.
    void InitStats(const MortalEntityStats& stats) override;
    /// True in loot mode, whatever the hit points.
    bool IsAlive() const override;
    using MortalEntity::Hit;
    /// The mortal entity's hit, then the squash for an enemy's blow.
    void Hit(AttackCommand& attackCommand) override;
    void OnKilledBy(AttackCommand& attackCommand) override;
    int GetSurroundCastPointsCount() const override { return 10; }
    Transform* GetVisualParent() override;
    /// The side's look goes through InvadeApplyVisual, never the unit material.
    void ApplyMainMaterial(const std::string& materialPath) override;
    virtual float GetHitPoints() const;

    /// Leaves the side; a capturable tower joins its own side again at full
    /// health. Raises the capture events.
    void Invade(ArmyController* invadeArmy);
    void TrySetTowerDestroyed();
    void TryEnableTowerLootMode();
    /// Starts the side's look afresh: the invasion clip and then the side's
    /// tower material when `animate`, the material at once otherwise.
    void InvadeApplyVisual(ArmyController* controller, bool animate);
    void OnGameOver();

    bool IsInvaded() const { return _invaded; }
    bool IsDestroyed() const { return _destroyed; }
    bool IsTowerLootMode() const { return _towerLootMode; }
    bool IsCapturable() const { return _capturable; }
    const std::string& AppliedMaterial() const { return _appliedMaterial; }

    /// The current level is one of the two that teach the game.
    static bool IsTutorialLevel();
    /// A tower of that side listed by the battle sequence has hit points
    /// left; false without a sequence.
    static bool HasTowersAliveByArmy(Vantu::ArmyType armyType);

    VANTU_DECLARE_FIELDS()

protected:
    /// The phase Start, then the battle sequence lists the tower.
    void Start() override;
    void ResetAttackDelay() override {}
    void ResetTargets() override {}
    /// A new use of a pooled tower starts unspent.
    void OnReturnToPoolTower();

    VANTU_PHASE_METHODS(Tower, Building, OnReturnToPoolTower)

private:
    float TowerHealth() const;
    void PlayHitImpact();
    void StopHitImpact();
    void ApplyMaterial(std::string material);
    Routine ApplyVisual(std::string material);
    void RegisterCastleDefenders(ArmyController* controller);
    void PushAwayCharacters(Vantu::ArmyType armyType);
    void PlayAnimation(const char* clip);

    bool _invaded = false;
    bool _destroyed = false;
    bool _towerLootMode = false;

    Ref<Transform> _visualParent;
    Ref<Animation> _animation;
    float _changeColorDelay = 0.25f;
    float _hitImpactDuration = 0.1f;
    // A short squash and back; templates give their own.
    AnimationCurve _hitImpactScaleCurve{Keyframe(0.0f, 1.0f), Keyframe(0.5f, 0.9f), Keyframe(1.0f, 1.0f)};
    bool _capturable = false;
    /// Played with the invasion clip.
    Ref<BlendshapeAnimator> _blendshapeAnimator;
    // Effect objects: their particle systems play (SetEffectPlaying).
    Ref<GameObject> _invadeParticles;
    Ref<GameObject> _destroyParticles;
    Ref<GameObject> _lootingParticles;

    std::string _appliedMaterial;
    RoutineHandle _applyVisualCoroutine;
    TweenPtr _tween;
};

}  // namespace Vantu::Entities
