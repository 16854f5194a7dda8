#include "entities/framework/EntityFrameworkTypes.h"

#include "entities/framework/Element.h"
#include "entities/framework/Entity.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu {

void RegisterEntityFrameworkTypes() {
    TypeRegistry::RegisterComponent<Entity>("Entity");
    TypeRegistry::RegisterComponent<Element>("Element");
}

}  // namespace Vantu
