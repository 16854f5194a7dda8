#pragma once
#include "core/entity/Entity.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

#include <vector>

namespace Vantu::Entities {

class MortalEntity;

/// Keeps a list of mortal entities (set on the template or added at run
/// time) and forgets each one when it goes back to its pool, so the list
/// never names an entity's next use. The battle flow derives from it to
/// react to the listed entities.
class EntityListenerBase : public Entity {
public:
    /// The listed entities, in order of listing.
    const std::vector<Ref<MortalEntity>>& GetEntities() const { return _entities; }

    virtual void SubscribeToEntity(MortalEntity* entity);
    virtual void UnSubscribeFromEntity(MortalEntity* entity);
    /// Appends and subscribes, unless already listed.
    virtual void AddEntity(MortalEntity* entity);
    /// Removes and unsubscribes, when listed.
    virtual void RemoveEntity(MortalEntity* entity);

    VANTU_DECLARE_FIELDS()

protected:
    EntityListenerBase() = default;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsListed(const MortalEntity* entity) const;
    void OnEntityReturnedToPool(MortalEntity* entity);

    std::vector<Ref<MortalEntity>> _entities;
    /// The entity whose return is being announced: its notification list is
    /// being walked, and taking a handler out of it now would make the
    /// handler after this one miss the announcement.
    const MortalEntity* _returning = nullptr;
};

}  // namespace Vantu::Entities
