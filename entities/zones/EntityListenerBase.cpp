/*
 * Ties a pool-return handler to the listed entities while the component is enabled, and drops an
 * entity from the list when that handler fires. Disabling unsubscribes but keeps the list, so
 * enabling again resumes with the same entities.
 */
#include "entities/zones/EntityListenerBase.h"

#include "entities/mortal/MortalEntity.h"

#include <engine/serialization/FieldVisitor.h>

#include <algorithm>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(EntityListenerBase, Entity, _entities)

void EntityListenerBase::OnEnable() {
    Entity::OnEnable();
    Subscribe();
    // Walks a copy, because the virtual subscribe hook may add or remove entities, and changing
    // the vector during the loop would invalidate its iterators.
    const std::vector<Ref<MortalEntity>> listed = _entities;
    for (const Ref<MortalEntity>& entry : listed) {
        if (MortalEntity* entity = entry.Get()) SubscribeToEntity(entity);
    }
}

void EntityListenerBase::OnDisable() {
    Unsubscribe();
    const std::vector<Ref<MortalEntity>> listed = _entities;
    for (const Ref<MortalEntity>& entry : listed) {
        if (MortalEntity* entity = entry.Get()) UnSubscribeFromEntity(entity);
    }
    Entity::OnDisable();
}

void EntityListenerBase::SubscribeToEntity(MortalEntity* entity) {
    if (entity != nullptr) entity->OnReturnedToPoolEvent += HANDLER(this, EntityListenerBase::OnEntityReturnedToPool);
}

void EntityListenerBase::UnSubscribeFromEntity(MortalEntity* entity) {
    // Left attached during the announcement; a later subscription finds it
    // there and adds nothing, and meanwhile it only meets an unlisted entity.
    if (entity == nullptr || entity == _returning) return;
    entity->OnReturnedToPoolEvent -= HANDLER(this, EntityListenerBase::OnEntityReturnedToPool);
}

void EntityListenerBase::AddEntity(MortalEntity* entity) {
    if (entity == nullptr || IsListed(entity)) return;
    _entities.emplace_back(entity);
    SubscribeToEntity(entity);
}

void EntityListenerBase::RemoveEntity(MortalEntity* entity) {
    auto it = std::find_if(_entities.begin(), _entities.end(),
                           [entity](const Ref<MortalEntity>& entry) { return entry.Raw() == entity; });
    if (entity == nullptr || it == _entities.end()) return;
    // Erased before the unsubscription, so an override of UnSubscribeFromEntity already sees the
    // list without this entity.
    _entities.erase(it);
    UnSubscribeFromEntity(entity);
}

bool EntityListenerBase::IsListed(const MortalEntity* entity) const {
    return std::any_of(_entities.begin(), _entities.end(),
                       [entity](const Ref<MortalEntity>& entry) { return entry.Raw() == entity; });
}

void EntityListenerBase::OnEntityReturnedToPool(MortalEntity* entity) {
    // Marked only for the length of the removal: UnSubscribeFromEntity then leaves the handler
    // attached, while later removals detach it as usual.
    _returning = entity;
    RemoveEntity(entity);
    _returning = nullptr;
}

}  // namespace Vantu::Entities
