#pragma once
#include "core/types/EntityTypes.h"

#include <optional>
#include <typeindex>

namespace Vantu::Entities {

class ArmyController;

/// The usual ways to reach a side's army.
class ArmyExtensions {
public:
    /// The side's controller, or null when the side has none.
    static ArmyController* GetArmyController(ArmyType armyType);
    /// Player against Enemy and back; any other side's opponent is Neutral.
    static ArmyType GetOpponent(ArmyType armyType);
    /// The controller class of the side: PlayerArmy for Player, EnemyArmy for Enemy, none otherwise.
    static std::optional<std::type_index> GetArmyClassType(ArmyType armyType);
};

}  // namespace Vantu::Entities
