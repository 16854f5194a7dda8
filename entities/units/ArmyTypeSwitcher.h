#pragma once
#include "core/entity/Entity.h"
#include "core/types/EntityTypes.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

class GameObject;

namespace Vantu::Entities {

/// Shows the decoration of one side on a projectile or an effect: the
/// player's container for the player, the enemy's for the enemy, none for
/// a neutral side. Its owner calls Init with the side it fights for.
class ArmyTypeSwitcher : public Entity {
public:
    virtual void Init(ArmyType armyType);

    VANTU_DECLARE_FIELDS()

private:
    Ref<GameObject> _playerArmyContainer;
    Ref<GameObject> _enemyArmyContainer;
};

}  // namespace Vantu::Entities
