#pragma once
#include "core/entity/Entity.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <vector>

class GameObject;

namespace Vantu::Entities {

class MortalEntity;

/// Model pieces that show how damaged the mortal entity on the same object
/// is: each state's object is shown within its band of health, the states
/// listed from the healthiest down. It follows the entity's hits and stats.
class EntityHealthStates : public Entity {
public:
    struct HealthState {
        /// The upper end of the state's band, as a share of maximum health.
        float StateHealth = 0.0f;
        Ref<GameObject> StateObject;

        VANTU_RECORD(StateHealth, StateObject)
    };

    const std::vector<HealthState>& HealthStates() const { return _states; }
    /// The number of states in use.
    virtual int OverrideStatesLenght() const { return static_cast<int>(_states.size()); }
    /// Shows the state whose band holds the owner's health, hides the others;
    /// nothing before the owner's stats are set.
    void UpdateState();
    /// The owner was hit: the same update.
    void Hit() { UpdateState(); }

    VANTU_FIELDS(Entity, _states)

protected:
    void Awake() override;

private:
    std::vector<HealthState> _states;
    Ref<MortalEntity> _owner;
};

}  // namespace Vantu::Entities
