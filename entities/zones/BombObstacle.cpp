/*
 * Sets off an area blast from a character's touch or from the hosted dummy's death, whichever the
 * activation type names. Both paths end in Explode, which hits the listed sides through their
 * colliders, plays a pooled effect and deactivates the object.
 */
#include "entities/zones/BombObstacle.h"

#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "entities/effects/BombExplosionParticle.h"
#include "entities/effects/PooledPlacement.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/units/Character.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/physics/Physics.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(BombObstacle, Interactable, _damage, _radius, _damageReceivers, _acivationType)

void BombObstacle::OnInteractionWithCharacter(Character* character) {
    Interactable::OnInteractionWithCharacter(character);
    if (_acivationType != AcivationType::Collision || character == nullptr) return;
    ArmyType side = ArmyType::Neutral;
    if (character->TryGetArmyType(side) && Hurts(side)) Explode();
}

void BombObstacle::DummyDied() {
    if (_acivationType == AcivationType::DummyDied) Explode();
}

void BombObstacle::Explode() {
    const Vector3 position = transform()->position();
    const GameConfig* config = Configs::Get<GameConfig>();
    // Without a config the mask is 0, which selects no layers: the blast still plays and the bomb
    // still goes, but nobody is hurt.
    const int mask = config != nullptr ? config->UnitTargetsMask.value : 0;
    // Every collider counts: an entity with two in reach is hit twice.
    for (::Collider* collider : Physics::OverlapSphere(position, _radius, mask, QueryTriggerInteraction::Collide)) {
        MortalEntity* entity = MortalEntity::EntityOfCollider(collider);
        ArmyType side = ArmyType::Neutral;
        if (entity == nullptr || !entity->TryGetArmyType(side) || !Hurts(side)) continue;
        entity->Hit(_damage);
    }
    TakePooledAt<BombExplosionParticle>(position);
    gameObject()->SetActive(false);
}

// An empty receiver list matches no side, so such a bomb neither reacts to a touch nor damages
// anyone.
bool BombObstacle::Hurts(ArmyType side) const {
    return std::find(_damageReceivers.begin(), _damageReceivers.end(), side) != _damageReceivers.end();
}

}  // namespace Vantu::Entities
