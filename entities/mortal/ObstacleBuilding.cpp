/*
 * Gives a passive building its hit points when it registers with an army, and returns it to its
 * pool after the inherited death.
 */
#include "entities/mortal/ObstacleBuilding.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(ObstacleBuilding, Building, _maxHitPoints)

void ObstacleBuilding::RegisterArmyController(ArmyController* controller) {
    Building::RegisterArmyController(controller);
    // Qualified, because this class's own InitStats does nothing.
    MortalEntity::InitStats(GetDefaultStats());
}

MortalEntityStats ObstacleBuilding::GetDefaultStats() {
    MortalEntityStats stats;
    stats.MaxHitPoints = _maxHitPoints;
    return stats;
}

void ObstacleBuilding::Die() {
    Building::Die();
    ReturnToPool();
}

}  // namespace Vantu::Entities
