#pragma once
#include "core/types/EntityTypes.h"
#include "entities/mortal/Interactable.h"
#include "entities/units/IDummyHost.h"

#include <engine/serialization/FieldMacros.h>

#include <vector>

namespace Vantu::Entities {

/// What sets a bomb obstacle off (the names are the level data's).
enum class AcivationType : int { None = 0, Collision = 1, DummyDied = 2 };

/// A bomb placed in a level. It goes off when a character of a side it
/// hurts touches it, or when the training dummy it hosts dies, as its
/// activation says: every mortal entity of those sides within its radius
/// takes its raw damage once per collider, the blast plays, and the bomb is gone.
class BombObstacle : public Interactable, public IDummyHost {
public:
    void OnInteractionWithCharacter(Character* character) override;
    void DummyDied() override;
    virtual void Explode();

    VANTU_DECLARE_FIELDS()

private:
    bool Hurts(ArmyType side) const;

    float _damage = 5.0f;
    float _radius = 5.0f;
    std::vector<ArmyType> _damageReceivers;
    AcivationType _acivationType = AcivationType::None;
};

}  // namespace Vantu::Entities
