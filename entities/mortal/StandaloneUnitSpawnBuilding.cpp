/*
 * Runs a spawner on its own timer. Registration with an army sets its stats and waves,
 * StartGameInit starts a coroutine that tries a wave, animates a success and sleeps for the
 * cooldown, and Die stops it. Units announced by the drawer are recorded until they return to
 * their pools, so that on journey levels death can take them along.
 */
#include "entities/mortal/StandaloneUnitSpawnBuilding.h"

#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/managers/LevelsManager.h"
#include "core/services/tweens/TweenExtensions.h"
#include "entities/effects/CombatParticles.h"
#include "entities/effects/PooledPlacement.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/units/MortalEntityStats.h"
#include "entities/units/ObjectDestruction.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/Waits.h>
#include <engine/math/Mathf.h>
#include <engine/math/Quaternion.h>
#include <engine/particles/ParticleSystem.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(StandaloneUnitSpawnBuilding, UnitsSpawnBuilding, _objectDestruction, _building, _door,
                    _spawnParticles, _spawnSettings, MaxHitPoints)

void StandaloneUnitSpawnBuilding::InitStats(const MortalEntityStats& stats) { (void)stats; }

void StandaloneUnitSpawnBuilding::Setup(const SpawnSettings* settings) {
    MortalEntityStats stats{};
    stats.MaxHitPoints = MaxHitPoints;
    // Qualified, because the override in this class discards the stats it is given.
    MortalEntity::InitStats(stats);
    UnitsSpawnBuilding::Setup(settings);
    ObjectDestruction* destruction = _objectDestruction.Get();
    if (destruction != nullptr && destruction->gameObject()->activeInHierarchy()) destruction->ResetObject();
}

void StandaloneUnitSpawnBuilding::RegisterArmyController(ArmyController* controller) {
    UnitsSpawnBuilding::RegisterArmyController(controller);
    // Removing before adding keeps a single subscription when the building registers again;
    // otherwise each unit would be recorded twice.
    Drawer().OnMortalEntityCreated -= HANDLER(this, StandaloneUnitSpawnBuilding::OnUnitCreated);
    Drawer().OnMortalEntityCreated += HANDLER(this, StandaloneUnitSpawnBuilding::OnUnitCreated);
    Setup(_spawnSettings.Get());
}

void StandaloneUnitSpawnBuilding::OnUnitCreated(MortalEntity* unit) {
    if (unit == nullptr) return;
    // Lasts for one use of the unit: OnSpawnedUnitReturned takes it off again, so a reused unit
    // does not report here for a life it did not start here.
    unit->OnReturnedToPoolEvent += HANDLER(this, StandaloneUnitSpawnBuilding::OnSpawnedUnitReturned);
    _spawnedUnits.emplace_back(unit);
}

void StandaloneUnitSpawnBuilding::OnSpawnedUnitReturned(MortalEntity* unit) {
    if (unit == nullptr) return;
    unit->OnReturnedToPoolEvent -= HANDLER(this, StandaloneUnitSpawnBuilding::OnSpawnedUnitReturned);
    const InstanceId id = unit->GetInstanceID();
    // Also sweeps out entries whose unit no longer exists, not just the one that returned.
    std::erase_if(_spawnedUnits, [id](const Ref<MortalEntity>& spawned) {
        return spawned.Get() == nullptr || spawned->GetInstanceID() == id;
    });
}

void StandaloneUnitSpawnBuilding::StartGameInit() {
    // Ends a loop left from an earlier start, so two never release waves side by side.
    StopRoutine(_spawnRoutine);
    _spawnRoutine = StartRoutine(SpawnRoutine());
}

int StandaloneUnitSpawnBuilding::EnemyCharactersCount() {
    const ArmyController* enemy = ArmyExtensions::GetArmyController(ArmyType::Enemy);
    // Without an enemy army the count is 0 and the cap does not hold waves back.
    return enemy != nullptr ? static_cast<int>(enemy->AllCharacters().size()) : 0;
}

bool StandaloneUnitSpawnBuilding::IsBattleOver() {
    const IGameService* game = Services::Game();
    return game != nullptr && game->IsBattleOver();
}

Routine StandaloneUnitSpawnBuilding::SpawnRoutine() {
    co_await WaitForSeconds{START_DELAY};
    // Comes on top of START_DELAY: an InitialDelay of 2 puts the first attempt about 2.1 seconds
    // after the start.
    co_await InitialDelay(Settings != nullptr ? Settings->InitialDelay : 0.0f);
    for (;;) {
        // The cap counts the enemy's characters whatever side the building is on.
        SpawnCallback callback;
        // The cap is tested first, so at 60 characters TrySpawnWave is not called at all. At 59 a
        // whole wave may still go out.
        if (EnemyCharactersCount() < MAX_ENEMY_CHARACTERS && TrySpawnWave(false, callback)) {
            AnimateSpawn();
            if (::ParticleSystem* particles = _spawnParticles.Get()) particles->Play(true);
        }
        // The cooldown is waited out whether or not this pass released a wave.
        if (LastCulldown > 0.0f) {
            co_await WaitForSeconds{LastCulldown};
        } else {
            co_await NextFrame{};  // no wave came yet: try again next frame, never in this one
        }
        // Tested after the wait, so a battle that ends during it gets no further wave.
        if (IsBattleOver()) break;
    }
}

void StandaloneUnitSpawnBuilding::AnimateSpawn() {
    // The sequence is built at the first spawn and replayed from then on.
    if (_spawnTween != nullptr) {
        _spawnTween->Stop();
        _spawnTween->Play();
        return;
    }
    _spawnTween = TweenExtensions::TweenSequence(
        this, {TweenExtensions::TweenTo01(this, SPAWN_HALF_DURATION, [this](float v) { ApplySpawnAnimation(v); }),
               TweenExtensions::TweenTo10(this, SPAWN_HALF_DURATION, [this](float v) { ApplySpawnAnimation(v); })});
}

void StandaloneUnitSpawnBuilding::ApplySpawnAnimation(float value) {
    // Only the scale uses the clamped value. At 0.5 the building stands at 1 + 0.1 * 0.5 = 1.05 of
    // its size and the door halfway, at -115 degrees.
    const float swell = Mathf::Clamp01(value);
    if (::Transform* building = _building.Get()) {
        building->SetLocalScale(Vector3::one() + (Vector3::one() * SPAWN_SWELL_SCALE - Vector3::one()) * swell);
    }
    if (::Transform* door = _door.Get()) {
        door->SetLocalRotation(Quaternion::Lerp(Quaternion::Euler(0.0f, 0.0f, DOOR_CLOSED_ANGLE),
                                                Quaternion::Euler(0.0f, 0.0f, DOOR_OPEN_ANGLE), value));
    }
}

void StandaloneUnitSpawnBuilding::Die() {
    if (ObjectDestruction* destruction = _objectDestruction.Get()) destruction->Destroy();
    if (Managers::LevelsManager::IsJourneyLevel()) KillSpawnedUnits();
    // Ends the spawn loop, so a dead building releases no more waves.
    StopAllRoutines();
    TakePooledAt<SmallSpawnerDestructParticle>(Position());
    UnitsSpawnBuilding::Die();
}

void StandaloneUnitSpawnBuilding::KillSpawnedUnits() {
    // A copy: a unit that dies may go back to its pool at once and leave the list.
    const std::vector<Ref<MortalEntity>> spawned = _spawnedUnits;
    for (const Ref<MortalEntity>& entry : spawned) {
        MortalEntity* unit = entry.Get();
        Vantu::ArmyType side = Vantu::ArmyType::Neutral;
        // A unit that now belongs to another side, or to none, is spared.
        if (unit == nullptr || !unit->IsAlive() || !unit->TryGetArmyType(side) || side != ArmyType) continue;
        unit->Die();
    }
}

}  // namespace Vantu::Entities
