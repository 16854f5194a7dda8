/*
 * Takes a pooled splinter effect at the barrel's position before the inherited death runs.
 */
#include "entities/mortal/BarrelObstacle.h"

#include "entities/effects/CombatParticles.h"
#include "entities/effects/PooledPlacement.h"

namespace Vantu::Entities {

void BarrelObstacle::Die() {
    TakePooledAt<BarellDestructParticles>(Position());
    ObstacleBuilding::Die();
}

}  // namespace Vantu::Entities
