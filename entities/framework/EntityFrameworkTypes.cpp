/*
 * Enters the concrete components Entity and Element in the type registry under the names "Entity"
 * and "Element".
 */
#include "entities/framework/EntityFrameworkTypes.h"

#include "core/entity/Element.h"
#include "core/entity/Entity.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu {

void RegisterEntityFrameworkTypes() {
    TypeRegistry::RegisterComponent<Entity>("Entity");
    TypeRegistry::RegisterComponent<Element>("Element");
}

}  // namespace Vantu
