#pragma once
#include "core/types/EntityTypes.h"
#include "entities/framework/EntityPartial.h"

#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

class MortalEntity;

/// Set beside a battle entity placed in a level scene by hand. One frame
/// after its start it gives the entity stats and a side as if the entity
/// had come from a pool, and takes it off that side when the scene object
/// goes.
class EntitySetuper : public EntityPartial {
public:
    Vantu::ArmyType ArmyType() const { return _armyType; }

    VANTU_FIELDS(EntityPartial, _armyType)

protected:
    void OnDestroy() override;

    /// Starts the set-up routine.
    void StartSetup();

    VANTU_PHASE_METHODS(EntitySetuper, EntityPartial, StartSetup)

private:
    Routine Setup();
    void SetupEntity(MortalEntity* entity);

    Vantu::ArmyType _armyType = Vantu::ArmyType::Neutral;
    Ref<MortalEntity> _entity;
};

}  // namespace Vantu::Entities
