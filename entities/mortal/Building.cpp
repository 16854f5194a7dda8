/*
 * Gives a building its side's look at the moment it is registered with an army.
 */
#include "entities/mortal/Building.h"

#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmySettings.h"

namespace Vantu::Entities {

void Building::RegisterArmyController(ArmyController* controller) {
    MortalEntity::RegisterArmyController(controller);
    ArmySettings* settings = controller != nullptr ? controller->GetArmySettings() : nullptr;
    // Without a controller or settings the current material stays.
    if (settings != nullptr) ApplyMainMaterial(settings->ArmyMaterial.path());
}

}  // namespace Vantu::Entities
