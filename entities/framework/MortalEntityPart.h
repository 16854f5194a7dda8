#pragma once
#include "core/entity/Entity.h"

#include <engine/core/Ref.h>

namespace Vantu::Entities {

class MortalEntity;

/// Base of the components that live on a mortal entity's object or its
/// children and follow its life: the entity hands itself over once when it
/// is created (Init), and tells its parts at every new use (OnReset) and at
/// its death (OnEntityDied).
class MortalEntityPart : public Entity {
public:
    /// Keeps the owner.
    virtual void Init(MortalEntity* mortalEntity);
    /// Reset state for a new use of the owner.
    virtual void OnReset() {}
    /// The owner died.
    virtual void OnEntityDied() {}

    /// The owner given to Init (null before it, or once the owner is gone).
    MortalEntity* GetMortalEntity() const { return _mortalEntity.Get(); }

protected:
    /// The owner, when it is set and registered with a side.
    MortalEntity* HostWithSide() const;

private:
    Ref<MortalEntity> _mortalEntity;
};

}  // namespace Vantu::Entities
