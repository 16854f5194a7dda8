/*
 * Binds three component classes to string names in the type registry; for the popup and the list,
 * the name equals what their TypeName() returns.
 */
#include "battle/screens/powerups/PowerupsScreenTypes.h"

#include "battle/powerups/PowerupCard.h"
#include "battle/screens/powerups/PowerupsList.h"
#include "battle/screens/powerups/PowerupsSelectUI.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::UI {

void RegisterPowerupsScreenTypes() {
    TypeRegistry::RegisterComponent<PowerupsSelectUI>("PowerupsSelectUI");
    TypeRegistry::RegisterComponent<PowerupsList>("PowerupsList");
    TypeRegistry::RegisterComponent<PowerupCard>("PowerupCard");
}

}  // namespace Vantu::UI
