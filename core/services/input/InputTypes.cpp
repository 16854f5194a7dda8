/*
 * Registers InputService under the same string that its TypeName() returns.
 */
#include "core/services/input/InputTypes.h"

#include "core/services/input/InputService.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu {

void RegisterInputTypes() { TypeRegistry::RegisterComponent<InputService>("InputService"); }

}  // namespace Vantu
