#pragma once
#include "entities/mortal/ObstacleBuilding.h"
#include "entities/units/MortalEntityStatsModifier.h"

#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/serialization/FieldMacros.h>

#include <memory>
#include <vector>

class GameObject;
class SphereCollider;

namespace Vantu::Entities {

/// An obstacle a spell drops on the field: its trigger lends its stat
/// modifiers to the units of its side while they stand in it (the units
/// attach and detach them), and it shows its side's effect. When it breaks
/// its trigger shrinks to nothing at once and it bursts a frame later.
class TotemObstacle : public ObstacleBuilding {
public:
    /// Given to the units that enter; attached and removed by identity.
    std::vector<std::shared_ptr<MortalEntityStatsModifier>> StatsModifiers;

    void OnTakeFromPool() override;
    /// The mortal entity's, then exactly one of the two sides' effects shown.
    void ApplyMainMaterial(const std::string& materialPath) override;
    /// No longer alive and no longer reaching anyone; the burst and the
    /// obstacle's death come the next frame.
    void Die() override;

    SphereCollider* TriggerCollider() const { return _triggerCollider.Get(); }

    VANTU_DECLARE_FIELDS()

protected:
    /// The trigger's radius at creation is the one every use starts with.
    void AwakeTotem();

    VANTU_PHASE_METHODS(TotemObstacle, ObstacleBuilding, AwakeTotem)

private:
    Routine DieNextFrame();
    void SetTriggerRadius(float radius);

    Ref<SphereCollider> _triggerCollider;
    Ref<GameObject> _playerFx;
    Ref<GameObject> _enemyFx;
    float _defaultSize = 0.0f;
};

}  // namespace Vantu::Entities
