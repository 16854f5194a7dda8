/*
 * Makes GameService known to the type registry under the name "GameService".
 */
#include "battle/flow/GameServiceTypes.h"

#include "battle/flow/GameService.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu {

void RegisterGameServiceTypes() { TypeRegistry::RegisterComponent<GameService>("GameService"); }

}  // namespace Vantu
