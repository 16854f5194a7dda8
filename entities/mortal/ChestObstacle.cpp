/*
 * Runs a level chest on its own hit points, shakes it when hit, and on death places the coins and
 * raises the event before the chest returns to the pool.
 */
#include "entities/mortal/ChestObstacle.h"

#include "core/events/GameEvents.h"
#include "entities/effects/CombatParticles.h"
#include "entities/effects/PooledPlacement.h"

#include <engine/animation/Animation.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(ChestObstacle, Building, _hitAnimation, _hp)

void ChestObstacle::RegisterArmyController(ArmyController* controller) {
    Building::RegisterArmyController(controller);
    // The qualified call is needed: this class overrides InitStats with an empty body, so a plain
    // call would leave the chest without its hit points.
    MortalEntity::InitStats(GetDefaultStats());
}

MortalEntityStats ChestObstacle::GetDefaultStats() {
    MortalEntityStats stats;
    stats.MaxHitPoints = _hp;
    return stats;
}

void ChestObstacle::Hit(float damage) {
    Building::Hit(damage);
    Animation* animation = _hitAnimation.Get();
    if (animation != nullptr && !animation->isPlaying()) animation->Play();
}

void ChestObstacle::Die() {
    TakePooledAt<CoinsChestParticles>(Position());
    Raise(GameEvents::OnInLevelCoinsChestDestroyed);
    Building::Die();
    ReturnToPool();
}

}  // namespace Vantu::Entities
