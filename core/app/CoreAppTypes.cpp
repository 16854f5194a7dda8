/*
 * Makes three service components known to the engine's type registry under their class names;
 * nothing is registered until RegisterCoreTypes is called.
 */
#include "core/app/CoreAppTypes.h"

#include "core/app/SceneService.h"
#include "core/config/remote/RemoteService.h"
#include "core/services/pools/PoolService.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu {

void RegisterCoreTypes() {
    TypeRegistry::RegisterComponent<SceneService>("SceneService");
    TypeRegistry::RegisterComponent<PoolService>("PoolService");
    TypeRegistry::RegisterComponent<RemoteService>("RemoteService");
}

}  // namespace Vantu
