#include "entities/combat/DestinationAttack.h"

#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/util/Debug.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/core/GameObject.h>
#include <engine/physics/Collider.h>
#include <engine/physics/Physics.h>
#include <engine/serialization/FieldVisitor.h>

#include <span>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(DestinationAttack, AttackModificator, Radius, _excludeDamageForTypes)

void DestinationAttack::Init(MortalEntity* mortalEntity) {
    AttackModificator::Init(mortalEntity);
    // The template's list, once: the host's creation calls Init twice, and a
    // spell may have overridden the list by a later call.
    if (_defaultsTaken) return;
    _defaultsTaken = true;
    _defaultDamageExcludeTypes = _excludeDamageForTypes;
    _enemies.reserve(COLLIDERS_COUNT);
}

void DestinationAttack::ApplyDestinationAttackHit(AttackCommand& attackCommand, Vector3 center) {
    MortalEntity* host = GetMortalEntity();
    if (host == nullptr) return;
    const GameConfig* config = Configs::Get<GameConfig>();
    if (config == nullptr) {
        Debug::LogError("DestinationAttack: no GameConfig, so no target layers: the hit of " + name() +
                        " reaches nobody");
        return;
    }
    _enemies.clear();
    const int count = Physics::OverlapSphereNonAlloc(center, Radius, std::span<::Collider*>(_colliders),
                                                     config->UnitTargetsMask.value, QueryTriggerInteraction::Collide);
    for (int i = 0; i < count; ++i) {
        MortalEntity* entity = _colliders[static_cast<std::size_t>(i)]->gameObject()->GetComponent<MortalEntity>();
        if (entity == nullptr || !host->CanProcessAttackHit(entity) || IsTypeListed(entity, _excludeDamageForTypes))
            continue;
        _enemies.emplace_back(entity);
    }
    _hitDestination = center;
    // Gathered first, since a hit may kill and a death moves colliders; by
    // index, since a hit that leads back here refills the list.
    for (std::size_t i = 0; i < _enemies.size(); ++i) {
        if (MortalEntity* entity = _enemies[i].Get()) host->ApplyAttackHit(attackCommand, entity, _hitDestination);
    }
}

}  // namespace Vantu::Entities
