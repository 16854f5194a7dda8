/*
 * Adds an energy cost, a hit shake and a coin burst to an obstacle, and registers it with the
 * bonus sequence on every take from the pool. The immortal flag is tested in IsAlive, Die and
 * CreateBars but not in Hit, so an immortal chest still shakes.
 */
#include "entities/mortal/CoinsChestObstacle.h"

#include "core/app/BonusSequence.h"
#include "core/events/GameEvents.h"
#include "entities/effects/CombatParticles.h"
#include "entities/effects/PooledPlacement.h"

#include <engine/animation/Animation.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(CoinsChestObstacle, ObstacleBuilding, _coinsRewardWeight, _energyCost, _isImmortal,
                    _hitAnimation)

bool CoinsChestObstacle::IsAlive() const { return _isImmortal || ObstacleBuilding::IsAlive(); }

MortalEntityStats CoinsChestObstacle::GetDefaultStats() {
    MortalEntityStats stats = ObstacleBuilding::GetDefaultStats();
    stats.EnergyCost = static_cast<float>(_energyCost);
    return stats;
}

void CoinsChestObstacle::Hit(float damage) {
    ObstacleBuilding::Hit(damage);
    Animation* animation = _hitAnimation.Get();
    if (animation != nullptr && !animation->isPlaying()) animation->Play();
}

void CoinsChestObstacle::Die() {
    // Leaving before everything else keeps an immortal chest from bursting, dying or raising the
    // event, whatever its hit points.
    if (_isImmortal) return;
    TakePooledAt<CoinsChestParticles>(Position());
    ObstacleBuilding::Die();
    Raise(GameEvents::OnCoinsChestDestroyed);
}

void CoinsChestObstacle::CreateBars() {
    if (_isImmortal) return;
    ObstacleBuilding::CreateBars();
}

void CoinsChestObstacle::OnTakeFromPool() {
    ObstacleBuilding::OnTakeFromPool();
    if (IBonusSequence* sequence = BonusSequence::Instance()) sequence->RegisterCoinsChest(this);
}

}  // namespace Vantu::Entities
