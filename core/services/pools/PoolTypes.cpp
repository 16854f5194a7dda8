/*
 * Registers the pool components by name, including the bare Poolable that a pool adds to its
 * container object.
 */
#include "core/services/pools/PoolTypes.h"

#include "core/services/pools/Pool.h"
#include "core/services/pools/PoolService.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu {

void RegisterPoolTypes() {
    TypeRegistry::RegisterComponent<Pool::Poolable>("Poolable");
    TypeRegistry::RegisterComponent<PoolService>("PoolService");
}

}  // namespace Vantu
