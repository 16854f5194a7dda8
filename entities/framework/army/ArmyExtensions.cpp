/*
 * Maps a side to its controller, its opponent and its controller class. Only the first depends on
 * the army manager's current contents; the other two are fixed switches in which sides other than
 * Player and Enemy fall to the default.
 */
#include "entities/framework/army/ArmyExtensions.h"

#include "entities/framework/army/ArmyManager.h"
#include "entities/framework/army/EnemyArmy.h"
#include "entities/framework/army/PlayerArmy.h"

namespace Vantu::Entities {

ArmyController* ArmyExtensions::GetArmyController(ArmyType armyType) {
    const auto& armies = Managers::ArmyManager::Armies();
    auto found = armies.find(armyType);
    // The map's smart pointer keeps ownership, so callers must not delete the result.
    return found != armies.end() ? found->second.get() : nullptr;
}

ArmyType ArmyExtensions::GetOpponent(ArmyType armyType) {
    switch (armyType) {
        case ArmyType::Player: return ArmyType::Enemy;
        case ArmyType::Enemy: return ArmyType::Player;
        default: return ArmyType::Neutral;
    }
}

std::optional<std::type_index> ArmyExtensions::GetArmyClassType(ArmyType armyType) {
    switch (armyType) {
        case ArmyType::Player: return std::type_index(typeid(PlayerArmy));
        case ArmyType::Enemy: return std::type_index(typeid(EnemyArmy));
        default: return std::nullopt;
    }
}

}  // namespace Vantu::Entities
