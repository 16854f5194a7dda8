/*
 * Runs the turns of an energy pickup as a routine over one reused child object. Awake finds and
 * hides the child, and each game start begins the sequence anew: wait, choose a spot, show the
 * pickup, watch its life, end the turn. _lastEnergyPosition carries the choice from ChooseSpot to
 * ShowEnergy and rules that spot out for the next turn. Game events report how each turn went.
 */
#include "battle/drawing/TemporaryEnergy.h"

#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/util/Debug.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/neutral/NeutralEnergy.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/math/Random.h>
#include <engine/physics/Physics.h>

#include <span>

namespace Vantu {

void TemporaryEnergy::Awake() {
    auto* energy = GetComponentInChildren<Entities::NeutralEnergy>(true);
    // Without the child _neutralEnergy stays null, and OnStartGame then starts nothing.
    if (energy == nullptr) {
        Debug::LogError("TemporaryEnergy " + gameObject()->name() + ": no NeutralEnergy among its children");
        return;
    }
    _neutralEnergy = energy;
    energy->gameObject()->SetActive(false);
}

void TemporaryEnergy::OnEnable() {
    SubscribeOnce(ServicesEvents::OnStartGame, Handler<bool>(HANDLER(this, TemporaryEnergy::OnStartGame)));
}

void TemporaryEnergy::OnDisable() {
    ServicesEvents::OnStartGame =
        ServicesEvents::OnStartGame - Handler<bool>(HANDLER(this, TemporaryEnergy::OnStartGame));
}

void TemporaryEnergy::OnStartGame(bool /*initial*/) {
    if (_neutralEnergy.Get() == nullptr) return;
    if (RandomPositions.empty()) {
        // Nowhere to put a pickup: this scene's battles go without.
        if (!_noPositionsReported) {
            Debug::LogWarning("TemporaryEnergy " + gameObject()->name() + ": no candidate positions");
            _noPositionsReported = true;
        }
        return;
    }
    // One pickup object: a new game's turns replace those of an earlier one.
    StopRoutine(_sequence);
    _sequence = StartRoutine(EnergySequense());
}

Routine TemporaryEnergy::EnergySequense() {
    // With the defaults, and leaving out the search for a spot, unbroken pickups appear after 15,
    // 38 and 61 seconds: each lives 8 seconds, then comes a wait of 15.
    for (int turn = 0; turn < _energyReloadCount; ++turn) {
        co_await WaitForSecondsRealtime(_energyReloadTime);
        co_await ChooseSpot();
        ShowEnergy();
        float life = _energyLifeTime;
        // Checked every frame, so a broken pickup ends its turn early and the next wait begins at
        // once.
        while (life > 0.0f && IsEnergyAlive()) {
            co_await NextFrame{};
            life -= Time::unscaledDeltaTime();
        }
        EndEnergy();
    }
}

Routine TemporaryEnergy::ChooseSpot() {
    // A lone spot is taken without any test, because the loop below would reject it on the second
    // turn and never finish.
    if (RandomPositions.size() == 1) {
        _lastEnergyPosition = RandomPositions.front();
        co_return;
    }
    const int count = static_cast<int>(RandomPositions.size());
    while (true) {
        // The upper bound is excluded: 3 candidates give index 0, 1 or 2.
        const Vector3 pick = RandomPositions[static_cast<std::size_t>(Random::Range(0, count))];
        // Before the first turn the last position is negative infinity, so the distance is
        // infinite and every candidate passes.
        const bool otherSpot = (pick - _lastEnergyPosition).sqrMagnitude() >= SAME_SPOT_SQR_DISTANCE;
        if (otherSpot && CanSpawnOnPosition(pick)) {
            _lastEnergyPosition = pick;
            co_return;
        }
        // Gives the frame back after a failed try; otherwise the loop would freeze the game while
        // every spot is occupied.
        co_await NextFrame{};
    }
}

bool TemporaryEnergy::CanSpawnOnPosition(Vector3 position) {
    const GameConfig* config = Configs::Get<::GameConfig>();
    const int mask = config != nullptr ? static_cast<int>(config->UnitTargetsMask) : Physics::AllLayers;
    const int found = Physics::OverlapSphereNonAlloc(position, SPAWN_CHECK_RADIUS, std::span<::Collider*>(_overlapColliders),
                                                     mask, QueryTriggerInteraction::Collide);
    for (int i = 0; i < found; ++i) {
        // Colliders that belong to no MortalEntity do not block the spot.
        if (Entities::MortalEntity::EntityOfCollider(_overlapColliders[static_cast<std::size_t>(i)]) != nullptr) {
            return false;
        }
    }
    return true;
}

void TemporaryEnergy::ShowEnergy() {
    Entities::NeutralEnergy* energy = _neutralEnergy.Get();
    if (energy == nullptr) return;
    // Moved before it is activated, so it does not show up at its earlier spot.
    energy->transform()->SetPosition(_lastEnergyPosition);
    energy->gameObject()->SetActive(true);
    energy->CreateTimerBar(_energyLifeTime);
    Raise(GameEvents::OnTemporaryEnergySpawned);
}

void TemporaryEnergy::EndEnergy() {
    Entities::NeutralEnergy* energy = _neutralEnergy.Get();
    // Still alive here means its time ran out, so it is removed and reported as lost. Otherwise it
    // was broken, and only the destroyed event follows.
    if (energy != nullptr && IsEnergyAlive()) {
        energy->Die();
        energy->ReturnToPool();
        Raise(GameEvents::OnTemporaryEnergyLost);
        return;
    }
    Raise(GameEvents::OnTemporaryEnergyDestroyed);
}

bool TemporaryEnergy::IsEnergyAlive() const {
    const Entities::NeutralEnergy* energy = _neutralEnergy.Get();
    // A missing pickup counts as not alive, which also ends the wait in EnergySequense.
    return energy != nullptr && energy->IsAlive();
}

}  // namespace Vantu
