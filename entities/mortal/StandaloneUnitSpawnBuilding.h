#pragma once
#include "entities/mortal/UnitsSpawnBuilding.h"

#include "core/services/tweens/Tween.h"

#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/resources/AssetRef.h>
#include <engine/serialization/FieldMacros.h>

#include <vector>

class ParticleSystem;
class Transform;

namespace Vantu::Entities {

class ObjectDestruction;

/// A small spawner placed in a level (a hut with a door) that releases the
/// waves of its own settings for its side, on its own schedule, whatever the
/// bot draws. Its health is fixed by its template. It holds back while the
/// enemy already has MAX_ENEMY_CHARACTERS characters out; on journey levels
/// its units fall with it. Registered with a side it sets itself up; the
/// battle's start runs its spawn routine until the battle is over or it dies.
class StandaloneUnitSpawnBuilding : public UnitsSpawnBuilding {
public:
    /// No wave while the enemy has this many characters or more.
    static constexpr int MAX_ENEMY_CHARACTERS = 60;
    /// The pause before the building's own delay starts.
    static constexpr float START_DELAY = 0.1f;
    /// Each half of the spawn animation: swelling, then back.
    static constexpr float SPAWN_HALF_DURATION = 0.2f;
    static constexpr float SPAWN_SWELL_SCALE = 1.1f;
    /// The door's turn about z, closed and open, in degrees.
    static constexpr float DOOR_CLOSED_ANGLE = -100.0f;
    static constexpr float DOOR_OPEN_ANGLE = -130.0f;

    /// The building's health.
    float MaxHitPoints = 1500.0f;

    /// Its stats come from Setup, never from the caller.
    void InitStats(const MortalEntityStats& stats) override;
    /// Stats of MaxHitPoints health and nothing else, the waves, and the
    /// breakable model made whole again.
    void Setup(const SpawnSettings* settings) override;
    /// The spawn building's registration, then it follows its drawer's units
    /// and sets itself up with its template's waves.
    void RegisterArmyController(ArmyController* controller) override;
    /// The battle has started: the spawn routine runs.
    void StartGameInit() override;
    /// Plays the swell and the door's swing, from the start when it already runs.
    void AnimateSpawn();
    /// The model breaks; on journey levels its living units of its side die
    /// with it; its routines stop and the collapse effect plays.
    void Die() override;

    /// The units it released that are still out of their pools, in spawn order.
    const std::vector<Ref<MortalEntity>>& SpawnedUnits() const { return _spawnedUnits; }
    Tween* SpawnTween() const { return _spawnTween.get(); }

    VANTU_DECLARE_FIELDS()

protected:
    /// It never attacks and never aims.
    void ResetAttackDelay() override {}
    void ResetTargets() override {}

private:
    Routine SpawnRoutine();
    static int EnemyCharactersCount();
    static bool IsBattleOver();
    void OnUnitCreated(MortalEntity* unit);
    void OnSpawnedUnitReturned(MortalEntity* unit);
    void ApplySpawnAnimation(float value);
    void KillSpawnedUnits();

    Ref<ObjectDestruction> _objectDestruction;
    Ref<::Transform> _building;
    Ref<::Transform> _door;
    /// Played, children included, at each spawn.
    Ref<::ParticleSystem> _spawnParticles;
    AssetRef<SpawnSettings> _spawnSettings;
    std::vector<Ref<MortalEntity>> _spawnedUnits;
    TweenPtr _spawnTween;
    RoutineHandle _spawnRoutine;
};

}  // namespace Vantu::Entities
