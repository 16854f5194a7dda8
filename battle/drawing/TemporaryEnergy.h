#pragma once
#include "core/entity/Entity.h"

#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/math/Mathf.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldVisitor.h>

#include <array>
#include <vector>

class Collider;

namespace Vantu::Entities {
class NeutralEnergy;
}  // namespace Vantu::Entities

namespace Vantu {

/// A battle scene's spawner of a short-lived energy pickup: at every game
/// start it puts its child NeutralEnergy on one of its candidate spots a few
/// times, each after a wait and for a limited life, both in real time (the
/// game's speed and pauses do not change them). A unit of either side that
/// breaks the pickup earns its reward; one nobody breaks disappears.
class TemporaryEnergy : public Entity {
public:
    static constexpr float SPAWN_CHECK_RADIUS = 2.0f;
    static constexpr int OVERLAP_COLLIDERS_COUNT = 5;
    /// Picks closer than this (squared) to the previous spot count as the same spot.
    static constexpr float SAME_SPOT_SQR_DISTANCE = 1e-10f;

    /// Candidate spots, set in the scene.
    std::vector<Vector3> RandomPositions;

    /// Whether nothing of a battle's units stands within SPAWN_CHECK_RADIUS
    /// of `position` (among the first OVERLAP_COLLIDERS_COUNT colliders on
    /// the unit target layers, triggers included).
    bool CanSpawnOnPosition(Vector3 position);

    VANTU_FIELDS(Entity, RandomPositions, _energyLifeTime, _energyReloadTime, _energyReloadCount)

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStartGame(bool initial);
    Routine EnergySequense();
    /// Sets _lastEnergyPosition to a free spot other than the previous one,
    /// trying one candidate a frame.
    Routine ChooseSpot();
    void ShowEnergy();
    /// The end of one pickup's turn: gone by its life's end, or broken.
    void EndEnergy();
    bool IsEnergyAlive() const;

    float _energyLifeTime = 8.0f;
    float _energyReloadTime = 15.0f;
    int _energyReloadCount = 3;

    std::array<::Collider*, OVERLAP_COLLIDERS_COUNT> _overlapColliders{};
    Ref<Entities::NeutralEnergy> _neutralEnergy;
    Vector3 _lastEnergyPosition{Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    RoutineHandle _sequence;
    bool _noPositionsReported = false;
};

}  // namespace Vantu
